// The bitboard primitives against the move scan on the bordered board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "engine/bits.h"
#include "game/rules.h"

namespace quorb {
namespace {

using bits::U64;

// One bit per cell for each side. A cell holds one value, so the two sets never overlap, and a
// cell in neither set is empty.
struct Sides {
    U64 computer = 0, player = 0;
};

// Translates the bordered board into the two bit sets the primitives take. It reads just the 8x8
// playing cells, so whatever the border holds cannot get into either set.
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
        // The test parameter is the seed, and plain remainders are used instead of library
        // distributions, so a seed gives the same board with any standard library.
        std::mt19937_64 rng(GetParam());
        clearboard(s);
        // From 0 to 100. The draw below is at most 99, so 0 leaves the board empty and 100 fills
        // every cell.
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
                // The scans take their cell from the state and leave their results there too, so
                // this must be set before each call.
                s.scancell = cellIndex(x, y);
                // Occupied cells add nothing to legal, so the move generators checked below must
                // leave them out as well.
                if (s.board[s.scancell] != kEmpty) continue;
                side == kComputer ? hscan(s) : pscan(s);
                U64 scanned = 0;
                // Entries start at 1 and flipnext is one past the last, so a flipnext of 1 means
                // no flips. An entry has x in the tens and y in the units: 34 becomes x 3, y 4.
                for (int i = 1; i < s.flipnext; ++i)
                    scanned |= bits::maskOf(s.fliplist[i] / 10, s.fliplist[i] % 10);
                const int b = bits::bitOf(x, y);
                EXPECT_EQ(bits::flips(own, opp, bits::maskOf(x, y)), scanned)
                    << "side " << side << " cell " << x << "," << y;
                // Both ways of finding them, whichever this processor uses.
                EXPECT_EQ(bits::flipsByRay(own, opp, b), scanned);
                if (bits::kAllRaysAtOnce) {
                    EXPECT_EQ(bits::flipsAllRays(own, opp, b), scanned);
                }
                // With all 8 directions blocked the scan found nothing to flip, so the cell is not
                // a move.
                if (s.blocked != 8) legal |= bits::maskOf(x, y);
            }
        }
        EXPECT_EQ(bits::moves(own, opp), legal) << "side " << side;
        EXPECT_EQ(bits::movesByLine(own, opp), legal) << "side " << side;
        if (bits::kAllRaysAtOnce) {
            EXPECT_EQ(bits::movesAllRays(own, opp), legal) << "side " << side;
        }
    }
}

// An empty cell touching n computer discs scores n + 1, and one touching none scores 0. A lone
// computer disc away from the edge has 8 empty neighbours with n = 1, giving 16; in a corner it
// has 3, giving 6.
TEST_P(RandomBoards, FrontierScoreCountsNeighboursCellByCell) {
    const Sides d = sidesOf(s);
    const U64 empty = ~(d.computer | d.player);
    int expected = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int c = cellIndex(x, y);
            if (s.board[c] != kEmpty) continue;
            int n = 0;
            // For a cell at the edge some steps land on the border, which adds nothing as long as
            // it does not hold kComputer.
            for (int step : kDirections) n += s.board[c + step] == kComputer;
            if (n > 0) expected += n + 1;
        }
    EXPECT_EQ(bits::frontierScore(d.computer, empty), expected);
}

// A cell's line is full when no cell of it, either way, is empty.
TEST_P(RandomBoards, FullLinesHoldNoEmptyCell) {
    const Sides d = sidesOf(s);
    const U64 occupied = d.computer | d.player;
    // The order must match the rows of step below, since dir indexes both.
    const U64 full[4] = {
        bits::detail::fullLines<1, 0>(occupied), bits::detail::fullLines<0, 1>(occupied),
        bits::detail::fullLines<1, 1>(occupied), bits::detail::fullLines<1, -1>(occupied)};
    const int step[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int dir = 0; dir < 4; ++dir)
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                // Walks from the cell both ways to the edge. The cell itself is visited twice,
                // which does no harm to an AND. A line can be a single cell: (1,8) along {1, 1} is
                // full as soon as that corner is occupied.
                bool isFull = true;
                for (int way : {1, -1})
                    for (int u = x, v = y; u >= 1 && u <= 8 && v >= 1 && v <= 8;
                         u += way * step[dir][0], v += way * step[dir][1])
                        isFull &= s.board[cellIndex(u, v)] != kEmpty;
                EXPECT_EQ((full[dir] & bits::maskOf(x, y)) != 0, isFull)
                    << "direction " << dir << " cell " << x << "," << y;
            }
}

