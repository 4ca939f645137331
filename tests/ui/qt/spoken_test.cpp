// What the game says without being asked (the status line a screen reader
// speaks), and the keys that make a game playable without a mouse: PASS from
// anywhere, the menu bar's entries, the Game menu's dividers and the setup
// pieces.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <string>

#include "fixture.h"
#include "game/notation.h"
#include "ui/qt/boardaccessible.h"
#include "ui/qt/boardcursor.h"
#include "ui/qt/narrator.h"
#include "ui/qt/statusline.h"
#include "ui/qt/unit1.h"

namespace quorb::test {
namespace {

// The player (dark) to move: c1 flips b1, the computer answers c3 over b3,
// and then neither side can move; h8 makes the player the winner, 4 to 3.
const std::string kEnding =
    "XO------" + std::string(8, '-') + "OX------" + std::string(32, '-') + "-------X" + " X";

class SpokenTest : public WindowTest {
  protected:
    BoardCursor* board() const { return form->findChild<BoardCursor*>(); }
    // What the game said last, once the handlers have run.
    std::string said() {
        form->narrator()->flush();
        return form->narrator()->statusLine()->message().toStdString();
    }
    // A key to the open drop-down, or else to the focus.
    void menuKey(int k) {
        QWidget* to = QApplication::activePopupWidget();
        QTest::keyClick(to ? to : QApplication::focusWidget(), static_cast<Qt::Key>(k));
    }
    void tabToBoard() {
        for (int i = 0; i < 12 && QApplication::focusWidget() != board(); ++i) key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), board());
    }
};

TEST_F(SpokenTest, TheReplyAPassDueAndTheResultAreSaid) {
    TForm1& w = open();
    ASSERT_TRUE(w.controller().pastegame(kEnding));
    said();
    tabToBoard();
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    EXPECT_EQ(said(), "The computer played c3 and flipped b3. "
                      "You have no legal move: press Ctrl+P to pass.");
    // Space where the press cannot play says why.
    key(Qt::Key_Space);
    EXPECT_EQ(said(), "You have no legal move: press Ctrl+P to pass.");
    // PASS by its key, with the focus away from the board and the button.
    w.Back->setFocus();
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(said(), "You win 4 to 3.");
    EXPECT_EQ(w.lblover->accessibleName(), "you win");
    // Pressing it again repeats the outcome.
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(said(), "You win 4 to 3.");
}

TEST_F(SpokenTest, CtrlPDoesNothingWhileYouHaveAMove) {
    TForm1& w = open();
    const Board board = st().board;
    said();
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(st().board, board);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(w.passKey().toString(QKeySequence::PortableText), "Ctrl+P");
}

TEST_F(SpokenTest, CommandsSayWhatTheyDid) {
    TForm1& w = open();
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(said(), "New game. You play dark.");
    key(Qt::Key_Delete);
    EXPECT_EQ(said(), "This is the first position. Your move.");
    playFirstLegal();
    playFirstLegal();
    ASSERT_EQ(st().movenum, 4);
    said();
    key(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(said(), "Hint: " + cellname(cellIndex(st().hintx, st().hinty)) + ".");
    key(Qt::Key_Insert);
    EXPECT_EQ(said(), "This is the last position. Your move.");
    key(Qt::Key_Delete);
    EXPECT_EQ(said(), "Back to move 3. The computer's move.");
    key(Qt::Key_Insert);
    EXPECT_EQ(said(), "Forward to move 4. Your move.");
    w.startposition->click();
    EXPECT_EQ(said(), "Back to move 1. The computer's move.");
    w.endposition->click();
    EXPECT_EQ(said(), "Forward to move 4. Your move.");
}

TEST_F(SpokenTest, TheComputersTurnNamesEveryDiscItTurned) {
    const Quorb::TurnNote played{1, cellIndex(3, 5), false};
    EXPECT_EQ(turnNews(played, {cellIndex(4, 5)}), "The computer played c5 and flipped d5.");
    EXPECT_EQ(turnNews(played, {cellIndex(4, 5), cellIndex(4, 4), cellIndex(5, 5)}),
              "The computer played c5 and flipped d5, d4, e5.");
    EXPECT_EQ(turnNews({2, 0, true}, {}), "The computer passed.");
    EXPECT_EQ(turnNews({3, 0, false}, {}), "");

    struct Counts {
        int computer, player;
        const char* said;
    } const results[] = {{24, 40, "You win 40 to 24."},
                         {40, 24, "The computer wins 40 to 24."},
                         {32, 32, "A draw, 32 to 32."}};
    GameState s;
    for (const Counts& c : results) {
        s.hdiscs = c.computer;
        s.pdiscs = c.player;
        EXPECT_EQ(resultNews(s), c.said);
    }
}

TEST_F(SpokenTest, EveryMenuEntryOpensByKeysAboutIncluded) {
    TForm1& w = open();
    int shown = 0;
    const auto closeWhenShown = [&] {
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(AboutBox->isVisible());
            ++shown;
            QTest::keyClick(AboutBox, Qt::Key_Return);
        });
    };
    key(Qt::Key_F10);
    ASSERT_EQ(QApplication::activePopupWidget(), w.Game);
    menuKey(Qt::Key_Right);
    ASSERT_EQ(QApplication::activePopupWidget(), w.Level1);
    EXPECT_EQ(w.Level1->activeAction(), nullptr);
    menuKey(Qt::Key_Right);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(w.MainMenu1->activeAction(), w.About1);
    // Left and Right go round the bar from the bare entry too.
    menuKey(Qt::Key_Right);
    ASSERT_EQ(QApplication::activePopupWidget(), w.Game);
    menuKey(Qt::Key_Left);
    EXPECT_EQ(w.MainMenu1->activeAction(), w.About1);
    menuKey(Qt::Key_Return);
    // The entry runs from the event loop, the box's own loop then runs it.
    closeWhenShown();
    QTRY_COMPARE(shown, 1);
    EXPECT_EQ(w.MainMenu1->activeAction(), nullptr);
}

