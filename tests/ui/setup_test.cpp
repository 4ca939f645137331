/*
 * Checks how a position is edited by hand in setup mode and then handed over to play. A press in
 * this mode sets one cell to the chosen piece and moves movenum by the change in the number of
 * discs, so from the opening it stays at discs minus four. whiteClick and blackClick end the mode,
 * give the computer that colour, store the position under the next move number and let the
 * computer move. Results are read from the state s and from the window's log, which is cleared
 * before a step whose exact calls matter.
 */
#include <gtest/gtest.h>

#include "support/controller_fixture.h"

namespace quorb::test {
namespace {

// Shown and hidden together with the mode. The first three choose what a press places; the last
// two end the mode and choose the computer's colour.
constexpr Control kSetupControls[] = {Control::putwhite, Control::putblack, Control::putnothing,
                                      Control::white, Control::black};

// Tests begin with the mode already on, so one that needs ordinary play has to call
// SetupboardClick first to leave it.
class Setup : public Controller {
  protected:
    void SetUp() override {
        start();
        q.SetupboardClick();
    }

    // Empties every playing cell through setup presses.
    void clearAll() {
        // The empty piece stays chosen afterwards, so a caller that wants to place discs must
        // choose again. From the opening this takes movenum from 0 to -4: four discs go, and
        // presses on cells already empty count nothing.
        q.putnothingClick();
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) press(x, y);
    }
};

TEST_F(Setup, TheMenuItemTogglesTheModeAndItsControls) {
    EXPECT_EQ(s.setupmode, 1);
    EXPECT_TRUE(win.isChecked(Control::Setupboard));
    for (Control c : kSetupControls) EXPECT_TRUE(win.isVisible(c)) << controlName(c);
    EXPECT_EQ(
        win.calls("visible"),
        (std::vector<std::string>{"visible putwhite 1", "visible putblack 1",
                                  "visible putnothing 1", "visible white 1", "visible black 1"}));
    const Board board = s.board;
    q.SetupboardClick();
    EXPECT_EQ(s.setupmode, 0);
    EXPECT_FALSE(win.isChecked(Control::Setupboard));
    for (Control c : kSetupControls) EXPECT_FALSE(win.isVisible(c)) << controlName(c);
    EXPECT_EQ(s.board, board);
    // The log is not cleared between the two toggles, so this covers both: without an edit there
    // is nothing to repaint.
    EXPECT_TRUE(win.calls("draw").empty());
}

TEST_F(Setup, TheFirstPressAfterStartEmptiesTheCell) {
    press(4, 4);
    EXPECT_EQ(s.board[cellIndex(4, 4)], kEmpty);
    EXPECT_EQ(s.movenum, -1);
    EXPECT_EQ(s.hdiscs, 1);
    EXPECT_EQ(win.textOf(Control::lblhdisc), "1");
}

// One row of the table: the piece chosen, what the cell holds before the press, and the expected
// changes of movenum, hdiscs and pdiscs. In {1, 2, 0, +1, -1} a computer disc replaces a player
// disc, so the total and movenum stay while one count rises and the other falls.
struct PressCase {
    int piece, holds;
    int dmove, dh, dp;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter of a
// failing case.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << "piece " << c.piece << " on " << c.holds;
}

class SetupPress : public Setup, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SetupPress, FollowsTheTableAndRepaintsOnlyThatCell) {
    const PressCase& c = GetParam();
    if (c.holds != kEmpty) put(c.holds, 2, 7);
    // Covers piece 0; the two lines below override it for 1 and 2, whatever put left chosen.
    q.putnothingClick();
    if (c.piece == kComputer) q.putwhiteClick();
    if (c.piece == kPlayer) q.putblackClick();
    // Taken after put, which itself changes the counts, so that the differences below belong to
    // the one press.
    const int move = s.movenum, h = s.hdiscs, p = s.pdiscs;
    const Board board = s.board;
    win.log.clear();
    press(2, 7);
    EXPECT_EQ(s.movenum - move, c.dmove);
    EXPECT_EQ(s.hdiscs - h, c.dh);
    EXPECT_EQ(s.pdiscs - p, c.dp);
    EXPECT_EQ(s.board[cellIndex(2, 7)], c.piece);
    Board expected = board;
    expected[cellIndex(2, 7)] = c.piece;
    EXPECT_EQ(s.board, expected);
    // Comparing the whole log proves that a single cell is drawn. Both counts are written even
    // when nothing changes, as in the row {0, 0, 0, 0, 0}.
    EXPECT_EQ(win.log, (std::vector<std::string>{"draw " + std::to_string(c.piece) + " 53 304",
                                                 "text lblhdisc " + std::to_string(s.hdiscs),
                                                 "text lblpdisc " + std::to_string(s.pdiscs)}));
}

