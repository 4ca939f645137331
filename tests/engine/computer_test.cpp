// The computer's turn: how it moves, passes and ends the game, and what the
// window shows afterwards.
#include <gtest/gtest.h>

#include "support/turn_fixture.h"

namespace quorb {
namespace {

using test::Diagram;
using test::Weights;

// The computer's only move (1,1) flips (2,1) and fills the board.
const Diagram kLastCell = {"02122222", "22222222", "22222222", "22222222",
                           "22222222", "22222222", "22222222", "22222222"};
// The computer's (1,2) cannot be flanked by it; the player can take (1,1).
const Diagram kComputerStuck = {"00000000", "10000000", "20000000", "20000000",
                                "20000000", "20000000", "20000000", "20000000"};
// Two lone corners: neither side can move.
const Diagram kBothStuck = {"10000000", "00000000", "00000000", "00000000",
                            "00000000", "00000000", "00000000", "00000002"};
// The computer's only move (1,1) leaves the player without a move.
const Diagram kPlayerStuckAfter = {"00000000", "20000000", "10000000", "00000000",
                                   "00000000", "00000000", "00000000", "00000002"};

constexpr int kUntouched = 7; // a ptomove value the turn never writes

// Each test starts with the level 6 schedule and a marked ptomove, so an entry the turn wrote can
// be told from one it left alone.
class Turn : public testing::Test {
  protected:
    test::TurnFixture t;
    void SetUp() override {
        loadlevel(t.s, 6);
        t.s.ptomove.fill(kUntouched);
    }
};

TEST_F(Turn, MoveThatFillsTheBoardEndsTheGame) {
    t.position(kLastCell, 59, Weights::late);
    t.computer.computermove();
    EXPECT_EQ(t.s.movecell, 11);
    // The board held 63 discs, the 4 starting ones and 59 moves, so this move is the 60th. The
    // computer goes from 1 disc to 3, the new one and the one flipped, and the player from 62 to
    // 61.
    EXPECT_EQ(t.s.movenum, 60);
    EXPECT_EQ(t.s.hdiscs, 3);
    EXPECT_EQ(t.s.pdiscs, 61);
    // The trailing spaces are part of the text: the three result texts are all 11 characters long.
    EXPECT_EQ(t.win.textOf(Control::lblover), "you win    ");
    EXPECT_EQ(t.win.textOf(Control::lblhdisc), "3");
    EXPECT_EQ(t.win.textOf(Control::lblpdisc), "61");
    EXPECT_EQ(t.win.at(1, 1), t.s.hcolor); // repainted
    // The entry for the move number the turn began at is written. The game ends before anyone is
    // to move at 60, so that entry stays as it was.
    EXPECT_EQ(t.s.ptomove[59], 0);
    EXPECT_EQ(t.s.ptomove[60], kUntouched);
    // PASS and the hint keep what they had.
    EXPECT_TRUE(t.win.isVisible(Control::btnpass));
    EXPECT_EQ(t.s.hintoff, 1);
    EXPECT_EQ(t.s.histlen, 60);
}

TEST_F(Turn, ComputerPassesWhenOnlyThePlayerCanMove) {
    t.position(kComputerStuck, 10, Weights::opening);
    const Board before = t.s.board;
    // Arbitrary values, so that a turn without a move can be seen to leave the hint alone.
    t.s.hintx = 3;
    t.s.hinty = 7;
    t.computer.computermove();
    EXPECT_EQ(t.s.movecell, 0);
    EXPECT_EQ(t.s.hpass, 1);
    EXPECT_EQ(t.s.ppass, 0);
    // A pass uses up no move number, so the entry for move 10 now says that the player is to move.
    EXPECT_EQ(t.s.ptomove[10], 1);
    EXPECT_EQ(t.s.movenum, 10);
    EXPECT_EQ(t.s.board, before);
    // Every candidate examined and found illegal.
    EXPECT_EQ(t.s.candcount, 57);
    // The position has 7 discs, which leaves 57 empty cells as candidates, and each adds 5 to the
    // progress: 285 in all. The bar itself is put back to 0 at the end.
    EXPECT_EQ(t.s.progress, 5 * 57);
    EXPECT_EQ(t.win.progress.back(), 0);
    EXPECT_EQ(t.win.textOf(Control::lblover), "");
    EXPECT_EQ(t.s.hintx, 3);
    EXPECT_EQ(t.s.hinty, 7);
    EXPECT_EQ(t.s.hintoff, 1);
    // The turn still marks the player's legal cell.
    EXPECT_EQ(t.s.legalmap[1][1], 1);
    EXPECT_EQ(t.win.at(1, 1), 3);
}

TEST_F(Turn, NeitherSideCanMoveEndsTheGame) {
    for (int ppass : {0, 1}) {
        // A fresh fixture for each value, because the first turn changes the state and the label.
        test::TurnFixture f;
        loadlevel(f.s, 6);
        f.position(kBothStuck, 20, Weights::opening);
        f.win.setVisible(Control::btnpass, ppass == 1);
        f.s.ppass = ppass;
        f.computer.computermove();
        EXPECT_EQ(f.s.movecell, 0);
        EXPECT_EQ(f.win.textOf(Control::lblover), "it's a draw") << ppass;
        // Set whether or not the player had passed before, while hpass stays 0 although the
        // computer found no move. The button keeps the visibility it was given.
        EXPECT_EQ(f.s.ppass, 1);
        EXPECT_EQ(f.s.hpass, 0); // the search ran
        EXPECT_EQ(f.s.ptomove[20], 0);
        EXPECT_EQ(f.win.isVisible(Control::btnpass), ppass == 1);
    }
}

TEST_F(Turn, BothPassedEndsWithoutSearch) {
    t.position(kBothStuck, 20, Weights::opening);
    t.s.ppass = 1;
    t.s.hpass = 1;
    // An arbitrary mark: with both passes already recorded the turn goes straight to the result,
    // so progress, weights and ptomove must all come through unchanged.
    t.s.progress = 33;
    const Board weights = t.s.weights;
    t.computer.computermove();
    EXPECT_EQ(t.win.textOf(Control::lblover), "it's a draw");
    EXPECT_EQ(t.s.hpass, 1);
    EXPECT_EQ(t.s.progress, 33);
    EXPECT_TRUE(t.win.progress.empty());
    EXPECT_EQ(t.computer.lastnodes(), 0u);
    EXPECT_EQ(t.s.weights, weights);
    EXPECT_EQ(t.s.ptomove[20], kUntouched);
}

// Counts are put directly into the state and need not add up to 64 or match the board.
struct ResultCase {
    int hdiscs, pdiscs;
    const char* text;
};

class Result : public testing::TestWithParam<ResultCase> {};

TEST_P(Result, TextFollowsTheCounts) {
    const ResultCase& c = GetParam();
    test::TurnFixture t;
    loadlevel(t.s, 4);
    t.s.hdiscs = c.hdiscs;
    t.s.pdiscs = c.pdiscs;
    // Both passes together lead to the result without a search, so the counts set above are the
    // ones shown. The move number has to lie within the record, or the turn would do nothing.
    t.s.hpass = 1;
    t.s.ppass = 1;
    t.s.movenum = 30;
    t.computer.computermove();
    EXPECT_EQ(t.win.textOf(Control::lblover), c.text);
    EXPECT_EQ(t.win.textOf(Control::lblhdisc), std::to_string(c.hdiscs));
    EXPECT_EQ(t.win.textOf(Control::lblpdisc), std::to_string(c.pdiscs));
}

INSTANTIATE_TEST_SUITE_P(Counts, Result,
                         testing::Values(ResultCase{20, 20, "it's a draw"},
                                         ResultCase{33, 31, "quorb wins "},
                                         ResultCase{31, 33, "you win    "},
                                         ResultCase{0, 12, "you win    "},
                                         ResultCase{9, 0, "quorb wins "}));

TEST_F(Turn, PlayerWithoutMoveGetsThePassButton) {
    t.position(kPlayerStuckAfter, 12, Weights::opening);
    // Hidden first, so that the button showing afterwards is the work of the turn.
    t.win.setVisible(Control::btnpass, false);
    t.computer.computermove();
    EXPECT_EQ(t.s.movecell, 11);
    EXPECT_EQ(t.s.movenum, 13);
    EXPECT_EQ(t.s.ppass, 1);
    EXPECT_EQ(t.s.ptomove[12], 0);
    // The player has no reply, so the computer is recorded as the side to move at 13 as well as at
    // 12.
    EXPECT_EQ(t.s.ptomove[13], 0);
    EXPECT_TRUE(t.win.isVisible(Control::btnpass));
    EXPECT_EQ(t.s.hintoff, 0);
    EXPECT_TRUE(t.win.isEnabled(Control::Hint1));
    EXPECT_TRUE(t.win.isEnabled(Control::Hintb));
    EXPECT_EQ(t.win.textOf(Control::lblover), "");
}

TEST_F(Turn, PlayerWithMoveSeesNoPassButton) {
    ASSERT_TRUE(t.playerclick(4, 3));
    t.win.setEnabled(Control::Hint1, false);
    t.computer.computermove();
    // The player's click was move 1, so the computer moves at 1 and the player is next at 2. The
    // history entry at 2 must hold the board and weights as they stand after the computer's move.
    EXPECT_EQ(t.s.ptomove[1], 0);
    EXPECT_EQ(t.s.ptomove[2], 1);
    EXPECT_FALSE(t.win.isVisible(Control::btnpass));
    EXPECT_TRUE(t.win.isEnabled(Control::Hint1));
    EXPECT_EQ(t.s.hpass, 0);
    EXPECT_EQ(t.s.histboard[2], t.s.board);
    EXPECT_EQ(t.s.histweights[2], t.s.weights);
}

TEST(TurnMenu, OpeningTurnsDisableInvertAndSwitch) {
    struct Case {
        int movenum;
        bool over;
        bool disabled;
    };
    // The move number at the start of the turn decides, not the one at its end: from 1 the
    // computer's move brings it to 2 and the items are still disabled, while a finished game at 2
    // has them enabled.
    for (const Case c : {Case{0, false, true}, Case{1, false, true}, Case{0, true, true},
                         Case{1, true, true}, Case{2, false, false}, Case{2, true, false}}) {
        test::TurnFixture t;
        loadlevel(t.s, 7);
        // Switching colours makes the computer open the game at move 0; otherwise the player's
        // click comes first and the move number is then set by hand.
        if (c.movenum == 0) {
            t.switchcolors();
        } else {
            ASSERT_TRUE(t.playerclick(4, 3));
            t.s.movenum = c.movenum;
        }
        t.s.ppass = t.s.hpass = c.over ? 1 : 0;
        t.computer.computermove();
        EXPECT_EQ(t.win.textOf(Control::lblover).empty(), !c.over);
        EXPECT_EQ(t.win.isEnabled(Control::Invertdiscs1), !c.disabled) << c.movenum << c.over;
        EXPECT_EQ(t.win.isEnabled(Control::Change_side), !c.disabled) << c.movenum << c.over;
    }
}

TEST(TurnGuard, OutsideTheRecordDoesNothing) {
    struct Case {
        int movenum;
        bool fullboard;
    };
    // Numbers below 0 and above 61 are refused even with a full board. At 61 the turn is refused
    // while a cell is empty; the next test covers 61 with a full board.
    for (const Case c : {Case{-1, false}, Case{-5, true}, Case{62, true}, Case{61, false}}) {
        test::TurnFixture t;
        loadlevel(t.s, 4);
        t.position(c.fullboard ? kLastCell : kComputerStuck, c.movenum, Weights::opening);
        // Fills the one empty cell of the diagram.
        if (c.fullboard) t.s.board[11] = kComputer;
        t.s.ptomove.fill(kUntouched);
        // Taken after all the preparation, so any difference found below comes from the turn.
        const GameState before = t.s;
        t.computer.computermove();
        EXPECT_TRUE(t.win.draws.empty()) << c.movenum;
        EXPECT_TRUE(t.win.progress.empty()) << c.movenum;
        EXPECT_EQ(t.s.board, before.board) << c.movenum;
        EXPECT_EQ(t.s.weights, before.weights) << c.movenum;
        EXPECT_EQ(t.s.movenum, before.movenum);
        EXPECT_EQ(t.s.evalmode, before.evalmode);
        EXPECT_EQ(t.s.ptomove, before.ptomove);
        EXPECT_EQ(t.s.hpass, before.hpass);
        EXPECT_EQ(t.win.textOf(Control::lblover), "");
    }
}

TEST(TurnGuard, FullBoardAtTheLastEntryStillEndsTheGame) {
    test::TurnFixture t;
    loadlevel(t.s, 4);
    t.position(kLastCell, 61, Weights::opening);
    t.s.board[11] = kComputer;
    // Keeps the count in step with the disc just placed: 2 against 62, so the player wins. No move
    // is made, and the move number stays at 61.
    t.s.hdiscs += 1;
    t.computer.computermove();
    EXPECT_EQ(t.win.textOf(Control::lblover), "you win    ");
    EXPECT_EQ(t.s.movenum, 61);
}

} // namespace
} // namespace quorb
