// A Window that remembers what the game asked of it, for headless tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/game.h"

namespace quorb::test {

class RecordingWindow : public Window {
  public:
    struct Draw {
        int image, x, y;
    };

    std::vector<Draw> draws;
    // The picture last drawn on each cell, -1 where nothing was drawn yet.
    int screen[10][10];
    std::array<std::string, static_cast<int>(Control::Count)> text{};
    std::array<bool, static_cast<int>(Control::Count)> visible{};
    std::array<bool, static_cast<int>(Control::Count)> enabled{};
    std::array<bool, static_cast<int>(Control::Count)> checked{};
    std::vector<int> progress;
    int aboutShown = 0;
    std::vector<std::string> errors;
    std::string clipboard;

    RecordingWindow() {
        visible.fill(true);
        enabled.fill(true);
        for (auto& col : screen)
            for (int& cell : col) cell = -1;
    }

    void drawImage(int index, int x, int y) override {
        draws.push_back({index, x, y});
        if ((x + 43) % 48 == 0 && (y + 32) % 48 == 0) {
            const int cx = (x + 43) / 48, cy = (y + 32) / 48;
            if (cx >= 1 && cx <= 8 && cy >= 1 && cy <= 8) screen[cx][cy] = index;
        }
    }
    void setText(Control c, const std::string& t) override { text[idx(c)] = t; }
    void setVisible(Control c, bool v) override { visible[idx(c)] = v; }
    void setEnabled(Control c, bool e) override { enabled[idx(c)] = e; }
    void setChecked(Control c, bool on) override {
        if (on && isLevelItem(c))
            for (Control l : kLevelItems) checked[idx(l)] = false;
        checked[idx(c)] = on;
    }
    bool isChecked(Control c) const override { return checked[idx(c)]; }
    void setProgress(int p) override { progress.push_back(p); }
    void showAbout() override { ++aboutShown; }
    void showError(const std::string& m) override { errors.push_back(m); }
    std::string clipboardText(std::size_t) override { return clipboard; }
    void setClipboardText(const std::string& t) override { clipboard = t; }

    const std::string& textOf(Control c) const { return text[idx(c)]; }
    bool isVisible(Control c) const { return visible[idx(c)]; }
    bool isEnabled(Control c) const { return enabled[idx(c)]; }
    int at(int x, int y) const { return screen[x][y]; }
    int countOnScreen(int image) const {
        int n = 0;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) n += screen[x][y] == image;
        return n;
    }

  private:
    static constexpr Control kLevelItems[] = {
        Control::Fun11,   Control::Fun21,    Control::Candidatemaster1,
        Control::Master1, Control::Gmaster1, Control::Quorb1};
    static bool isLevelItem(Control c) {
        for (Control l : kLevelItems)
            if (l == c) return true;
        return false;
    }
    static int idx(Control c) { return static_cast<int>(c); }
};

} // namespace quorb::test
