// A game driven without the computer player: the opponent's replies are
// applied by hand the way the computer's turn commits a move.
#pragma once

#include <gtest/gtest.h>

#include "game/game.h"
#include "game/rules.h"
#include "support/recording_window.h"

namespace quorb::test {

class GameFixture : public ::testing::Test {
  protected:
    RecordingWindow win;
    Game game{win};
    GameState& s = game.st;

    void SetUp() override {
        s.showlegal = 1;
        s.hintoff = 1;
        resetstate(s, false);
    }

    bool play(int x, int y) {
        s.clickx = x;
        s.clicky = y;
        game.playermove();
        return s.pmoved == 1;
    }

    // The first legal cell in scan order for `side`, or 0.
    int firstLegal(int side) {
        std::int32_t cells[64];
        return legalcells(s, side, cells) > 0 ? cells[0] : 0;
    }
    bool playAny() {
        const int c = firstLegal(kPlayer);
        return c != 0 && play(c / 10, c % 10);
    }
    void replyAny() {
        const int c = firstLegal(kComputer);
        ASSERT_NE(c, 0);
        reply(c / 10, c % 10);
    }

    // Commits a computer disc at (x, y) and the turn flags that follow it.
    void reply(int x, int y) {
        s.scancell = cellIndex(x, y);
        hscan(s);
        ASSERT_NE(s.blocked, 8) << "illegal reply " << x << "," << y;
        placescanned(s, kComputer);
        s.ptomove[s.movenum] = 0;
        game.recordmove();
        checkppass(s);
        s.ptomove[s.movenum] = s.ppass == 1 ? 0 : 1;
        game.sethint(true);
    }
};

} // namespace quorb::test
