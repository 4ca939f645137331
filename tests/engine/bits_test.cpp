// The bitboard primitives against the move scan on the bordered board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "engine/bits.h"
#include "game/rules.h"

namespace quorb {
namespace {

using bits::U64;

struct Sides {
    U64 computer = 0, player = 0;
};

Sides sidesOf(const GameState& s) {
    Sides d;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int v = s.board[cellIndex(x, y)];
            if (v == kComputer) d.computer |= bits::maskOf(x, y);
            if (v == kPlayer) d.player |= bits::maskOf(x, y);
        }
    return d;
}

// Boards from nearly empty to nearly full, both sides mixed at random.
class RandomBoards : public testing::TestWithParam<int> {
  protected:
    GameState s;
    void SetUp() override {
        std::mt19937_64 rng(GetParam());
        clearboard(s);
        const int fill = static_cast<int>(rng() % 101);
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (static_cast<int>(rng() % 100) < fill)
                    s.board[cellIndex(x, y)] = static_cast<int>(1 + rng() % 2);
    }
};

TEST_P(RandomBoards, FlipsAndMovesAgreeWithTheScan) {
    const Sides d = sidesOf(s);
    for (int side : {kComputer, kPlayer}) {
        const U64 own = side == kComputer ? d.computer : d.player;
        const U64 opp = side == kComputer ? d.player : d.computer;
        U64 legal = 0;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                s.scancell = cellIndex(x, y);
                if (s.board[s.scancell] != kEmpty) continue;
                side == kComputer ? hscan(s) : pscan(s);
                U64 scanned = 0;
                for (int i = 1; i < s.flipnext; ++i)
                    scanned |= bits::maskOf(s.fliplist[i] / 10, s.fliplist[i] % 10);
                const int b = bits::bitOf(x, y);
                EXPECT_EQ(bits::flips(own, opp, bits::maskOf(x, y)), scanned)
                    << "side " << side << " cell " << x << "," << y;
                // Both ways of finding them, whichever this processor uses.
                EXPECT_EQ(bits::flipsByRay(own, opp, b), scanned);
                if (bits::detail::kAllRaysAtOnce) {
                    EXPECT_EQ(bits::flipsAllRays(own, opp, b), scanned);
                }
                if (s.blocked != 8) legal |= bits::maskOf(x, y);
            }
        }
        EXPECT_EQ(bits::moves(own, opp), legal) << "side " << side;
        EXPECT_EQ(bits::movesByLine(own, opp), legal) << "side " << side;
        if (bits::detail::kAllRaysAtOnce) {
            EXPECT_EQ(bits::movesAllRays(own, opp), legal) << "side " << side;
        }
    }
}

TEST_P(RandomBoards, FrontierScoreCountsNeighboursCellByCell) {
    const Sides d = sidesOf(s);
    const U64 empty = ~(d.computer | d.player);
    int expected = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int c = cellIndex(x, y);
            if (s.board[c] != kEmpty) continue;
            int n = 0;
            for (int step : kDirections) n += s.board[c + step] == kComputer;
            if (n > 0) expected += n + 1;
        }
    EXPECT_EQ(bits::frontierScore(d.computer, empty), expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomBoards, testing::Range(1, 41));

// A move can flip only discs on its lines: same column, row or diagonal.
TEST(Lines, HoldEveryCellInLineAndNoOther) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            for (int u = 1; u <= 8; ++u)
                for (int v = 1; v <= 8; ++v) {
                    const bool inLine = (u != x || v != y) &&
                                        (u == x || v == y || std::abs(u - x) == std::abs(v - y));
                    EXPECT_EQ((bits::lines(bits::bitOf(x, y)) & bits::maskOf(u, v)) != 0, inLine)
                        << x << "," << y << " to " << u << "," << v;
                }
}

} // namespace
} // namespace quorb
