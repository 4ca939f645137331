// The main window as the user meets it: controls, menu, painting, presses
// and shortcuts, read back from the window's own pixels.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <set>

#include "fixture.h"
#include "game/messages.h"

namespace quorb::test {
namespace {

// Reads and closes the message box the next command shows.
void answerMessageBox(QString& text) {
    // Call this before the command that opens the box: a modal box holds that command until it
    // closes, so the zero timer can only fire inside the box's own event loop. The caller's string
    // is held by reference and must live until then. If no message box is active when the timer
    // fires, the string stays as it was and the caller's comparison fails.
    QTimer::singleShot(0, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
}

// One expected button. The name is the Qt object name that findChild looks up, and the geometry is
// relative to the button's parent. Visible and enabled are independent: PASS starts hidden yet
// enabled, while the hint button starts visible yet greyed.
struct ControlCase {
    const char* name;
    QRect geometry;
    const char* caption;
    bool visible;
    bool enabled;
};

// The controls at start-up. Labels are checked apart: their width follows
// their text.
const ControlCase kButtons[] = {
    {"btnpass", {184, 408, 57, 41}, "PASS", false, true},
    {"Back", {40, 416, 33, 25}, "<", true, true},
    {"mforw", {72, 416, 33, 25}, ">", true, true},
    {"Hintb", {136, 416, 33, 25}, "?", true, false},
    {"white", {240, 408, 49, 25}, "White m", false, true},
    {"black", {240, 432, 49, 25}, "Black m", false, true},
    {"startposition", {8, 416, 33, 25}, "|<", true, true},
    {"endposition", {104, 416, 33, 25}, ">|", true, true},
    {"putwhite", {288, 408, 49, 25}, "", false, true},
    {"putblack", {288, 432, 49, 25}, "", false, true},
    {"putnothing", {336, 432, 49, 25}, "", false, true},
};

// One expected label. It has no width field because the test works the width out from the font, so
// the empty lblover must be 0 pixels wide and still count as visible.
struct LabelCase {
    const char* name;
    QPoint at;
    int height;
    const char* text;
};

const LabelCase kLabels[] = {
    {"Label2", {16, 0}, 13, "quorb:"}, {"lblhdisc", {56, 0}, 14, "2"},
    {"Label3", {96, 0}, 13, "you:"},   {"lblpdisc", {128, 0}, 14, "2"},
    {"lblover", {200, 0}, 13, ""},
};

// One expected menu entry. Both name and menu are object names, not captions. An empty key means
// no shortcut, and an entry that is not checkable is expected to be unchecked as well.
struct ItemCase {
    const char* name;
    const char* menu;
    const char* caption;
    const char* key;
    bool checkable;
    bool checked;
    bool enabled;
};

// Captions are compared exactly, so the trailing spaces in some of them matter. The order of the
// rows is not tested, only that the entry belongs to the named menu. Of the level entries one is
// checked at the start, Candidatemaster1.
const ItemCase kItems[] = {
    {"New_game", "Game", "New game", "Ctrl+N", false, false, true},
    {"Change_side", "Game", "Switch colors", "Ctrl+S", false, false, true},
    {"N1", "Game", "______________", "", false, false, true},
    {"tback", "Game", "Take back", "Del", false, false, true},
    {"forw", "Game", "Forward", "Ins", false, false, true},
    {"Showmoves1", "Game", "Show moves", "Ctrl+M", true, true, true},
    {"Invertdiscs1", "Game", "Invert discs", "Ctrl+D", true, false, true},
    {"Hint1", "Game", "Hint", "Ctrl+H", false, false, false},
    {"N2", "Game", "______________", "", false, false, true},
    {"Setupboard", "Game", "Setup Board", "", true, false, true},
    {"Fun11", "Level1", "Fun1 ", "", true, false, true},
    {"Fun21", "Level1", "Fun2", "", true, false, true},
    {"Candidatemaster1", "Level1", "Amateur", "F1", true, true, true},
    {"Master1", "Level1", "Expert", "F2", true, false, true},
    {"Gmaster1", "Level1", "Master", "F3", true, false, true},
    {"Quorb1", "Level1", "Grand Master   ", "F4", true, false, true},
};

TEST_F(WindowTest, StartsWithEveryControlInItsDesignState) {
    TForm1& w = open();
    EXPECT_EQ(w.windowTitle(), "Quorb 5.3");
    EXPECT_EQ(w.client()->size(), QSize(396, 460));
    for (const ControlCase& c : kButtons) {
        SCOPED_TRACE(c.name);
        auto* b = w.client()->findChild<QPushButton*>(c.name);
        // An ASSERT, not an EXPECT: the lines below dereference the pointer, so a missing button
        // has to end the test here.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->geometry(), c.geometry);
        EXPECT_EQ(b->text(), c.caption);
        EXPECT_EQ(b->isVisible(), c.visible);
        EXPECT_EQ(b->isEnabled(), c.enabled);
    }
    for (const LabelCase& c : kLabels) {
        SCOPED_TRACE(c.name);
        auto* l = w.client()->findChild<QLabel*>(c.name);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->pos(), c.at);
        EXPECT_EQ(l->height(), c.height);
        EXPECT_EQ(l->text(), c.text);
        EXPECT_EQ(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
        EXPECT_TRUE(l->isVisible());
    }
    auto* bar = w.client()->findChild<QProgressBar*>("moveprogress");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(8, 448, 57, 9));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
    // EnterPressesTheFocusedButton builds on this: it expects the focus still on Back after two
    // moves.
    EXPECT_EQ(QApplication::focusWidget(), w.Back);
}

TEST_F(WindowTest, MenuHasEveryItemWithItsCaptionKeyAndState) {
    TForm1& w = open();
    for (const ItemCase& c : kItems) {
        SCOPED_TRACE(c.name);
        auto* menu = w.findChild<QMenu*>(c.menu);
        ASSERT_NE(menu, nullptr);
        auto* a = w.findChild<QAction*>(c.name);
        ASSERT_NE(a, nullptr);
        // The action was looked up by name in the whole window, so its place in the right menu
        // needs a check of its own.
        EXPECT_TRUE(menu->actions().contains(a));
        EXPECT_EQ(a->text(), c.caption);
        // NativeText is the spelling meant for display, which depends on the platform: macOS would
        // give symbols where the table has Ctrl+N.
        EXPECT_EQ(a->shortcut().toString(QKeySequence::NativeText), c.key);
        EXPECT_EQ(a->isCheckable(), c.checkable);
        EXPECT_EQ(a->isChecked(), c.checked);
        EXPECT_EQ(a->isEnabled(), c.enabled);
    }
    // Game, Level and a bare About entry, in this order.
    const QList<QAction*> top = w.MainMenu1->actions();
    // Must stop the test on failure, since the three indexes below would otherwise run past the
    // end of the list.
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->menu(), w.Game);
    EXPECT_EQ(top[1]->menu(), w.Level1);
    EXPECT_EQ(top[2], w.About1);
    EXPECT_EQ(w.About1->menu(), nullptr);
    EXPECT_EQ(w.About1->text(), "About");
}

TEST_F(WindowTest, StartsWithTheOpeningAndNoMarkers) {
    open();
    const QImage screen = shown();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            // The picture numbers, as these tests use them: 0 is a plain empty cell, 1 the
            // computer's disc, 2 the player's, 3 the marker of a legal move and 4 the hint marker.
            // This loop compares two helpers with each other; the fixed numbers for the four
            // centre cells below pin down what they must return.
            EXPECT_EQ(shownPicture(screen, x, y), plainPicture(x, y));
        }
    }
    // The computer's light discs, the player's dark ones.
    EXPECT_EQ(shownPicture(screen, 4, 4), 1);
    EXPECT_EQ(shownPicture(screen, 5, 5), 1);
    EXPECT_EQ(shownPicture(screen, 5, 4), 2);
    EXPECT_EQ(shownPicture(screen, 4, 5), 2);
}