INSTANTIATE_TEST_SUITE_P(Table, SetupPress,
                         ::testing::Values(PressCase{0, 1, -1, -1, 0}, PressCase{0, 2, -1, 0, -1},
                                           PressCase{1, 0, +1, +1, 0}, PressCase{2, 0, +1, 0, +1},
                                           PressCase{1, 2, 0, +1, -1}, PressCase{2, 1, 0, -1, +1},
                                           PressCase{0, 0, 0, 0, 0}, PressCase{1, 1, 0, 0, 0},
                                           PressCase{2, 2, 0, 0, 0}));

TEST_F(Setup, PressesOutsideTheBoardAreIgnored) {
    // With a disc chosen, a click wrongly mapped to an empty cell would change the board; the
    // empty piece would leave it equal.
    q.putwhiteClick();
    const Board board = s.board;
    win.log.clear();
    for (auto [X, Y] : std::initializer_list<std::pair<int, int>>{{0, 0}, {395, 459}, {390, 100}})
        q.mouseclick(X, Y);
    EXPECT_EQ(s.board, board);
    EXPECT_TRUE(win.log.empty());
}

// The computer holds (4,4) and (5,5) in the opening, so movenum goes 0, -1, -2 and its count
// reaches 0. Negative move numbers are therefore ordinary while editing.
TEST_F(Setup, RemovingBothCentralDiscsOfOneSideGivesMoveMinusTwo) {
    press(4, 4);
    press(5, 5);
    EXPECT_EQ(s.movenum, -2);
    EXPECT_EQ(s.hdiscs, 0);
    EXPECT_EQ(s.pdiscs, 2);
}

TEST_F(Setup, TheSpeedButtonsOnlyChooseThePiece) {
    win.log.clear();
    q.putwhiteClick();
    EXPECT_EQ(s.setuppiece, kComputer);
    q.putblackClick();
    EXPECT_EQ(s.setuppiece, kPlayer);
    q.putnothingClick();
    EXPECT_EQ(s.setuppiece, kEmpty);
    EXPECT_TRUE(win.log.empty());
}

TEST_F(Setup, PieceSurvivesNewGameAndTheModeSwitch) {
    q.putblackClick();
    q.newgame();
    q.SetupboardClick();
    // In play a corner press would turn nothing over here, so a disc on (1,1) shows both that the
    // mode is on again and that black is still chosen.
    press(1, 1);
    EXPECT_EQ(s.board[cellIndex(1, 1)], kPlayer);
}

// Hand-over ---------------------------------------------------------------------

TEST_F(Setup, WhiteWhileTheComputerPlaysWhiteStoresThePositionAndStartsTheComputer) {
    put(kPlayer, 3, 4); // an extra disc: five discs, move 1
    ASSERT_EQ(s.movenum, 1);
    const Board edited = s.board;
    q.whiteClick();
    EXPECT_EQ(s.setupmode, 0);
    EXPECT_FALSE(win.isChecked(Control::Setupboard));
    for (Control c : kSetupControls) EXPECT_FALSE(win.isVisible(c)) << controlName(c);
    EXPECT_EQ(s.hcolor, 1);
    EXPECT_EQ(s.histboard[2], edited); // the hand-over's own move number
    EXPECT_EQ(s.movenum, 3);           // and the computer's disc
    EXPECT_EQ(s.histlen, 3);
    EXPECT_EQ(s.hdiscs + s.pdiscs, 6);
    expectScreenShowsBoard(kMarkers);
}

// The board stores owners, 1 for the computer and 2 for the player, not colours. Giving the
// computer the other colour therefore swaps the values with 3 - c, and the counts trade places: 3
// and 2 before become 2 and 3 in the snapshot.
TEST_F(Setup, BlackWhileTheComputerPlaysWhiteTurnsEveryDiscOver) {
    put(kComputer, 1, 1);
    const Board edited = s.board;
    const int h = s.hdiscs, p = s.pdiscs;
    q.blackClick();
    EXPECT_EQ(s.hcolor, 2);
    EXPECT_EQ(s.pcolor, 1);
    Board swapped = edited;
    for (int& c : swapped)
        if (c == kComputer || c == kPlayer) c = 3 - c;
    EXPECT_EQ(s.histboard[2], swapped);
    EXPECT_EQ(s.histdiscs[2][0], p);
    EXPECT_EQ(s.histdiscs[2][1], h);
    // The colours on the screen stay; only the owners changed.
    expectScreenShowsBoard(kMarkers);
    EXPECT_EQ(win.at(1, 1), 1);
}

