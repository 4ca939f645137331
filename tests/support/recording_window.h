// A Window that remembers what the game asked of it, for headless tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/game.h"

namespace quorb::test {

// Keeps what the game asks of its window in plain public fields, which a test reads afterwards.
// The arrays for controls share one index, the Control value as an int, so Control::Count is their
// size and not a valid index. Counts, results and messages are turned into text and pass through
// the virtual setText, so a subclass that overrides it sees them too. Other fields work the other
// way round: a test fills clipboard, demoLevels and declineDemo beforehand to decide what the game
// is told.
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
    int closes = 0;
    // What the demo's question answers: the dark and the light levels (0
    // keeps the one offered), or declined.
    std::array<int, 2> demoLevels{};
    bool declineDemo = false;

    RecordingWindow() {
        visible.fill(true);
        enabled.fill(true);
        // screen has no initialiser of its own, so its 100 entries, the unused border included,
        // are set here before at() can read them.
        for (auto& col : screen)
            for (int& cell : col) cell = -1;
    }

    void drawImage(int index, int x, int y) override {
        draws.push_back({index, x, y});
        // A remainder of 0 also holds a whole number of pitches outside the board, so the range
        // check on cx and cy is still needed to keep such a picture out of screen. It stays in
        // draws either way.
        if ((x - kBoardLeft) % kCellPitch == 0 && (y - kBoardTop) % kCellPitch == 0) {
            const int cx = cellColumn(x), cy = cellRow(y);
            if (cx >= 1 && cx <= 8 && cy >= 1 && cy <= 8) screen[cx][cy] = index;
        }
    }
    void showCount(Control c, int discs) override { setText(c, std::to_string(discs)); }
    void showResult(Result r) override { setText(Control::lblover, resulttext(r)); }
    void showResultText(const messages::Message& m) override {
        setText(Control::lblover, messages::english(m));
    }
    void setVisible(Control c, bool v) override { visible[idx(c)] = v; }
    void setEnabled(Control c, bool e) override { enabled[idx(c)] = e; }
    // Unchecking touches one item and may leave its group with no mark at all.
    void setChecked(Control c, bool on) override {
        // The level items and the mode items are each a group of one mark.
        if (on && (markOf(c) == Mark::level || markOf(c) == Mark::mode))
            for (int i = 0; i < idx(Control::Count); ++i)
                if (markOf(static_cast<Control>(i)) == markOf(c)) checked[i] = false;
        // This comes after the loop because the loop clears c as well.
        checked[idx(c)] = on;
    }
    bool isChecked(Control c) const override { return checked[idx(c)]; }
    void setProgress(int p) override { progress.push_back(p); }
    void showAbout() override { ++aboutShown; }
    bool askDemoLevels(int& dark, int& light) override {
        // The levels are written whatever the answer is, so a declined question can still change
        // dark and light.
        if (demoLevels[0] != 0) dark = demoLevels[0];
        if (demoLevels[1] != 0) light = demoLevels[1];
        return !declineDemo;
    }
    void showError(const messages::Message& m) override { errors.push_back(messages::english(m)); }
    std::string clipboardText(std::size_t) override { return clipboard; }
    void setClipboardText(const std::string& t) override { clipboard = t; }
    void closeWindow() override { ++closes; }

    // Every text arrives here, formatted in English.
    virtual void setText(Control c, const std::string& t) { text[idx(c)] = t; }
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
    static int idx(Control c) { return static_cast<int>(c); }
};

} // namespace quorb::test