TEST_F(WindowTest, NewGameMarksThePlayersFourOpeningMoves) {
    open();
    key(Qt::Key_N, Qt::ControlModifier);
    const QImage screen = shown();
    // Why these four: a move must enclose a computer's disc. From (4,3) the next cell down is
    // (4,4), the computer's, and the one after it is (4,5), the player's, so (4,4) would flip. The
    // other three follow by symmetry.
    const std::set<std::pair<int, int>> legal = {{4, 3}, {3, 4}, {6, 5}, {5, 6}};
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            EXPECT_EQ(shownPicture(screen, x, y), legal.count({x, y}) ? 3 : plainPicture(x, y));
        }
    }
}

// Adds a mouse button as parameter to the window fixture, so the same move is played once with the
// left, once with the right and once with the middle button.
class PressTest : public WindowTest, public testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(PressTest, PressOnALegalCellPlaysItAndTheComputerAnswers) {
    TForm1& w = open();
    const Board before = st().board;
    pressCell(4, 3, GetParam());
    EXPECT_EQ(st().board[cellIndex(4, 3)], kPlayer);
    EXPECT_EQ(st().board[cellIndex(4, 4)], kPlayer); // flipped
    // One new disc of the computer, which flipped one of the player's.
    int placed = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            // Comparing with the board from before the press tells a placed disc from a flipped
            // one: a flipped disc stands on a cell that was not empty.
            if (before[cellIndex(x, y)] == kEmpty && st().board[cellIndex(x, y)] == kComputer) {
                ++placed;
            }
        }
    }
    EXPECT_EQ(placed, 1);
    // From 2 to 2, the player's move adds one disc and flips one, giving the computer 1 and the
    // player 4. The answer adds one and flips one back: 3 to 3.
    EXPECT_EQ(st().hdiscs, 3);
    EXPECT_EQ(st().pdiscs, 3);
    EXPECT_EQ(w.lblhdisc->text(), "3");
    EXPECT_EQ(w.lblpdisc->text(), "3");
    EXPECT_TRUE(w.Hintb->isEnabled());
    settle();
    const QImage screen = shown();
    int markers = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            const bool legal = st().legalmap[x][y] == 1;
            markers += legal;
            EXPECT_EQ(shownPicture(screen, x, y), legal ? 3 : plainPicture(x, y));
        }
    }
    // Without this the loop would also pass on a legal map with no moves in it, where no marker is
    // ever expected.
    EXPECT_GT(markers, 0);
}

