// What each turn did, as one record per position of the game: checked
// against what the boards of the game record say changed, through passes,
// the end, navigation and a pasted copy of the game.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "support/controller_fixture.h"

namespace quorb::test {
namespace {

class Turns : public Controller {
  protected:
    // Plays to the end with the player's moves drawn by `seed`; notes where
    // each side passed.
    void playOut(unsigned seed) {
        std::mt19937 rng(seed);
        for (int turn = 0; turn < 200 && !resultShown(); ++turn) {
            if (win.isVisible(Control::btnpass)) {
                playerPassedAt.push_back(s.movenum);
                q.passmove();
                continue;
            }
            const auto legal = legalCells();
            ASSERT_FALSE(legal.empty()) << "no move and no PASS at move " << s.movenum;
            const int c = legal[rng() % legal.size()];
            press(c / 10, c % 10);
            if (s.hpass == 1 && s.ptomove[s.movenum] == 1) computerPassedAt.push_back(s.movenum);
        }
        ASSERT_TRUE(resultShown());
    }
    bool resultShown() const {
        return win.textOf(Control::lblover).find_first_not_of(' ') != std::string::npos;
    }

    // The turn that made entry m out of entry m - 1, worked out from the two
    // boards: the one cell filled, and the discs that changed owner.
    static Turn boardDifference(const Board& before, const Board& after) {
        Turn t;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int c = cellIndex(x, y);
                if (before[c] == kEmpty && after[c] != kEmpty) {
                    t.cell = c;
                    t.side = after[c];
                } else if (before[c] != after[c]) {
                    t.flips[t.flipcount++] = c;
                }
            }
        }
        return t;
    }

    std::vector<int> playerPassedAt;
    std::vector<int> computerPassedAt;
};

struct Game {
    const char* what;
    int level;
    bool switched;
    unsigned seed;
};

void PrintTo(const Game& c, std::ostream* os) {
    *os << c.what;
}

class TurnRecord : public Turns, public ::testing::WithParamInterface<Game> {};

const Game kGames[] = {
    {"Fun1, passes of both sides", 8, false, 47},
    {"Fun1 after Switch colors, passes of both sides", 8, true, 151},
    {"Amateur", 4, false, 1},
};

TEST_P(TurnRecord, EveryPositionKnowsTheTurnsThatLedThere) {
    const Game& c = GetParam();
    start(c.level);
    if (c.switched) q.chmove();
    playOut(c.seed);
    const int end = s.movenum;
    for (int m = 2; m <= end; ++m) {
        SCOPED_TRACE("entry " + std::to_string(m));
        const Turn& t = q.game.turnsat(m).placed;
        const Turn placed{
            .side = t.side, .cell = t.cell, .flipcount = t.flipcount, .flips = t.flips};
        EXPECT_EQ(placed, boardDifference(s.histboard[m - 1], s.histboard[m]));
    }
    for (int m : computerPassedAt) {
        EXPECT_EQ(q.game.turnsat(m).after.side, kComputer) << m;
        EXPECT_TRUE(q.game.turnsat(m).after.passed()) << m;
    }
    for (int m : playerPassedAt) {
        // The computer's answer to a pass is a move, or the end right there.
        const Turn& after = q.game.turnsat(m).after;
        if (m != end) {
            EXPECT_EQ(after, Turn{.side = kPlayer}) << m;
        }
    }
    // The end, with its result from the counts, and nowhere before it.
    const Turn& last = q.game.turnsat(end).last();
    EXPECT_TRUE(last.ended);
    EXPECT_EQ(last.result, resultof(s));
    for (int m = 1; m < end; ++m) EXPECT_FALSE(q.game.turnsat(m).last().ended) << m;

    // Navigation shows each position with its own turns.
    q.startpositionClick();
    EXPECT_EQ(&q.game.shownturns(), &q.game.turnsat(1));
    q.endpositionClick();
    EXPECT_TRUE(q.game.shownturns().last().ended);

    // A pasted copy of the game knows the same turns.
    LoggingWindow otherWin;
    MemorySettingsStore otherStore;
    otherStore.stored = c.level;
    Quorb other{otherWin, otherStore};
    ASSERT_TRUE(other.construct());
    if (c.switched) other.chmove();
    ASSERT_TRUE(other.pastegame(q.copygame()));
    ASSERT_EQ(other.st().movenum, end);
    for (int m = 2; m <= end; ++m) {
        SCOPED_TRACE("pasted entry " + std::to_string(m));
        EXPECT_EQ(other.game.turnsat(m).placed, q.game.turnsat(m).placed);
        EXPECT_EQ(other.game.turnsat(m).last(), q.game.turnsat(m).last());
    }
}

INSTANTIATE_TEST_SUITE_P(Games, TurnRecord, ::testing::ValuesIn(kGames));

TEST_F(Turns, APlayedMoveReplacesTheOldLine) {
    start();
    press(4, 3);
    playFirstLegal();
    const Turn old = q.game.turnsat(s.movenum).placed;
    q.takeback();
    q.takeback();
    const int m = s.movenum;
    const auto legal = legalCells();
    ASSERT_GE(legal.size(), 2u);
    const int other = legal.back() == old.cell ? legal.front() : legal.back();
    press(other / 10, other % 10);
    EXPECT_EQ(q.game.turnsat(m + 1).placed.cell, other);
    EXPECT_EQ(q.game.turnsat(m + 1).placed.side, kPlayer);
    EXPECT_EQ(q.game.turnsat(m + 2).placed.side, kComputer);
    EXPECT_EQ(q.game.latestturn(), q.game.turnsat(m + 2).placed);
}

TEST_F(Turns, ANewGameAndAHandOverOweNothingToEarlierTurns) {
    start();
    press(4, 3);
    q.newgame();
    EXPECT_EQ(q.game.shownturns().last().side, 0);
    q.SetupboardClick();
    put(kEmpty, 4, 4);
    q.whiteClick();
    // The computer's turn after the hand-over is all that led there.
    EXPECT_EQ(q.game.turnsat(s.movenum - 1).placed.side, 0);
}

// The one-glance questions, asked without copying the state, agree with
// the rules' own scans at every position of a game played out.
TEST_F(Turns, WhoseTurnAndTheEndAgreeWithTheScans) {
    start(8);
    playOut(47);
    q.startpositionClick();
    for (int m = 1; m <= s.histlen; ++m) {
        SCOPED_TRACE("entry " + std::to_string(m));
        if (m > 1) q.forward();
        auto probe = std::make_unique<GameState>(s);
        std::int32_t cells[64];
        const bool player = legalcells(*probe, kPlayer, cells) > 0;
        const bool computer = legalcells(*probe, kComputer, cells) > 0;
        EXPECT_EQ(canmove(s, kPlayer), player);
        EXPECT_EQ(canmove(s, kComputer), computer);
        EXPECT_EQ(gameover(s), gameended(s) || (!player && !computer));
        const int expected = s.ptomove[m] == 1 || !player ? kPlayer : kComputer;
        EXPECT_EQ(sidetomove(s), expected);
    }
}

} // namespace
} // namespace quorb::test
