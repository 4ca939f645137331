// Test doubles for the main window's controller: the recording window with a
// log of every call in order, and a settings store kept in memory.
#pragma once

#include <map>

#include <optional>
#include <string>
#include <vector>

#include "support/recording_window.h"
#include "ui/commands.h"
#include "ui/settings.h"

namespace quorb::test {

class LoggingWindow : public RecordingWindow {
  public:
    // One line per call, e.g. "visible putwhite 0", "draw 2 53 64".
    std::vector<std::string> log;

    // The design state of the controls before construction runs.
    LoggingWindow() {
        for (const Command& c : commands())
            if (c.control != Control::Count) visible[static_cast<int>(c.control)] = c.shown;
    }

    void drawImage(int index, int x, int y) override {
        RecordingWindow::drawImage(index, x, y);
        log.push_back("draw " + std::to_string(index) + " " + std::to_string(x) + " " +
                      std::to_string(y));
    }
    void setText(Control c, const std::string& t) override {
        RecordingWindow::setText(c, t);
        log.push_back(std::string("text ") + controlName(c) + " " + t);
    }
    void setVisible(Control c, bool v) override {
        RecordingWindow::setVisible(c, v);
        log.push_back(std::string("visible ") + controlName(c) + (v ? " 1" : " 0"));
    }
    void setEnabled(Control c, bool e) override {
        RecordingWindow::setEnabled(c, e);
        log.push_back(std::string("enabled ") + controlName(c) + (e ? " 1" : " 0"));
    }
    void setChecked(Control c, bool on) override {
        RecordingWindow::setChecked(c, on);
        log.push_back(std::string("checked ") + controlName(c) + (on ? " 1" : " 0"));
    }
    void showAbout() override {
        RecordingWindow::showAbout();
        log.push_back("about");
    }
    void showError(const messages::Message& m) override {
        RecordingWindow::showError(m);
        log.push_back("error " + errors.back());
    }

    // The log lines that start with `prefix`, in order.
    std::vector<std::string> calls(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
};

// The settings file in memory: counts the writes and fails on demand.
class MemorySettingsStore : public SettingsStore {
  public:
    std::optional<int> stored;
    std::vector<int> written;
    bool failWrites = false;

    int readLevel() override { return stored.value_or(kDefaultLevel); }
    bool writeLevel(int level) override {
        if (failWrites) return false;
        stored = level;
        written.push_back(level);
        return true;
    }
    std::string path() const override { return "/config/quorb/Quorby.ini"; }

    std::optional<WindowSize> windowSize;
    std::optional<WindowSize> readWindowSize() override { return windowSize; }
    bool writeWindowSize(const WindowSize& size) override {
        if (failWrites) return false;
        windowSize = size;
        return true;
    }

    std::map<std::string, int, std::less<>> options;
    std::optional<int> readOption(std::string_view key) override {
        const auto at = options.find(key);
        return at == options.end() ? std::nullopt : std::optional(at->second);
    }
    bool writeOption(std::string_view key, int value) override {
        if (failWrites) return false;
        options[std::string(key)] = value;
        return true;
    }
};

} // namespace quorb::test