INSTANTIATE_TEST_SUITE_P(AnyButton, PressTest,
                         testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton));

// A press that must have no effect, with its point in client coordinates: {395, 459} is the last
// pixel of the 396 by 460 client area.
struct IgnoredPress {
    const char* what;
    QPoint at;
};

// A cell is 49 pixels square, so adding 24 to its left and top edges gives its middle pixel. At
// the opening (4,4) holds a disc, and (1,1) has no disc next to it to flip.
const IgnoredPress kIgnored[] = {
    {"occupied cell", {cellLeft(4) + 24, cellTop(4) + 24}},
    {"empty cell that flips nothing", {cellLeft(1) + 24, cellTop(1) + 24}},
    {"top-left pixel of the client area", {0, 0}},
    {"left of the board's frame", {4, 200}},
    {"above the board", {200, 15}},
    {"right of the board", {392, 200}},
    {"below the board", {300, 402}},
    {"bottom-right corner", {395, 459}},
};

TEST_F(WindowTest, IllegalPressesChangeNothing) {
    open();
    key(Qt::Key_N, Qt::ControlModifier); // markers on screen as well
    for (const IgnoredPress& p : kIgnored) {
        SCOPED_TRACE(p.what);
        // The snapshots are taken afresh for each press, so a failure points to the press that
        // caused it and not to an earlier one.
        const Board board = st().board;
        const int movenum = st().movenum;
        const QImage before = shown();
        press(p.at);
        EXPECT_EQ(st().board, board);
        EXPECT_EQ(st().movenum, movenum);
        // The whole window is compared, so the press may not even repaint the board: that would
        // wipe out the markers.
        EXPECT_EQ(shown(), before);
    }
}

TEST_F(WindowTest, PlayersMoveIsOnScreenWhileTheComputerThinks) {
    TForm1& w = open();
    // Every repaint of the progress bar during the answer: the search shows
    // its progress, and the player's disc is already on screen by then.
    struct Watch : QObject {
        // An event filter on the progress bar. It runs inside pressCell, while the computer is
        // still searching, which is the one time the half-finished turn can be seen; after the
        // press returns, the answer is already on the board.
        WindowTest* t = nullptr;
        TForm1* w = nullptr;
        int advancing = 0;
        bool moveShown = false;
        bool eventFilter(QObject*, QEvent* e) override {
            // A bar at 0 is idle or reset, so paints at that value say nothing about a running
            // search and are not counted.
            if (e->type() == QEvent::Paint && w->moveprogress->value() > 0) {
                ++advancing;
                // Grabs the pixels on the screen rather than asking the widgets to draw
                // themselves, which would show the disc even if it had not been painted yet. The
                // result is overwritten at each counted paint, so the last one decides. The
                // conversion matters because QImage's comparison also looks at the format.
                moveShown = w->screen()
                                ->grabWindow(w->winId())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32)
                                .copy(QRect(w->client()->mapTo(w, QPoint(cellLeft(4), cellTop(3))),
                                            QSize(49, 49))) == w->pieces[2];
            }
            // False lets the paint go on to the bar; true would swallow it.
            return false;
        }
    } watch;
    watch.t = this;
    watch.w = &w;
    w.moveprogress->installEventFilter(&watch);
    pressCell(4, 3);
    EXPECT_GT(watch.advancing, 0);
    EXPECT_TRUE(watch.moveShown);
    EXPECT_EQ(w.moveprogress->value(), 0);
}

