// The main window's controller on a recording window and an in-memory
// settings store.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/rules.h"
#include "support/ui_window.h"
#include "ui/quorb.h"

namespace quorb::test {

class Controller : public ::testing::Test {
  protected:
    LoggingWindow win;
    MemorySettingsStore store;
    Quorb q{win, store};
    GameState& s = q.st();

    // Runs the construction with `stored` in the settings store, then forgets
    // what it logged.
    void start(std::optional<int> stored = std::nullopt) {
        store.stored = stored;
        ASSERT_TRUE(q.construct());
        win.log.clear();
    }

    // A press in the middle of cell (x, y).
    void press(int x, int y) { q.mouseclick(cellLeft(x) + 24, cellTop(y) + 24); }

    // Plays the player's first legal cell in scan order.
    void playFirstLegal() {
        const auto legal = legalCells();
        ASSERT_FALSE(legal.empty());
        press(legal.front() / 10, legal.front() % 10);
    }

    // In setup mode: puts `piece` on (x, y) through the speed buttons.
    void put(int piece, int x, int y) {
        if (piece == kEmpty) q.putnothingClick();
        if (piece == kComputer) q.putwhiteClick();
        if (piece == kPlayer) q.putblackClick();
        press(x, y);
    }

    // The cells whose picture on screen is `image`, as 10*x + y, scan order.
    std::vector<int> cellsShowing(int image) const {
        std::vector<int> out;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (win.at(x, y) == image) out.push_back(cellIndex(x, y));
        return out;
    }

    // The player's legal cells of the live board, as 10*x + y, scan order.
    std::vector<int> legalCells() {
        std::vector<int> out;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                if (s.board[cellIndex(x, y)] != kEmpty) continue;
                s.scancell = cellIndex(x, y);
                pscan(s);
                if (s.flipnext > 1) out.push_back(cellIndex(x, y));
            }
        }
        return out;
    }

    int countOnBoard(int v) const {
        int n = 0;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) n += s.board[cellIndex(x, y)] == v;
        return n;
    }

    static constexpr bool kMarkers = true;
    static constexpr bool kPlain = false;

    // Each playing cell shows its disc in its owner's colour; an empty cell
    // shows the legal-move marker exactly where the player may move when
    // `markers`, else the plain cell.
    void expectScreenShowsBoard(bool markers) {
        const auto legal = legalCells();
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int v = s.board[cellIndex(x, y)];
                const bool marked = markers && std::find(legal.begin(), legal.end(),
                                                         cellIndex(x, y)) != legal.end();
                const int image = v == kComputer ? s.hcolor
                                  : v == kPlayer ? s.pcolor
                                  : marked       ? 3
                                                 : 0;
                EXPECT_EQ(win.at(x, y), image) << "cell " << x << "," << y;
            }
        }
    }
};

} // namespace quorb::test