TEST_F(Setup, WhiteAfterSwitchColorsGivesTheComputerWhiteAgain) {
    // SetUp left the mode on; this leaves it, so that the colours are switched in ordinary play.
    q.SetupboardClick();
    q.chmove(); // computer dark, movenum 1
    ASSERT_EQ(s.hcolor, 2);
    q.SetupboardClick();
    const int h = s.hdiscs, p = s.pdiscs;
    const int move = s.movenum;
    q.whiteClick();
    EXPECT_EQ(s.hcolor, 1);
    EXPECT_EQ(s.pcolor, 2);
    // The computer was dark, so choosing white swaps the owners and the snapshot holds the counts
    // crossed over.
    EXPECT_EQ(s.histdiscs[move + 1][0], p);
    EXPECT_EQ(s.histdiscs[move + 1][1], h);
    // The computer has moved since the snapshot, so the live counts are compared with the board
    // and not with h and p.
    EXPECT_EQ(s.hdiscs, countOnBoard(kComputer));
    EXPECT_EQ(s.pdiscs, countOnBoard(kPlayer));
    expectScreenShowsBoard(kMarkers);
}

TEST_F(Setup, HandOverResetsTheWeightsBeforeTheSnapshot) {
    // Late in a game the weights are cleared; the hand-over starts afresh.
    for (int i = 0; i < 100; ++i) s.weights[i] = 0;
    q.whiteClick();
    // movenum was 0, so the snapshot is entry 1. Nonzero weights there prove that the reset came
    // before the copy; in the other order the zeros would have been stored.
    EXPECT_EQ(s.histweights[1][cellIndex(1, 1)], 30);
    EXPECT_EQ(s.histweights[1][cellIndex(2, 2)], -10);
    EXPECT_EQ(s.histweights[1][cellIndex(2, 1)], -1);
}

TEST_F(Setup, HandOverClearsStalePassFlags) {
    // Both flags left over from a finished game would end this one at once.
    s.hpass = 1;
    s.ppass = 1;
    q.whiteClick();
    // Entry 1 is the hand-over and 2 the computer's disc, so the game really went on.
    EXPECT_EQ(s.movenum, 2);
    EXPECT_EQ(win.textOf(Control::lblover), "");
    EXPECT_EQ(s.hpass, 0);
}

// The hand-over keeps movenum + 1 + empties within the record: the snapshot
// and one entry per disc still to come.
struct ClampCase {
    const char* what;
    int discs;    // discs on the board, placed from (1,1) down the columns
    int movenum;  // movenum before the hand-over
    int recorded; // entry the hand-over's snapshot lands in
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.what;
}

// The record ends at entry 61, so movenum may be at most 60 minus the empty cells, which is discs
// minus four. It may not be below -1, so that the snapshot lands in entry 0 or later. With 10
// discs the upper bound is 6: a movenum of 7 or 50 becomes 6 and the snapshot goes to entry 7.
class HandOverClamp : public Setup, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(HandOverClamp, KeepsEveryLaterSnapshotInsideTheRecord) {
    const ClampCase& c = GetParam();
    // Alternate owners so both sides have discs; this fixes counts and board.
    clearAll();
    for (int i = 0; i < c.discs; ++i) {
        const int x = 1 + i / 8, y = 1 + i % 8;
        // The first disc and every third one after it are the player's, so (1,1) is the player's
        // whenever there is a disc. Ten discs give four to the player and six to the computer.
        s.board[cellIndex(x, y)] = (i % 3 == 0) ? kPlayer : kComputer;
    }
    // The cells were written directly, not pressed, so the counts and movenum still describe the
    // cleared board and must be set by hand.
    s.hdiscs = countOnBoard(kComputer);
    s.pdiscs = countOnBoard(kPlayer);
    s.movenum = c.movenum;
    q.whiteClick();
    EXPECT_EQ(s.histboard[c.recorded][cellIndex(1, 1)], c.discs > 0 ? kPlayer : kEmpty);
    EXPECT_EQ(s.histdiscs[c.recorded][0] + s.histdiscs[c.recorded][1], c.discs);
    EXPECT_GE(s.histlen, c.recorded);
    EXPECT_LE(s.histlen, 61);
    // With fewer than three discs no movenum fits; the turn and the player's
    // move refuse to go past the record instead.
    if (c.discs >= 3) {
        // A disc adds one to movenum and fills one empty cell, so this sum stays the same as play
        // goes on. With two discs it is already 0 + 62 after the snapshot, which is too much.
        EXPECT_LE(s.movenum + (64 - s.hdiscs - s.pdiscs), 61);
    }
}