TEST_F(WindowTest, HintMarkerAppearsOnRequestAndAWindowRepaintRemovesMarkers) {
    TForm1& w = open();
    // A move comes first because the hint button is disabled at the start; the computer's answer
    // brings the game to move 2 or later, with a hint ready.
    playFirstLegal();
    ASSERT_GE(st().movenum, 2);
    ASSERT_TRUE(w.Hintb->isEnabled());
    const int hx = st().hintx, hy = st().hinty;
    ASSERT_TRUE(isPlayingCell(hx, hy));
    // The hint is known but not yet drawn, so the marker found after the click must come from the
    // click.
    EXPECT_NE(shownPicture(shown(), hx, hy), 4);
    QTest::mouseClick(w.Hintb, Qt::LeftButton);
    EXPECT_EQ(shownPicture(shown(), hx, hy), 4);
    // A repaint the window system asks for paints plain cells.
    w.client()->update();
    // update() only schedules a repaint; the events have to run before the pixels are read.
    settle();
    const QImage screen = shown();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) EXPECT_EQ(shownPicture(screen, x, y), plainPicture(x, y));
    }
}

TEST_F(WindowTest, ARepaintOfPartOfTheBoardClearsMarkersThereOnly) {
    TForm1& w = open();
    key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(shownPicture(shown(), 4, 3), 3);
    ASSERT_EQ(shownPicture(shown(), 3, 4), 3);
    // The rectangle covers offsets 10 to 29 of a 49 pixel cell, so it lies wholly inside (4,3) and
    // touches no neighbour.
    w.client()->update(QRect(cellLeft(4) + 10, cellTop(3) + 10, 20, 20));
    settle();
    const QImage screen = shown();
    EXPECT_EQ(shownPicture(screen, 4, 3), 0);
    EXPECT_EQ(shownPicture(screen, 3, 4), 3);
    EXPECT_EQ(shownPicture(screen, 6, 5), 3);
}

TEST_F(WindowTest, EnterPressesTheFocusedButton) {
    TForm1& w = open();
    playFirstLegal();
    playFirstLegal();
    // Two moves by the player and two answers; a pass or an early end would make the step below
    // mean something else.
    ASSERT_EQ(st().movenum, 4);
    ASSERT_EQ(QApplication::focusWidget(), w.Back);
    QTest::keyClick(w.Back, Qt::Key_Return);
    EXPECT_EQ(st().movenum, 3);
}

