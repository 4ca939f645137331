// Candidate list and the ordered move lists of plies 1..6.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/candidates.h"
#include "engine/turn.h"
#include "reference/orderply.h"
#include "support/position.h"

namespace quorb {
namespace {

using test::Diagram;
using test::Weights;
using Entries = std::vector<std::pair<int, int>>; // (cell, key)

Entries entries(const OrderedList& l) {
    Entries e;
    for (int i = 1; i <= l.count; ++i) e.emplace_back(l.cell[i], l.key[i]);
    return e;
}

std::vector<int> candidates(const GameState& s) {
    return {s.candlist.begin() + 1, s.candlist.begin() + 1 + s.candcount};
}

TEST(CellOrder, HoldsEveryCellOutsideTheCentreOnce) {
    std::set<int> cells(cellorder.begin() + 1, cellorder.end());
    EXPECT_EQ(cells.size(), 60u);
    for (int c : cells) {
        EXPECT_TRUE(isPlayingCell(c / 10, c % 10)) << c;
        EXPECT_FALSE(c == 44 || c == 45 || c == 54 || c == 55) << c;
    }
}

TEST(CandList, ScanOrderUpTo40ThenCellOrder) {
    GameState s;
    test::setopening(s, false);
    s.movenum = 40;
    buildcandlist(s);
    std::vector<int> scan;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (!(x >= 4 && x <= 5 && y >= 4 && y <= 5)) scan.push_back(cellIndex(x, y));
    EXPECT_EQ(candidates(s), scan);

    s.movenum = 41;
    buildcandlist(s);
    EXPECT_EQ(candidates(s), std::vector<int>(cellorder.begin() + 1, cellorder.end()));
    EXPECT_EQ(s.candlist[1], 88);
}

TEST(CandList, FromMove41LeavesOutAnEmptyCentre) {
    GameState s;
    test::setopening(s, false);
    s.board[44] = kEmpty;
    s.movenum = 41;
    buildcandlist(s);
    EXPECT_EQ(s.candcount, 60);
    s.movenum = 40;
    buildcandlist(s);
    EXPECT_EQ(s.candcount, 61);
}

// The root list as the turn builds it.
OrderedList rootlist(GameState& s) {
    setevalmode(s);
    prepareturn(s);
    OrderedList l;
    orderply(s, 1, l);
    return l;
}

TEST(OrderPly, RootListAfterSwitchColors) {
    GameState s;
    test::setopening(s, true);
    const auto before = s.board;
    const OrderedList l = rootlist(s);
    EXPECT_FALSE(l.full);
    // Equal keys stay in candidate-list order.
    EXPECT_EQ(entries(l), (Entries{{34, -10}, {43, -10}, {56, -10}, {65, -10}}));
    EXPECT_EQ(s.board, before);
}

TEST(OrderPly, RootListAfterPlayerOpens43) {
    GameState s;
    test::setopening(s, false);
    s.board[43] = kPlayer;
    s.board[44] = kPlayer;
    s.hdiscs = 1;
    s.pdiscs = 4;
    s.movenum = 1;
    const auto before = s.board;
    const OrderedList l = rootlist(s);
    EXPECT_EQ(entries(l), (Entries{{53, 12}, {35, 10}, {33, 5}}));
    EXPECT_EQ(s.board, before);
}

TEST(OrderPly, NoLegalMoveGivesTheFullListFlag) {
    // Two lone corner discs: neither side can ever flank the other.
    const Diagram rows = {"10000000", "00000000", "00000000", "00000000",
                          "00000000", "00000000", "00000000", "00000002"};
    for (int k = 1; k <= 6; ++k) {
        GameState s;
        test::setposition(s, rows, 10, Weights::opening);
        setevalmode(s);
        buildcandlist(s);
        OrderedList l;
        l.count = 5; // left over from an earlier position
        orderply(s, k, l);
        EXPECT_TRUE(l.full) << "ply " << k;
        EXPECT_EQ(l.count, 0) << "ply " << k;
    }
    // One legal move clears the flag again.
    GameState s;
    test::setposition(s, rows, 10, Weights::opening);
    s.board[12] = kPlayer;
    setevalmode(s);
    buildcandlist(s);
    OrderedList l;
    l.full = true;
    orderply(s, 1, l);
    EXPECT_FALSE(l.full);
    EXPECT_EQ(entries(l).size(), 1u);
}

TEST(OrderPly, NoAnswerMakesTheKeyTheMoveValue) {
    // The computer's (1,3) flips (1,2); afterwards the player has no disc
    // left, so no answer. The player's prospects then: (2,1) 3, (2,2) 4,
    // (2,3) 3, (1,4) 2, (2,4) 2, less 30 for the computer's C-cell disc next
    // to the taken corner: -16. key = a = 0 - (-16) - 1 flip.
    const Diagram rows = {"10000000", "20000000", "00000000", "00000000",
                          "00000000", "00000000", "00000000", "00000000"};
    GameState s;
    test::setposition(s, rows, 5, Weights::opening);
    setevalmode(s);
    buildcandlist(s);
    OrderedList l;
    orderply(s, 1, l);
    EXPECT_EQ(entries(l), (Entries{{13, 15}}));
}

TEST(OrderPly, OnePlyProbeKeysAtPlies4To6) {
    // Opening (not inverted) for the player at ply 4: each of the four
    // moves flips one disc; keys = 0 - hmobility + pmobility - 1.
    GameState s;
    test::setopening(s, false);
    setevalmode(s);
    buildcandlist(s);
    OrderedList l;
    orderply(s, 4, l);
    ASSERT_EQ(l.count, 4);
    std::set<int> cells;
    for (int i = 1; i <= l.count; ++i) cells.insert(l.cell[i]);
    EXPECT_EQ(cells, (std::set<int>{34, 43, 56, 65}));
    for (int i = 1; i < l.count; ++i) EXPECT_GE(l.key[i], l.key[i + 1]);
}

} // namespace
} // namespace quorb