INSTANTIATE_TEST_SUITE_P(Boundaries, HandOverClamp,
                         ::testing::Values(ClampCase{"ordinary, unchanged", 10, 3, 4},
                                           ClampCase{"at the upper bound, unchanged", 10, 6, 7},
                                           ClampCase{"one above the upper bound", 10, 7, 7},
                                           ClampCase{"far above", 10, 50, 7},
                                           ClampCase{"full board after two hand-overs", 64, 61, 61},
                                           ClampCase{"full board at the bound", 64, 60, 61},
                                           ClampCase{"one empty cell at 61", 63, 61, 60},
                                           ClampCase{"three discs, at the lower bound", 3, -1, 0},
                                           ClampCase{"three discs, below it", 3, -5, 0},
                                           ClampCase{"two discs: lower bound wins", 2, -2, 0},
                                           ClampCase{"two discs, high movenum", 2, 40, 0},
                                           ClampCase{"empty board", 0, -4, 0}));

// A hand-over uses up a move number without adding a disc. After the first one movenum is 2 with
// five discs, one above the bound of 1.
TEST_F(Setup, ASecondHandOverInOneGameIsClampedByOne) {
    q.whiteClick(); // move 0 -> entry 1, the computer's disc -> 2
    ASSERT_EQ(s.movenum, 2);
    ASSERT_EQ(s.hdiscs + s.pdiscs, 5);
    q.SetupboardClick();
    q.whiteClick(); // 2 > 60 - 59: the snapshot goes to entry 2 again
    EXPECT_EQ(s.histdiscs[2][0] + s.histdiscs[2][1], 5);
    EXPECT_EQ(s.movenum, 3);
    EXPECT_EQ(s.hdiscs + s.pdiscs, 6);
}

TEST_F(Setup, AFullBoardHandedOverEndsTheGameWithTheResult) {
    clearAll();
    q.putblackClick();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) press(x, y);
    ASSERT_EQ(s.pdiscs, 64);
    // Clearing gives -4 and 64 placed discs bring it to 60, the upper bound for a full board.
    ASSERT_EQ(s.movenum, 60);
    q.blackClick(); // turns everything over to the computer
    EXPECT_EQ(s.hdiscs, 64);
    // The snapshot takes the last entry, and with no empty cell the computer adds no move.
    EXPECT_EQ(s.movenum, 61);
    EXPECT_EQ(win.textOf(Control::lblover), "quorb wins ");
}

TEST_F(Setup, APressAtANegativeMoveNumberAfterLeavingTheModeIsSafe) {
    press(4, 4);
    press(5, 5);
    press(5, 4);
    // Only the player's disc on (4,5) is left, so the presses below have nothing to turn over.
    ASSERT_EQ(s.movenum, -3);
    q.SetupboardClick();
    const Board board = s.board;
    press(3, 5);
    press(6, 4);
    EXPECT_EQ(s.board, board);
    q.forward();
    q.takeback();
    q.startpositionClick();
    q.chmove(); // the computer's turn below the record does nothing
    EXPECT_EQ(s.histlen, 0);
    EXPECT_EQ(s.hdiscs, countOnBoard(kComputer));
    EXPECT_EQ(s.pdiscs, countOnBoard(kPlayer));
}

TEST_F(Setup, SwitchColorsOnAnEditedBoardKeepsTheCountsTrue) {
    // The computer's count is now 1. Since the swap puts a disc back, counts carried over from
    // before it would no longer match the board.
    press(4, 4); // movenum -1; the swap refills (4,4)
    ASSERT_EQ(s.movenum, -1);
    q.SetupboardClick();
    q.chmove();
    EXPECT_EQ(s.hdiscs, countOnBoard(kComputer));
    EXPECT_EQ(s.pdiscs, countOnBoard(kPlayer));
    EXPECT_EQ(s.histlen, 0);
}

TEST_F(Setup, ForwardFromFarBelowTheRecordDoesNothing) {
    q.SetupboardClick();
    // A legal move: the computer's disc on (4,4) lies between this cell and the player's on (4,5).
    press(4, 3); // a move and the answer: histlen 2
    ASSERT_EQ(s.histlen, 2);
    q.SetupboardClick();
    clearAll(); // six discs removed: movenum -4
    ASSERT_EQ(s.movenum, -4);
    const Board board = s.board;
    // Editing leaves histlen at 2, so there are entries ahead, but one step from -4 would still be
    // below the first of them.
    q.forward();
    EXPECT_EQ(s.movenum, -4);
    EXPECT_EQ(s.board, board);
    q.endpositionClick(); // jumps straight to the last entry
    EXPECT_EQ(s.movenum, 2);
}

} // namespace
} // namespace quorb::test
