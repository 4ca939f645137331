// Playing with the keyboard alone: the board in the tab chain, its cursor
// and focus frame, Space and Enter as a press, and every shortcut still at
// work while the board has the focus.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "fixture.h"
#include "ui/qt/boardcursor.h"

namespace quorb::test {
namespace {

class KeyboardTest : public WindowTest {
  protected:
    BoardCursor* board() const { return form->findChild<BoardCursor*>(); }

    // Tabs from the take-back button until the board has the focus.
    void tabToBoard() {
        for (int i = 0; i < 10 && QApplication::focusWidget() != board(); ++i) key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), board());
    }
    // Moves the cursor from wherever it is to (x, y) with arrow keys.
    void cursorTo(int x, int y) {
        while (board()->cursorX() < x) key(Qt::Key_Right);
        while (board()->cursorX() > x) key(Qt::Key_Left);
        while (board()->cursorY() < y) key(Qt::Key_Down);
        while (board()->cursorY() > y) key(Qt::Key_Up);
    }
    QPoint cursor() const { return {board()->cursorX(), board()->cursorY()}; }
};

TEST_F(KeyboardTest, TheBoardComesLastInTheTabChain) {
    TForm1& w = open();
    ASSERT_EQ(QApplication::focusWidget(), w.Back);
    std::vector<QWidget*> chain{QApplication::focusWidget()};
    for (int i = 0; i < 5; ++i) {
        key(Qt::Key_Tab);
        chain.push_back(QApplication::focusWidget());
    }
    // "?" is disabled at the start; the board follows ">|" and Back follows
    // the board again.
    EXPECT_EQ(chain, (std::vector<QWidget*>{w.Back, w.mforw, w.startposition, w.endposition,
                                            board(), w.Back}));
    key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), board());
}

struct CursorKeys {
    const char* what;
    std::vector<Qt::Key> keys;
    QPoint at;
};

const CursorKeys kCursorKeys[] = {
    {"first focus", {}, {1, 1}},
    {"left and up stop at the top-left edges", {Qt::Key_Left, Qt::Key_Up}, {1, 1}},
    {"right and down",
     {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down},
     {4, 3}},
    {"End", {Qt::Key_End}, {8, 3}},
    {"right stops at the right edge", {Qt::Key_Right}, {8, 3}},
    {"Home", {Qt::Key_Home}, {1, 3}},
    {"down stops at the bottom edge", std::vector<Qt::Key>(9, Qt::Key_Down), {1, 8}},
    {"End on the last row", {Qt::Key_End, Qt::Key_Up}, {8, 7}},
};

TEST_F(KeyboardTest, ArrowsHomeAndEndMoveTheCursorAndStopAtTheEdges) {
    open();
    tabToBoard();
    for (const CursorKeys& c : kCursorKeys) {
        SCOPED_TRACE(c.what);
        for (Qt::Key k : c.keys) key(k);
        EXPECT_EQ(cursor(), c.at);
    }
    // Away and back: the cursor stays where it was left.
    key(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), board());
    tabToBoard();
    EXPECT_EQ(cursor(), QPoint(8, 7));
}

// The state a press leaves, to compare a key with a press.
struct Outcome {
    Board board;
    int movenum, hdiscs, pdiscs;
    bool operator==(const Outcome&) const = default;
};

enum class Setting { opening, setupDark, setupEmpty };

struct PressCase {
    const char* what;
    Setting setting;
    QPoint cell;
    bool changes;
};

const PressCase kPressCases[] = {
    {"legal cell", Setting::opening, {4, 3}, true},
    {"empty cell that flips nothing", Setting::opening, {1, 1}, false},
    {"occupied cell", Setting::opening, {4, 4}, false},
    {"setup: a dark disc on an empty cell", Setting::setupDark, {1, 1}, true},
    {"setup: a dark disc on a light one", Setting::setupDark, {4, 4}, true},
    {"setup: emptying a disc", Setting::setupEmpty, {5, 4}, true},
};

class KeyPressTest : public KeyboardTest, public testing::WithParamInterface<Qt::Key> {
  protected:
    Outcome play(const PressCase& c, bool byKey) {
        TForm1& w = open();
        if (c.setting != Setting::opening) {
            w.Setupboard->trigger();
            QTest::mouseClick(c.setting == Setting::setupDark ? w.putblack : w.putnothing,
                              Qt::LeftButton);
        }
        if (byKey) {
            tabToBoard();
            cursorTo(c.cell.x(), c.cell.y());
            key(GetParam());
        } else {
            pressCell(c.cell.x(), c.cell.y());
        }
        const Outcome out{st().board, st().movenum, st().hdiscs, st().pdiscs};
        form.reset();
        return out;
    }
};

TEST_P(KeyPressTest, SpaceAndEnterDoWhatAPressOnTheCursorCellDoes) {
    for (const PressCase& c : kPressCases) {
        SCOPED_TRACE(c.what);
        const Outcome before = [&] {
            open();
            const Outcome o{st().board, st().movenum, st().hdiscs, st().pdiscs};
            form.reset();
            return o;
        }();
        const Outcome pressed = play(c, false);
        const Outcome keyed = play(c, true);
        EXPECT_EQ(keyed, pressed);
        EXPECT_EQ(!(keyed == before), c.changes);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyPressTest,
                         testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter));