TEST_F(SpokenTest, DividersAreSeparatorsThatLookAsBefore) {
    TForm1& w = open();
    for (QAction* divider : {w.N1, w.N2}) {
        EXPECT_TRUE(divider->isSeparator());
        EXPECT_EQ(divider->text(), "______________");
    }
    // The keys pass them by: New game, Switch colors, then Take back.
    key(Qt::Key_F10);
    ASSERT_EQ(QApplication::activePopupWidget(), w.Game);
    for (int i = 0; i < 3; ++i) menuKey(Qt::Key_Down);
    EXPECT_EQ(w.Game->activeAction(), w.tback);
    menuKey(Qt::Key_Escape);
    menuKey(Qt::Key_Escape);

    // Drawn as the plain items they were: a menu of plain items with the same
    // captions, keys and marks looks the same.
    QMenu plain;
    plain.setStyle(w.Game->style());
    plain.setFont(w.Game->font());
    for (QAction* a : w.Game->actions()) {
        QAction* copy = plain.addAction(a->text());
        copy->setShortcut(a->shortcut());
        copy->setCheckable(a->isCheckable());
        copy->setChecked(a->isChecked());
        copy->setEnabled(a->isEnabled());
    }
    plain.adjustSize();
    w.Game->adjustSize();
    ASSERT_EQ(w.Game->size(), plain.size()) << w.Game->width() << "x" << w.Game->height() << " "
                                            << plain.width() << "x" << plain.height();
    EXPECT_EQ(w.Game->grab().toImage(), plain.grab().toImage());
}

TEST_F(SpokenTest, SetupPiecesAndHandOverTakeTheFocusFromTheKeyboard) {
    TForm1& w = open();
    w.Setupboard->trigger();
    tabToBoard();
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.putwhite);
    key(Qt::Key_Space);
    EXPECT_EQ(st().setuppiece, kComputer);
    EXPECT_EQ(said(), w.putwhite->accessibleDescription().toStdString());
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_EQ(st().setuppiece, kPlayer);
    said();
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_EQ(st().setuppiece, kEmpty);
    EXPECT_EQ(said(), w.putnothing->accessibleDescription().toStdString());
    // A click chooses without taking the focus.
    w.Back->setFocus();
    QTest::mouseClick(w.putblack, Qt::LeftButton);
    EXPECT_EQ(st().setuppiece, kPlayer);
    EXPECT_EQ(QApplication::focusWidget(), w.Back);
    // The hand-over buttons are in the chain; "White m" hands over.
    for (int i = 0; i < 12 && QApplication::focusWidget() != w.white; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.white);
    said();
    key(Qt::Key_Space);
    EXPECT_EQ(st().setupmode, 0);
    EXPECT_TRUE(said().starts_with("The computer played ")) << said();
}

} // namespace
} // namespace quorb::test