TEST_F(WindowTest, CtrlHDoesNothingWhileTheHintItemIsDisabled) {
    TForm1& w = open();
    playFirstLegal();
    const int hx = st().hintx, hy = st().hinty;
    ASSERT_TRUE(isPlayingCell(hx, hy));
    // Together with the valid hint cell this shows that nothing but the disabled item can hold the
    // hint back. Enabling it again below proves that the key does work otherwise.
    ASSERT_EQ(st().hintoff, 0);
    // A hint the game would paint, behind a disabled item.
    w.setEnabled(Control::Hint1, false);
    key(Qt::Key_H, Qt::ControlModifier);
    EXPECT_NE(shownPicture(shown(), hx, hy), 4);
    w.setEnabled(Control::Hint1, true);
    key(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(shownPicture(shown(), hx, hy), 4);
}

TEST_F(WindowTest, DelAndInsStepLikeTheButtons) {
    TForm1& w = open();
    playFirstLegal();
    playFirstLegal();
    ASSERT_EQ(st().movenum, 4);
    key(Qt::Key_Delete);
    EXPECT_EQ(st().movenum, 3);
    const Board back = st().board;
    const QImage backShown = shown();
    key(Qt::Key_Insert);
    EXPECT_EQ(st().movenum, 4);
    const Board fore = st().board;
    // If both positions were equal, the comparisons after the button clicks would pass even when
    // the buttons did nothing.
    ASSERT_NE(back, fore);
    QTest::mouseClick(w.Back, Qt::LeftButton);
    EXPECT_EQ(st().board, back);
    EXPECT_EQ(shown(), backShown);
    QTest::mouseClick(w.mforw, Qt::LeftButton);
    EXPECT_EQ(st().board, fore);
}

// A function key, the object name of the level entry it must check, and the level number the game
// must then have.
struct LevelKey {
    Qt::Key key;
    const char* item;
    int level;
};

TEST_F(WindowTest, FunctionKeysChooseTheLevels) {
    TForm1& w = open();
    // F1 comes last on purpose of the check: its entry is already marked at the start, so only
    // after F4 does the key have to move the mark back.
    const LevelKey cases[] = {{Qt::Key_F2, "Master1", 5},
                              {Qt::Key_F3, "Gmaster1", 6},
                              {Qt::Key_F4, "Quorb1", 7},
                              {Qt::Key_F1, "Candidatemaster1", 4}};
    for (const LevelKey& c : cases) {
        SCOPED_TRACE(c.item);
        key(c.key);
        EXPECT_EQ(st().level, c.level);
        for (QAction* a : w.Level1->actions()) EXPECT_EQ(a->isChecked(), a->objectName() == c.item);
    }
}

TEST_F(WindowTest, FunItemsChooseTheirLevels) {
    TForm1& w = open();
    // The fun entries have no shortcut, so the test fetches the actions through the window's
    // control lookup and triggers them directly.
    const auto action = [&](Control c) { return qobject_cast<QAction*>(w.control(c)); };
    const std::pair<QAction*, int> cases[] = {
        {action(Control::Fun11), 8}, {action(Control::Fun21), 9}, {action(Control::Master1), 5}};
    for (const auto& [item, level] : cases) {
        SCOPED_TRACE(level);
        item->trigger();
        EXPECT_EQ(st().level, level);
        for (QAction* a : w.Level1->actions()) EXPECT_EQ(a->isChecked(), a == item);
    }
}

TEST_F(WindowTest, NewGameTellsWhenTheSettingsCannotBeWrittenAndPlayGoesOn) {
    TForm1& w = open();
    // Put a plain file where the settings folder was: the next write fails.
    QDir folder(config.filePath("quorb"));
    // Opening the window must already have created the settings folder; otherwise the file below
    // would not be replacing anything.
    ASSERT_TRUE(folder.exists());
    ASSERT_TRUE(folder.removeRecursively());
    // With a plain file under the folder's name, the folder cannot be made again. Unlike removed
    // write permission, this also stops a superuser.
    QFile blocker(folder.path());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString message;
    answerMessageBox(message);
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(message, "Unable to write to " + folder.filePath("Quorby.ini"));
    pressCell(4, 3);
    EXPECT_EQ(st().board[cellIndex(4, 3)], kPlayer);
    EXPECT_TRUE(w.isVisible());
}

// A path with a name longer than the screen is wide wraps inside the box,
// every character of it kept; it once ran off the box and the screen.
TEST_F(WindowTest, ALongPathInAMessageWrapsInsideTheBox) {
    TForm1& w = open();
    // The path is only text for the message. Its 250 letters offer no natural place to break a
    // line.
    const QString path = "/tmp/" + QString(250, 'x') + "/quorb/Quorby.ini";
    QString text;
    int overflow = -1;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no box the text stays empty, and the comparison with the full path fails.
        if (!box) return;
        text = box->text();
        // Laid out as the label lays it out: how far its widest line, or the
        // box, reaches past the label or the screen.
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
            const QRect room = label->contentsRect();
            const int widest =
                label->fontMetrics().boundingRect(room, Qt::TextWordWrap, text).width();
            // Positive as soon as either sticks out: text 420 wide in a label 400 wide gives 20,
            // whatever the box does. Word wrap leaves an unbreakable word at its full width, which
            // is how the first term catches it.
            overflow = std::max(widest - room.width(),
                                box->width() - box->screen()->availableGeometry().width());
        }
        box->accept();
    });
    w.showError({messages::MessageId::kUnableToWrite, {path.toStdString()}});
    // U+200B is a zero-width space, an invisible place where a line may break. The message may
    // contain them, but apart from them it must match exactly. The copy keeps the original text
    // for the failure message below.
    EXPECT_EQ(QString(text).remove(QChar(0x200B)), "Unable to write to " + path);
    EXPECT_LE(overflow, 0) << text.toStdString();
}