TEST_F(KeyboardTest, NoKeyPlaysWhileThePositionIsTheComputers) {
    open();
    playFirstLegal();
    playFirstLegal();
    key(Qt::Key_Delete); // back to a position the computer is to play
    ASSERT_EQ(st().ptomove[st().movenum], 0);
    tabToBoard();
    const Board board = st().board;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            cursorTo(x, y);
            key(Qt::Key_Space);
        }
    }
    EXPECT_EQ(st().board, board);
}

TEST_F(KeyboardTest, AHeldKeyPlaysOnce) {
    open();
    tabToBoard();
    cursorTo(4, 3);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(board(), &repeat);
    EXPECT_EQ(st().movenum, 0);
    key(Qt::Key_Space);
    EXPECT_EQ(st().movenum, 2);
}

TEST_F(KeyboardTest, ShortcutsKeepTheirMeaningOnTheBoard) {
    TForm1& w = open();
    tabToBoard();
    cursorTo(4, 3);
    key(Qt::Key_Space);
    playFirstLegal();
    ASSERT_EQ(st().movenum, 4);
    ASSERT_EQ(QApplication::focusWidget(), board());
    key(Qt::Key_Delete);
    EXPECT_EQ(st().movenum, 3);
    key(Qt::Key_Insert);
    EXPECT_EQ(st().movenum, 4);
    key(Qt::Key_F2);
    EXPECT_EQ(st().level, 5);
    key(Qt::Key_F1);
    EXPECT_EQ(st().level, 4);
    key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(st().showlegal, 0);
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(st().movenum, 0);
    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(w.Invertdiscs1->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), board());
}

TEST_F(KeyboardTest, F10OpensTheMenuBar) {
    // A fresh window each time: the offscreen platform gives the focus back
    // late after a menu closes.
    for (bool onBoard : {false, true}) {
        SCOPED_TRACE(onBoard ? "on the board" : "on a button");
        TForm1& w = open();
        if (onBoard) tabToBoard();
        key(Qt::Key_F10);
        EXPECT_EQ(QApplication::activePopupWidget(), w.Game);
        EXPECT_EQ(w.MainMenu1->activeAction(), w.Game->menuAction());
        QTest::keyClick(w.Game, Qt::Key_Escape);
        form.reset();
    }
}

// ---- The focus frame --------------------------------------------------------

// Pixels of the cell at (x, y) of the shown screen that differ from `picture`.
int differing(const QImage& cell, const QImage& picture, const QRect& within) {
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            n += cell.pixel(x, y) != picture.pixel(x, y);
    return n;
}

TEST_F(KeyboardTest, TheFrameShowsOverTheCursorCellOnlyWhileTheBoardHasTheFocus) {
    open();
    key(Qt::Key_N, Qt::ControlModifier); // legal-move markers on screen
    settle();
    const QImage before = shown();
    ASSERT_EQ(shownPicture(before, 4, 3), 3);

    tabToBoard();
    settle();
    QImage screen = shown();
    const QImage cell = shownCell(screen, 1, 1);
    // A ring inside the cell's grid lines changes, all of it; the cell's
    // middle and everything else on the board stay.
    const QRect ring(1, 1, 47, 47);
    EXPECT_EQ(differing(cell, picture(0), ring) -
                  differing(cell, picture(0), ring.adjusted(3, 3, -3, -3)),
              47 * 47 - 41 * 41);
    EXPECT_EQ(differing(cell, picture(0), ring.adjusted(3, 3, -3, -3)), 0);
    EXPECT_EQ(differing(cell, picture(0), QRect(0, 0, 49, 1)), 0);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (x == 1 && y == 1) continue;
            EXPECT_EQ(shownCell(screen, x, y), shownCell(before, x, y)) << x << "," << y;
        }
    }

    // Over a marker and away again: the marker stays.
    cursorTo(4, 3);
    settle();
    screen = shown();
    EXPECT_EQ(differing(shownCell(screen, 4, 3), picture(3), ring.adjusted(3, 3, -3, -3)), 0);
    EXPECT_EQ(shownCell(screen, 1, 1), picture(0));
    key(Qt::Key_Down);
    settle();
    EXPECT_EQ(shownPicture(shown(), 4, 3), 3);

    // Focus elsewhere: exactly what a mouse user sees.
    cursorTo(4, 3);
    key(Qt::Key_Tab);
    settle();
    EXPECT_EQ(shown(), before);
}

TEST_F(KeyboardTest, APressNeverGivesTheBoardTheFocus) {
    TForm1& w = open();
    pressCell(4, 3);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), w.Back);
    const QImage screen = shown();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            EXPECT_GE(shownPicture(screen, x, y), 0) << x << "," << y;
        }
    }
}

} // namespace
} // namespace quorb::test
