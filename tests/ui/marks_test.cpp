// What screen readers are told without looking at the screen: the marks on
// the board and the computer's latest turn, read from the game alone.
#include <functional>
#include <gtest/gtest.h>

#include "support/controller_fixture.h"

namespace quorb::test {
namespace {

class Marks : public Controller {
  protected:
    // The marks the game reports match the pictures the window was told to
    // show: the hint exactly where its marker is, a legal move wherever a
    // legal-move marker is and nowhere without a marker (the hint marker
    // may cover a legal cell).
    void expectMarksMatchTheScreen() {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
                const int shown = win.at(x, y);
                EXPECT_EQ(q.game.hintshown(x, y), shown == 4);
                if (shown == 3) {
                    EXPECT_TRUE(q.game.legalshown(x, y));
                } else if (shown != 4) {
                    EXPECT_FALSE(q.game.legalshown(x, y));
                }
            }
        }
    }
    int marked() const {
        int n = 0;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) n += q.game.legalshown(x, y) + q.game.hintshown(x, y);
        return n;
    }
};

struct Step {
    const char* what;
    std::function<void()> act;
};

TEST_F(Marks, LegalAndHintMarksFollowWhatTheBoardShows) {
    start();
    const Step steps[] = {
        {"opening", [] {}},
        {"the player plays d3", [this] { press(4, 3); }},
        {"the hint is asked for", [this] { q.hinton(); }},
        {"the next move", [this] { playFirstLegal(); }},
        {"the hint again", [this] { q.hinton(); }},
        {"show moves off", [this] { q.showmoves(); }},
        {"show moves on", [this] { q.showmoves(); }},
        {"take back and forward",
         [this] {
             q.takeback();
             q.takeback();
             q.forward();
         }},
        {"new game", [this] { q.newgame(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        expectMarksMatchTheScreen();
    }
}

TEST_F(Marks, AWindowRepaintTakesTheHintButNotTheLegalMoves) {
    start();
    press(4, 3);
    q.hinton();
    const int legal = marked() - 1;
    ASSERT_TRUE(q.game.hintshown(s.hintx, s.hinty));
    q.Bupdate();
    EXPECT_FALSE(q.game.hintshown(s.hintx, s.hinty));
    // The markers are gone from the screen, the moves are still there to play.
    EXPECT_EQ(marked(), legal);
    EXPECT_GT(legal, 0);
}

TEST_F(Marks, NoMarksWhereAPressCannotPlay) {
    start();
    ASSERT_GT(marked(), 0);
    q.SetupboardClick();
    EXPECT_EQ(marked(), 0) << "setup mode";
    q.SetupboardClick();
    press(4, 3);
    playFirstLegal();
    q.takeback();
    ASSERT_EQ(s.ptomove[s.movenum], 0);
    q.showmoves();
    q.showmoves();
    // The markers are painted, but the position is the computer's to play.
    EXPECT_FALSE(cellsShowing(3).empty());
    EXPECT_EQ(marked(), 0) << "the computer's turn";
}

TEST_F(Marks, TurnNoteTellsTheComputersCell) {
    start();
    press(4, 3);
    const Quorb::TurnNote& note = q.lastturn();
    EXPECT_EQ(note.turns, 1);
    ASSERT_NE(note.cell, 0);
    EXPECT_FALSE(note.passed);
    // The one disc the computer added to the board.
    EXPECT_EQ(s.board[note.cell], kComputer);
    EXPECT_EQ(s.histboard[s.movenum - 1][note.cell], kEmpty);
}

// A position set up by hand and handed over with "White m": row 1 is the
// player's but for the computer's a1, and the computer also holds b2.
// The computer cannot move; the player can, at a3 over b2.
TEST_F(Marks, TurnNoteTellsAPassAndTheEnd) {
    start();
    q.SetupboardClick();
    for (int c : {44, 55, 45, 54}) put(kEmpty, c / 10, c % 10);
    put(kComputer, 1, 1);
    put(kComputer, 2, 2);
    for (int x = 2; x <= 8; ++x) put(kPlayer, x, 1);
    q.whiteClick();
    EXPECT_EQ(q.lastturn().turns, 1);
    EXPECT_EQ(q.lastturn().cell, 0);
    EXPECT_TRUE(q.lastturn().passed);

    // Nothing of the player's left: the game is over, no pass.
    q.SetupboardClick();
    for (int x = 2; x <= 8; ++x) put(kEmpty, x, 1);
    q.whiteClick();
    EXPECT_EQ(q.lastturn().turns, 2);
    EXPECT_EQ(q.lastturn().cell, 0);
    EXPECT_FALSE(q.lastturn().passed);
    EXPECT_NE(win.textOf(Control::lblover), "");
}

} // namespace
} // namespace quorb::test