TEST_F(WindowTest, ChoosingAnUnderscoreItemChangesNothing) {
    TForm1& w = open();
    playFirstLegal();
    for (QAction* divider : {w.N1, w.N2}) {
        const Board board = st().board;
        const QImage before = shown();
        // trigger() runs the entry directly. The keyboard passes separators by, so this reaches
        // what the menu would not.
        divider->trigger();
        EXPECT_EQ(st().board, board);
        EXPECT_EQ(shown(), before);
    }
}

TEST_F(WindowTest, CheckMarksFollowTheHandlersNotTheClick) {
    TForm1& w = open();
    playFirstLegal();
    // Invert discs only acts at move 0: its mark must not flip by itself.
    ASSERT_NE(st().movenum, 0);
    // Qt flips the mark of a checkable action itself when it is triggered, before the handlers
    // run. The mark can therefore be off here only if the window sets it back from the game's
    // state.
    w.Invertdiscs1->trigger();
    EXPECT_FALSE(w.Invertdiscs1->isChecked());
    w.Setupboard->trigger();
    EXPECT_TRUE(w.Setupboard->isChecked());
    EXPECT_TRUE(w.putwhite->isVisible());
    w.Setupboard->trigger();
    EXPECT_FALSE(w.Setupboard->isChecked());
    EXPECT_FALSE(w.putwhite->isVisible());
    // Show moves starts checked, so one trigger turns it off, in the mark and in the game's state
    // alike.
    w.Showmoves1->trigger();
    EXPECT_FALSE(w.Showmoves1->isChecked());
    EXPECT_EQ(st().showlegal, 0);
}

TEST_F(WindowTest, TooltipsNeverShow) {
    TForm1& w = open();
    EXPECT_EQ(w.Back->toolTip(), "TakeBack");
    // Sending the event by hand avoids the hover delay: sendEvent returns once it has been
    // handled, so visibility can be checked at once.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), w.Back->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w.Back, &tip);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(WindowTest, SetupButtonsShowTheirGlyphs) {
    TForm1& w = open();
    w.Setupboard->trigger();
    ASSERT_TRUE(w.putblack->isVisible());
    settle();
    const QImage screen = shown();
    const QPoint o = clientOrigin();
    // Middle of the glyph: the dark disc's centre, the light one's, the ground.
    const auto centre = [&](QWidget* b) {
        // QRect::center() rounds down: for putwhite at {288, 408, 49, 25} it gives (312, 420), and
        // the added point moves the sample to (313, 421). The origin turns client coordinates into
        // those of the window's picture.
        return QColor(screen.pixel(o + b->geometry().center() + QPoint(1, 1)));
    };
    // value() is the largest of the red, green and blue channels, from 0 to 255, so below 90 means
    // dark in all three.
    EXPECT_LT(centre(w.putblack).value(), 90);
    EXPECT_GT(centre(w.putwhite).value(), 100);
    EXPECT_EQ(centre(w.putnothing), QColor(229, 229, 229));
}

TEST_F(WindowTest, UnwritableSettingsShowTheMessageAndStopTheStart) {
    // A folder below a plain file can never be created, whoever runs this.
    QFile blocker(config.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Has to be set before the window is constructed, because the constructor already tries to
    // write the settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName()));
    QString message;
    answerMessageBox(message);
    // Constructed directly, not through open(), because this window is expected to give up and
    // never appear. The message box runs during construction, so the timer that answers it is
    // queued above.
    TForm1 w;
    EXPECT_FALSE(w.constructed());
    EXPECT_FALSE(w.isVisible());
    // Only the two ends of the path are checked; the folders between them are left open.
    EXPECT_TRUE(message.startsWith("Unable to write to " + blocker.fileName() + "/"));
    EXPECT_TRUE(message.endsWith("Quorby.ini"));
}

TEST_F(WindowTest, AuxiliaryFormIsNeverShown) {
    TForm2 f;
    TForm1& w = open();
    playFirstLegal();
    // Starts a game through the controller as well, after a played move, so the form has to stay
    // hidden through both.
    w.controller().newgame();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(f.windowTitle(), "Form2");
    EXPECT_EQ(f.size(), QSize(226, 351));
}

} // namespace
} // namespace quorb::test
