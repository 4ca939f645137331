/*
 * Checks the move rules by scanning single cells, by counting whole move trees and by playing
 * random games. The scans take their cell from the game state and leave the discs to flip there,
 * so a helper sets the cell, runs the scan for one side and copies the result out before another
 * scan can overwrite it. Legal moves for a side are collected by repeating this over the empty
 * cells. Those lists then serve as the yardstick for the queries that leave the state untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "game/perft.h"
#include "game/rules.h"
#include "support/recording_window.h"

namespace quorb {
namespace {

// What one scan left in the state. flipnext is one past the last flip and starts at 1, so 1 means
// nothing is taken; blocked counts the directions, out of eight, that take nothing.
struct ScanResult {
    int flipnext, blocked;
    std::vector<int> flips;
};

ScanResult scanAt(GameState& s, int side, int x, int y) {
    s.scancell = cellIndex(x, y);
    const Board before = s.board;
    side == kPlayer ? pscan(s) : hscan(s);
    EXPECT_EQ(s.board, before) << "a scan must not change the board";
    // The flip list is used from index 1, so the copy covers 1 up to but not including flipnext:
    // flipnext 2 gives one disc, flipnext 1 an empty list.
    return {s.flipnext, s.blocked, {s.fliplist.begin() + 1, s.fliplist.begin() + s.flipnext}};
}

// A cell is legal when it is empty and at least one direction takes a disc, so blocked is below 8.
// Running through x outside and y inside yields ascending cell numbers, which lets callers compare
// with sorted lists. Each scan moves s.scancell, so the state is not left as it was.
std::vector<int> legalCells(GameState& s, int side) {
    std::vector<int> cells;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (s.board[cellIndex(x, y)] == kEmpty && scanAt(s, side, x, y).blocked != 8)
                cells.push_back(cellIndex(x, y));
    return cells;
}

TEST(Rules, OpeningMovesAndFlipsForBothSides) {
    GameState s;
    resetstate(s, false);
    struct Case {
        int side, x, y, flipped;
    };
    const Case cases[] = {
        {kPlayer, 4, 3, 44},   {kPlayer, 3, 4, 44},   {kPlayer, 5, 6, 55},   {kPlayer, 6, 5, 55},
        {kComputer, 3, 5, 45}, {kComputer, 4, 6, 45}, {kComputer, 5, 3, 54}, {kComputer, 6, 4, 54},
    };
    // Each opening move takes a single disc in one direction: the player on (4,3) closes (4,4)
    // against its own (4,5). That gives flipnext 2 and blocked 7.
    for (const Case& c : cases) {
        const ScanResult r = scanAt(s, c.side, c.x, c.y);
        EXPECT_EQ(r.flipnext, 2) << c.x << "," << c.y;
        EXPECT_EQ(r.blocked, 7) << c.x << "," << c.y;
        EXPECT_EQ(r.flips, std::vector<int>{c.flipped}) << c.x << "," << c.y;
    }
    EXPECT_EQ(legalCells(s, kPlayer), (std::vector<int>{34, 43, 56, 65}));
    EXPECT_EQ(legalCells(s, kComputer), (std::vector<int>{35, 46, 53, 64}));

    // The map covers the player's moves only: 35 is legal for the computer, yet its entry must be
    // 0.
    rebuildlegalmap(s);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int c = cellIndex(x, y);
            const bool legal = c == 34 || c == 43 || c == 56 || c == 65;
            EXPECT_EQ(s.legalmap[x][y], legal ? 1 : 0) << x << "," << y;
        }
}

TEST(Rules, RunWithoutClosingDiscIsDroppedAndGroupsFollowDirectionOrder) {
    GameState s;
    setboard(s, {"00000000", //
                 "00000000", //
                 "00000000", //
                 "00101200", // (3,4) and (5,4) the computer's, (6,4) the player's
                 "00011000", //
                 "00020200", //
                 "00000000", //
                 "00000000"});
    const ScanResult r = scanAt(s, kPlayer, 4, 4);
    // Three directions take one disc each, so flipnext is 1 + 3 and blocked is 8 - 3. The disc at
    // (3,4) has an empty cell behind it and must not stay in the list. The order is down,
    // down-right, right.
    EXPECT_EQ(r.flipnext, 4);
    EXPECT_EQ(r.blocked, 5);
    EXPECT_EQ(r.flips, (std::vector<int>{45, 55, 54}));
}

TEST(Rules, EdgeRunsAndIsolatedCells) {
    GameState s;
    setboard(s, {"00000000", //
                 "00000000", //
                 "22100000", //
                 "00000000", //
                 "00000000", //
                 "00000000", //
                 "00000000", //
                 "00000000"});
    // For the computer at the emptied (3,3), the run of two player discs
    // to the left reaches the border unclosed and is dropped.
    s.board[cellIndex(3, 3)] = kEmpty;
    ScanResult r = scanAt(s, kComputer, 3, 3);
    EXPECT_EQ(r.flipnext, 1);
    EXPECT_EQ(r.blocked, 8);

    r = scanAt(s, kPlayer, 7, 7); // nothing near it
    EXPECT_EQ(r.flipnext, 1);
    EXPECT_EQ(r.blocked, 8);

    setboard(s, {"10000000", //
                 "02000000", //
                 "00200000", //
                 "00000000", //
                 "00000000", //
                 "00000000", //
                 "00000000", //
                 "00000000"});
    r = scanAt(s, kComputer, 4, 4); // up-left: (3,3), (2,2) then own (1,1)
    // Within a direction the discs are listed outwards from the played cell, so (3,3) comes before
    // (2,2).
    EXPECT_EQ(r.flips, (std::vector<int>{33, 22}));
    EXPECT_EQ(r.blocked, 7);
}

TEST(Rules, CheckppassVisitsEveryCell) {
    GameState s;
    resetstate(s, false);
    // The player can move at the opening, yet the scan cell must end at 88: the check goes on to
    // the last cell after finding a move.
    checkppass(s);
    EXPECT_EQ(s.ppass, 0);
    EXPECT_EQ(s.scancell, 88);

    // Full board.
    BoardRows full{};
    full.fill("12121212");
    setboard(s, full);
    // The flag is first set to the opposite of the expected answer, so the 1 has to come from this
    // call.
    s.ppass = 0;
    checkppass(s);
    EXPECT_EQ(s.ppass, 1);

    // Empty cells, but none is a legal player move (no computer disc at all).
    setboard(s, {"22200000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000",
                 "00000002"});
    checkppass(s);
    EXPECT_EQ(s.ppass, 1);

    // The only legal move is in the last column: the loop must not stop early.
    setboard(s, {"00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000012",
                 "00000000"});
    // Again the opposite value first. The player's move is at (6,7), taking (7,7) against (8,7).
    s.ppass = 1;
    checkppass(s);
    EXPECT_EQ(s.ppass, 0);
}

// Counts the move sequences of each length from the opening; depth 2 gives 12, three replies to
// each of four first moves. The board must come out unchanged.
TEST(Rules, PerftMatchesKnownCounts) {
    const std::uint64_t expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216};
    for (int depth = 0; depth <= 8; ++depth) {
        GameState s;
        resetstate(s, false);
        const Board before = s.board;
        EXPECT_EQ(perft(s, depth), expected[depth]) << "depth " << depth;
        EXPECT_EQ(s.board, before);
    }
}

TEST(Rules, PerftCountsPassesAndNotFinishedGames) {
    GameState s;
    // The player (2) can take (1,3) and then nobody can move.
    setboard(s, {"20000000", "10000000", "00000000", "00000000", "00000000", "00000000", "00000000",
                 "00000000"});
    EXPECT_EQ(perft(s, 1), 1u);
    EXPECT_EQ(perft(s, 2), 0u); // the game is over after one ply
    // The player cannot move, the computer can: the pass is a ply.
    setboard(s, {"10000000", "20000000", "00000000", "00000000", "00000000", "00000000", "00000000",
                 "00000000"});
    EXPECT_EQ(perft(s, 1), 1u);
    EXPECT_EQ(perft(s, 2), 1u);
}

// The const queries (legalat, canmove) answer as the scans do, for both
// sides on every cell of positions from random games, passes and ends included.
TEST(Rules, ConstQueriesAgreeWithTheScans) {
    // The fixed seed makes the same games come up in every run, so a failure can be repeated.
    std::mt19937 rng(2027);
    int compared = 0;
    for (int game = 0; game < 40; ++game) {
        auto s = std::make_unique<GameState>();
        resetstate(*s, game % 2 == 1);
        int side = kPlayer;
        // Each ply that does not end the game places a disc, and only 60 cells start empty, so the
        // break comes before 70 is reached. The comparisons run ahead of it, so the final position
        // is covered too.
        for (int ply = 0; ply < 70; ++ply) {
            for (const int who : {kPlayer, kComputer}) {
                const std::vector<int> legal = legalCells(*s, who);
                for (int x = 1; x <= 8; ++x) {
                    for (int y = 1; y <= 8; ++y) {
                        const int c = cellIndex(x, y);
                        const bool scanned =
                            std::find(legal.begin(), legal.end(), c) != legal.end();
                        ASSERT_EQ(legalat(*s, who, c), scanned) << "cell " << c << " side " << who;
                        ++compared;
                    }
                }
                ASSERT_EQ(canmove(*s, who), !legal.empty());
            }
            std::vector<int> legal = legalCells(*s, side);
            // A side without a move passes within the same ply; if the other side has none either,
            // the game is over.
            if (legal.empty()) {
                side = kComputer + kPlayer - side;
                legal = legalCells(*s, side);
                if (legal.empty()) break;
            }
            playcell(*s, side, legal[rng() % legal.size()]);
            side = kComputer + kPlayer - side;
        }
    }
    // Each ply makes 2 * 64 = 128 comparisons, so this demands at least 782 plies over the 40
    // games and fails if they end far too early.
    EXPECT_GT(compared, 100000);
}

} // namespace
} // namespace quorb
