/*
 * Plays short games through the fixture and then steps through the record with the navigation
 * commands. Each move stores board, disc counts and weights under the next movenum, and histlen
 * marks the last entry of the current line. Navigation moves movenum and restores that entry but
 * leaves histlen alone, while a new move made after stepping back cuts the line there. Some tests
 * set movenum, histlen or entries by hand to reach positions that ordinary play would take long to
 * produce.
 */
#include "game_fixture.h"

namespace quorb {
namespace {

using test::GameFixture;

class Record : public GameFixture {
  protected:
    // Player, computer, player: three discs placed, the computer to move.
    void playThree() {
        // Each move flips (4,4): the player from (4,3), the computer from (3,3), then the player
        // from (3,4). The order matters, as each move is legal only because of the flip before it.
        ASSERT_TRUE(play(4, 3));
        reply(3, 3);
        ASSERT_TRUE(play(3, 4));
        ASSERT_EQ(s.movenum, 3);
    }
};

TEST_F(Record, SnapshotStoresCountsBoardAndWeights) {
    ASSERT_TRUE(play(4, 3));
    EXPECT_EQ(s.movenum, 1);
    EXPECT_EQ(s.histlen, 1);
    // Index 0 holds the computer's count and index 1 the player's.
    EXPECT_EQ(s.histdiscs[1][0], 1);
    EXPECT_EQ(s.histdiscs[1][1], 4);
    EXPECT_EQ(s.histboard[1], s.board);
    EXPECT_EQ(s.histweights[1], s.weights);
}

TEST_F(Record, NavigationConditions) {
    struct Case {
        const char* what;
        void (Game::*command)();
        int start, histlen, expected;
    };
    // Taking back stops at entry 2, while |< goes from 3 straight to 1 yet also stays put at 2.
    // Forward and >| stop at histlen, so both do nothing after a new game, where it is 0.
    const Case cases[] = {
        {"take back at 2", &Game::takeback, 2, 3, 2},
        {"take back at 3", &Game::takeback, 3, 3, 2},
        {"|< at 2", &Game::startpositionClick, 2, 3, 2},
        {"|< at 3", &Game::startpositionClick, 3, 3, 1},
        {"forward at histlen", &Game::forward, 3, 3, 3},
        {"forward below histlen", &Game::forward, 1, 3, 2},
        {">| at histlen", &Game::endpositionClick, 3, 3, 3},
        {">| below histlen", &Game::endpositionClick, 1, 3, 3},
        {"forward after new game", &Game::forward, 0, 0, 0},
        {">| after new game", &Game::endpositionClick, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.movenum = c.start;
        s.histlen = c.histlen;
        // Gives every entry a command may land on a real position, since movenum and histlen were
        // set without playing.
        for (int m = 1; m <= 3; ++m) {
            s.histboard[m] = s.board;
            s.histdiscs[m][0] = s.histdiscs[m][1] = 2;
        }
        (game.*c.command)();
        EXPECT_EQ(s.movenum, c.expected);
        EXPECT_EQ(s.histlen, c.histlen);
    }
}

TEST_F(Record, TakeBackThenAnotherMoveCutsTheOldLine) {
    playThree();
    replyAny();
    const Board fourth = s.board;
    game.takeback();
    game.takeback();
    EXPECT_EQ(s.movenum, 2);
    // Stepping back keeps the later entries, which is what lets the two forward calls below return
    // to move 4.
    EXPECT_EQ(s.histlen, 4);
    game.forward();
    game.forward();
    EXPECT_EQ(s.board, fourth);
    game.takeback();
    game.takeback();
    ASSERT_EQ(s.ptomove[2], 1);
    const int third = cellIndex(3, 4);
    int other = 0;
    for (int x = 1; x <= 8 && !other; ++x)
        for (int y = 1; y <= 8 && !other; ++y) {
            const int c = cellIndex(x, y);
            // The comma expression sets scancell before pscan reads it. A blocked of 8 means no
            // direction flips anything, so the cell is not legal.
            if (c != third && s.board[c] == kEmpty && (s.scancell = c, pscan(s), s.blocked != 8))
                other = c;
        }
    ASSERT_NE(other, 0);
    // A cell number is ten times x plus y, so 56 splits into x 5 and y 6.
    ASSERT_TRUE(play(other / 10, other % 10)); // a different continuation
    // The new move is stored as entry 3 and becomes the end of the line; the old entry 4 can no
    // longer be reached.
    EXPECT_EQ(s.histlen, 3);
    const Board now = s.board;
    // With movenum equal to histlen, neither command may bring back the old fourth move.
    game.forward();
    game.endpositionClick();
    EXPECT_EQ(s.movenum, 3);
    EXPECT_EQ(s.board, now);
}

TEST_F(Record, TakeBackClearsResultAndHintForwardKeepsThem) {
    playThree();
    replyAny();
    // Set by hand because this game is not over; the test only needs some text for takeback to
    // blank.
    win.setText(Control::lblover, "you win    ");
    game.takeback();
    EXPECT_EQ(win.textOf(Control::lblover), "            ");
    EXPECT_EQ(s.hintoff, 1);
    EXPECT_FALSE(win.isEnabled(Control::Hint1));
    EXPECT_FALSE(win.isEnabled(Control::Hintb));
    // Goes from entry 3 to 4, and must neither bring the result text back nor turn the hint on
    // again.
    game.endpositionClick();
    EXPECT_EQ(win.textOf(Control::lblover), "            ");
    EXPECT_EQ(s.hintoff, 1);
    EXPECT_FALSE(win.isEnabled(Control::Hintb));
}

TEST_F(Record, RestorePaintsBoardAndMarkersOnlyWhereThePlayerMoves) {
    playThree();
    replyAny(); // movenum 4, player to move
    ASSERT_EQ(s.ptomove[4], 1);
    // Each pass starts and ends at entry 4, so the second one repeats the same steps with the
    // markers switched off.
    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        s.showlegal = show;
        game.takeback(); // entry 3: the computer was to move there
        EXPECT_EQ(win.countOnScreen(3), 0);
        EXPECT_EQ(win.textOf(Control::lblhdisc), std::to_string(s.histdiscs[3][0]));
        EXPECT_EQ(win.textOf(Control::lblpdisc), std::to_string(s.histdiscs[3][1]));
        game.forward(); // entry 4: the player's
        // Works the legal cells out again from the restored board, so the expected marker count
        // does not depend on what was painted.
        rebuildlegalmap(s);
        int legal = 0;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) legal += s.legalmap[x][y];
        EXPECT_EQ(win.countOnScreen(3), show ? legal : 0);
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (s.legalmap[x][y] == 0) {
                    const int v = s.board[cellIndex(x, y)];
                    EXPECT_EQ(win.at(x, y), v == 0 ? 0 : v == 1 ? s.hcolor : s.pcolor);
                }
    }
}

TEST_F(Record, RestoreShowsPassWhenThePlayerCannotMove) {
    // Entry 3: a position in which the player has no move.
    s.movenum = 4;
    s.histlen = 4;
    // The only empty cell is (8,8). The player's one disc at (8,7) touches it directly, and the
    // runs to the left and up-left hold computer discs right to the border, so nothing can be
    // flipped.
    setboard(s, {"11111111", "11111111", "11111111", "11111111", "11111111", "11111111", "11111112",
                 "11111110"});
    s.histboard[3] = s.board;
    s.histdiscs[3][0] = s.hdiscs;
    s.histdiscs[3][1] = s.pdiscs;
    // Hidden first, so that its being visible afterwards must come from takeback.
    win.setVisible(Control::btnpass, false);
    game.takeback();
    EXPECT_EQ(s.ppass, 1);
    EXPECT_TRUE(win.isVisible(Control::btnpass));
    game.forward(); // entry 4 was never written: an empty board with its frame
    EXPECT_EQ(s.ppass, 1);
    EXPECT_EQ(s.hdiscs, 0);
    EXPECT_EQ(s.board[0], kBorder);
    EXPECT_EQ(win.countOnScreen(0), 64);
}

TEST_F(Record, SteppingOutsideTheRecordDoesNothing) {
    // Setup mode can push movenum past the record's last entry.
    s.movenum = kLastEntry + 2;
    // What counts is the entry stepped to: from kLastEntry + 2 that would be kLastEntry + 1, which
    // the record does not have.
    s.histlen = kLastEntry;
    const Board before = s.board;
    game.takeback();
    EXPECT_EQ(s.movenum, kLastEntry + 2);
    EXPECT_EQ(s.board, before);
    // Forward from below the record does nothing either.
    s.movenum = -3;
    s.histlen = 5;
    game.forward();
    EXPECT_EQ(s.movenum, -3);
    EXPECT_EQ(s.board, before);
    // One above the last entry steps back onto it.
    s.movenum = kLastEntry + 1;
    game.takeback();
    EXPECT_EQ(s.movenum, kLastEntry);
}

} // namespace
} // namespace quorb