// However the game goes on from here, with either side moving next at every
// turn, no disc found stable ever changes side.
TEST_P(RandomBoards, StableDiscsNeverFlip) {
    const Sides d = sidesOf(s);
    U64 side[2] = {d.computer, d.player};
    // Multiplying the seed gives the playouts a different stream from the one that built the
    // board.
    std::mt19937_64 rng(GetParam() * 7919);
    for (int playout = 0; playout < 20; ++playout) {
        // Each playout starts again from the same board, but the generator runs on, so the games
        // differ.
        U64 own[2] = {side[0], side[1]};
        const U64 stable[2] = {bits::stableDiscs(own[0], own[0] | own[1]),
                               bits::stableDiscs(own[1], own[0] | own[1])};
        for (;;) {
            int mover = static_cast<int>(rng() % 2);
            U64 legal = bits::moves(own[mover], own[1 - mover]);
            // If the side drawn cannot move, the other one is tried; the playout ends when neither
            // can. Each move fills a cell, so the loop must end.
            if (!legal) {
                mover = 1 - mover;
                legal = bits::moves(own[mover], own[1 - mover]);
            }
            if (!legal) break;
            // legal is not zero here, so the remainder is defined. Dropping the lowest bit pick
            // times and isolating the next selects one move evenly: with legal 10110 and pick 1,
            // 10100 remains and the cell is 100.
            int pick = static_cast<int>(rng() % static_cast<U64>(std::popcount(legal)));
            while (pick-- > 0) legal &= legal - 1;
            const U64 cell = legal & (0 - legal);
            const U64 f = bits::flips(own[mover], own[1 - mover], cell);
            // The flips are worked out before either set changes, as they depend on both.
            own[mover] |= f | cell;
            own[1 - mover] &= ~f;
            for (int c = 0; c < 2; ++c)
                ASSERT_EQ(stable[c] & ~own[c], 0u) << "side " << c << " playout " << playout;
        }
    }
}

// The end of the range is excluded, so the seeds are 1 to 40.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomBoards, testing::Range(1, 41));

// Boards as rows y = 1..8 of x = 1..8: X and O discs, '-' empty.
struct StableCase {
    const char* name;
    const char* rows;
    const char* stableX; // the X discs expected stable, as '*' in the same grid
};

// Character i becomes bit i, so a grid must have 64 characters, and row after row must be the bit
// order of the board: the fifth character of row 4 is bit 28.
U64 cellsOf(const char* rows, char c) {
    U64 b = 0;
    for (int i = 0; i < 64; ++i)
        if (rows[i] == c) b |= U64{1} << i;
    return b;
}

// The count the search uses, counted in place where the processor build has
// no instruction for it: bit by bit, on sparse, dense and random boards.
TEST(Popcount, CountsEveryBit) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 3000; ++i) {
        const U64 r = rng();
        // About a half, a quarter, three quarters and an eighth of the bits set, then a solid run
        // from bit i % 64 to the top. The remainder keeps the shift below 64, where it is defined.
        for (const U64 b : {r, r & rng(), r | rng(), r & rng() & rng(), ~U64{0} << (i % 64)}) {
            int n = 0;
            for (int bit = 0; bit < 64; ++bit) n += (b >> bit) & 1;
            ASSERT_EQ(bits::popcount(b), n) << std::hex << b;
        }
    }
    EXPECT_EQ(bits::popcount(0), 0);
    EXPECT_EQ(bits::popcount(~U64{0}), 64);
}

TEST(StableDiscs, FindsCornersEdgesAndFullLines) {
    // In the third case b2 has stable neighbours along its row, column and one diagonal, but a3
    // and c1 are both empty, so it can still be flanked on the other diagonal.
    const StableCase cases[] = {
        {"the opening position",
         "--------"
         "--------"
         "--------"
         "---XO---"
         "---OX---"
         "--------"
         "--------"
         "--------",
         "----------------------------------------------------------------"},
        {"a corner and the edge run from it, not past a gap",
         "XXX-X---"
         "X-------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "O------X",
         "***-----"
         "*-------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "-------*"},
        {"an X-cell behind its corner alone is not",
         "XX------"
         "XX------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------",
         "**------"
         "*-------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"},
        {"a wall of the other side does not shelter",
         "OX------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------",
         "----------------------------------------------------------------"},
        // d4 is on the open a1-h8 line; e4 and d6 have all four full.
        {"discs whose four lines are full",
         "-XOOOOXO"
         "O-OXOXOX"
         "OOXOXOXO"
         "XOXXXOOO"
         "OXOXOXO-"
         "XOOXXOXO"
         "-XOXOXXO"
         "XOOXOX-O",
         "--------"
         "--------"
         "--------"
         "----*---"
         "--------"
         "---*----"
         "--------"
         "*-------"},
    };
    for (const StableCase& c : cases) {
        const U64 x = cellsOf(c.rows, 'X');
        // The O discs matter only as occupied cells, since stability is asked for X.
        const U64 o = cellsOf(c.rows, 'O');
        EXPECT_EQ(bits::stableDiscs(x, x | o), cellsOf(c.stableX, '*')) << c.name;
    }
    // A full board: nothing can ever flip.
    const U64 half = 0x5555aaaa5555aaaaULL;
    EXPECT_EQ(bits::stableDiscs(half, ~U64{0}), half);
    EXPECT_EQ(bits::stableDiscs(~half, ~U64{0}), ~half);
}

// A move can flip only discs on its lines: same column, row or diagonal.
TEST(Lines, HoldEveryCellInLineAndNoOther) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            for (int u = 1; u <= 8; ++u)
                for (int v = 1; v <= 8; ++v) {
                    // Equal distances in x and y cover both diagonals, as from (2,3) to (4,1). The
                    // cell itself is not counted as in line.
                    const bool inLine = (u != x || v != y) &&
                                        (u == x || v == y || std::abs(u - x) == std::abs(v - y));
                    EXPECT_EQ((bits::lines(bits::bitOf(x, y)) & bits::maskOf(u, v)) != 0, inLine)
                        << x << "," << y << " to " << u << "," << v;
                }
}

} // namespace
} // namespace quorb
