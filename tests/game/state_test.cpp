/*
 * Checks what a game state holds when new, after a reset and after its square weights are set to
 * the opening stage. Boards and weights are flat arrays of 100 entries indexed 10*x + y, with a
 * frame around the 64 playing cells. Expected values are worked out cell by cell, so a stray write
 * to the frame shows up as well.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "game/weights.h"

namespace quorb {
namespace {

bool isFrame(int i) {
    return i / 10 == 0 || i / 10 == 9 || i % 10 == 0 || i % 10 == 9;
}

TEST(State, ResetGivesTheOpeningWithFrameAndCounts) {
    for (bool inverted : {false, true}) {
        GameState s;
        s.board.fill(7); // garbage everywhere, frame included
        resetstate(s, inverted);
        // Inverting swaps the owners of the two centre diagonals, 44 with 55 and 45 with 54; the
        // colour numbers checked below stay the same.
        const int diag = inverted ? kPlayer : kComputer;
        const int anti = inverted ? kComputer : kPlayer;
        for (int i = 0; i < 100; ++i) {
            int want = isFrame(i) ? kBorder : kEmpty;
            if (i == 44 || i == 55) want = diag;
            if (i == 54 || i == 45) want = anti;
            EXPECT_EQ(s.board[i], want) << "cell " << i << " inverted " << inverted;
        }
        EXPECT_EQ(s.hdiscs, 2);
        EXPECT_EQ(s.pdiscs, 2);
        EXPECT_EQ(s.movenum, 0);
        EXPECT_EQ(s.hcolor, 1);
        EXPECT_EQ(s.pcolor, 2);
    }
}

int openingWeight(int i) {
    switch (i) {
    case 11:
    case 81:
    case 18:
    case 88:
        return 30;
    case 21:
    case 12:
    case 17:
    case 71:
    case 28:
    case 82:
    case 78:
    case 87:
        return -1;
    case 22:
    case 27:
    case 72:
    case 77:
        return -10;
    default:
        return 0;
    }
}

TEST(State, OpeningWeightsFromClearedAndFromLateWeights) {
    GameState s;
    clearboard(s);
    initweights(s);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(s.weights[i], openingWeight(i)) << i;

    // Late weights: corners 10, every other cell 0.
    s.weights.fill(0);
    for (int c : {11, 81, 18, 88}) s.weights[c] = 10;
    // The corners must rise from 10 to 30 and the cells next to them drop below 0, whatever stage
    // came before.
    initweights(s);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(s.weights[i], openingWeight(i)) << i;
}

TEST(State, ResetLeavesSettingsAndRecordAlone) {
    GameState s;
    s.showlegal = 1;
    s.level = 7;
    s.schedule[3] = 33;
    s.setuppiece = 2;
    s.histlen = 12;
    s.ptomove[5] = 1;
    s.histboard[5][44] = 2;
    s.hintx = 3;
    s.hpass = s.ppass = 1;
    // Reset empties the record by setting its length to 0 and leaves the stored entries in place;
    // it also clears both pass flags.
    resetstate(s, false);
    EXPECT_EQ(s.showlegal, 1);
    EXPECT_EQ(s.level, 7);
    EXPECT_EQ(s.schedule[3], 33);
    EXPECT_EQ(s.setuppiece, 2);
    EXPECT_EQ(s.histlen, 0);
    EXPECT_EQ(s.ptomove[5], 1);
    EXPECT_EQ(s.histboard[5][44], 2);
    EXPECT_EQ(s.hintx, 3);
    EXPECT_EQ(s.hpass, 0);
    EXPECT_EQ(s.ppass, 0);
}

TEST(State, UnwrittenRecordEntriesCarryTheFrame) {
    GameState s;
    // An entry that was never written still has its border, on which a scan's run ends.
    for (int m = 0; m < kRecordSize; ++m)
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(s.histboard[m][i], isFrame(i) ? kBorder : kEmpty) << m << " " << i;
}

} // namespace
} // namespace quorb
