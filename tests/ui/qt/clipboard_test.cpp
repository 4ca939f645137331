// Ctrl+C and Ctrl+V through Qt's clipboard, and a game opened from a file:
// what reaches the clipboard, the board a paste shows, the message box for
// bad text.
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <functional>

#include "fixture.h"
#include "game/messages.h"

namespace quorb::test {
namespace {

// The clipboard belongs to the whole process and outlives a window, so text left by one test can
// still be there in the next. The tests that paste fill it first.
class ClipboardTest : public WindowTest {
  protected:
    void copy() { key(Qt::Key_C, Qt::ControlModifier); }
    void paste() { key(Qt::Key_V, Qt::ControlModifier); }
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
    static void setClipboard(const QString& t) { QGuiApplication::clipboard()->setText(t); }

    // The picture each cell shows, column by column.
    std::vector<int> shownBoard() {
        const QImage screen = shown();
        std::vector<int> out;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) out.push_back(shownPicture(screen, x, y));
        // Cell (x, y) ends up at index (x - 1) * 8 + (y - 1), so (4, 3) is at 26. A cell showing
        // none of the known pictures gives -1, which makes a half-painted board differ from a good
        // one.
        return out;
    }
};

TEST_F(ClipboardTest, AGameCopiedInOneWindowIsPastedIntoANewOne) {
    open();
    for (int i = 0; i < 4; ++i) playFirstLegal();
    settle();
    copy();
    const QString text = clipboard();
    EXPECT_EQ(text.toStdString(), form->controller().copygame());
    // A move takes two characters with nothing between them: "f5d6" has four characters for two
    // moves. The computer's answers count as moves too.
    ASSERT_EQ(text.size(), 2 * st().movenum);
    // A copy, not a reference: form.reset() below destroys the controller that st() reads from.
    const GameState played = st();
    const std::vector<int> board = shownBoard();

    // The first window goes before the second is built, so the game can reach the new one through
    // the clipboard alone.
    form.reset();
    open();
    paste();
    settle();
    EXPECT_EQ(st().board, played.board);
    EXPECT_EQ(st().movenum, played.movenum);
    EXPECT_EQ(st().histlen, played.histlen);
    for (int m = 1; m <= played.histlen; ++m) {
        EXPECT_EQ(st().histboard[m], played.histboard[m]) << m;
        EXPECT_EQ(st().ptomove[m], played.ptomove[m]) << m;
    }
    EXPECT_EQ(shownBoard(), board);
    // The opening window's clipboard text came through unchanged.
    EXPECT_EQ(clipboard(), text);
}

TEST_F(ClipboardTest, ABoardTextIsPastedWithTheSideGivenToMove) {
    open();
    // Dark has nothing to flank and you play dark: PASS, no computer move.
    setClipboard("OOOOOOOO XX------" + QString(48, '-') + " X");
    paste();
    settle();
    EXPECT_TRUE(form->btnpass->isVisible());
    // The text has 64 cells, the space between the rows not counted: eight O for the computer, two
    // X for the player, then 6 + 48 dashes. The last X is the side to move.
    EXPECT_EQ(st().hdiscs, 8);
    EXPECT_EQ(st().pdiscs, 2);
    const QImage screen = shown();
    for (int x = 1; x <= 8; ++x) {
        // The cells are read row by row, so the eight O fill y = 1 and the two X land on (1, 2)
        // and (2, 2).
        EXPECT_EQ(shownPicture(screen, x, 1), 1) << x;
        EXPECT_EQ(shownPicture(screen, x, 2), x <= 2 ? 2 : 0) << x;
    }
    copy();
    // Copying writes the cells without the space that the pasted text had after the first row.
    EXPECT_EQ(clipboard(), "OOOOOOOOXX------" + QString(48, '-') + " X");
}

TEST_F(ClipboardTest, BadTextGetsItsMessageAndChangesNothing) {
    open();
    playFirstLegal();
    settle();
    const GameState before = st();
    const std::vector<int> board = shownBoard();
    setClipboard("f5 z9");
    // paste() blocks while the message box is open; messageFrom() has set a timer beforehand that
    // reads and closes it from within the box's own loop.
    const QString message = messageFrom([this] { paste(); });
    // The message names the bad entry by its place, counted from 1, and its text. The readable f5
    // before it must not be played either, which the checks below make sure of.
    EXPECT_EQ(message.toStdString(), messages::fillmessage(messages::kNotACell, {"2", "z9"}));
    settle();
    EXPECT_EQ(st().board, before.board);
    EXPECT_EQ(st().movenum, before.movenum);
    EXPECT_EQ(st().histlen, before.histlen);
    EXPECT_EQ(shownBoard(), board);
    EXPECT_EQ(clipboard(), "f5 z9");
}

// Longer than a game file may be: refused as such a file is, whatever it holds.
TEST_F(ClipboardTest, APasteTooLongForAGameIsRefused) {
    open();
    playFirstLegal();
    settle();
    const Board before = st().board;
    const int movenum = st().movenum;
    // The second text starts with a proper move and is long through blanks alone. The third has
    // 40002 characters but 80002 bytes in UTF-8, so its length depends on which of the two is
    // counted.
    for (const QString& text :
         {QString(100000, 'f'), "f5" + QString(70000, ' '), QString(40000, QChar(0x00e9)) + "f5"}) {
        setClipboard(text);
        // Back from the message box before: the keys reach an active window.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_EQ(messageFrom([this] { paste(); }).toStdString(), messages::kPasteTooLong);
        settle();
        EXPECT_EQ(st().board, before);
        EXPECT_EQ(st().movenum, movenum);
    }
}

// A clipboard that tells which of its formats are asked for, as what.
class WatchedClipboard : public QMimeData {
  public:
    mutable QList<QMetaType> asked;

  protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override {
        asked << type;
        return QMimeData::retrieveData(format, type);
    }
};

// A clipboard too big for a game is refused by the size of its bytes and is
// never turned into text as a whole: that took 3.4 times its size.
TEST_F(ClipboardTest, AHugeClipboardIsRefusedWithoutBecomingText) {
    open();
    auto* watched = new WatchedClipboard;
    watched->setData("text/plain;charset=utf-8", QByteArray(1 << 20, 'f'));
    QGuiApplication::clipboard()->setMimeData(watched);
    EXPECT_EQ(messageFrom([this] { paste(); }).toStdString(), messages::kPasteTooLong);
    EXPECT_FALSE(watched->asked.contains(QMetaType(QMetaType::QString)));
    EXPECT_EQ(st().movenum, 0);
}

TEST_F(ClipboardTest, TheKeysWorkAnywhereInTheWindowAndNoMenuShowsThem) {
    TForm1& w = open();
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_V)}) {
        SCOPED_TRACE(key.toString().toStdString());
        int found = 0;
        for (QAction* a : w.findChildren<QAction*>()) {
            if (a->shortcut() != key) continue;
            ++found;
            // The action has to sit on the window itself: since no menu holds it, nothing else
            // here would make the shortcut work.
            EXPECT_TRUE(w.actions().contains(a));
            for (QMenu* menu : w.MainMenu1->findChildren<QMenu*>())
                EXPECT_FALSE(menu->actions().contains(a)) << menu->objectName().toStdString();
        }
        // Two enabled actions with the same keys would be ambiguous to Qt, and neither would be
        // triggered.
        EXPECT_EQ(found, 1);
    }
    // The focus on a button, as at start-up, or on the PASS button.
    ASSERT_EQ(QApplication::focusWidget(), w.Back);
    setClipboard("f5d6");
    paste();
    EXPECT_EQ(st().movenum, 2);
    // Shown first because a hidden widget cannot take the focus, and key() sends its presses to
    // the focused widget.
    w.btnpass->show();
    w.btnpass->setFocus();
    setClipboard("");
    copy();
    EXPECT_EQ(clipboard(), "f5d6");
}

TEST_F(ClipboardTest, AFileNamedAtStartUpOpensTheGame) {
    TForm1& w = open();
    QTemporaryDir dir;
    const QString path = dir.filePath("game.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("c4 e3\n");
    // Closing writes out the buffered text, so openfile() finds the whole game on disk.
    file.close();
    w.openfile(path);
    settle();
    EXPECT_EQ(st().movenum, 2);
    // c4 is column 3, row 4 and holds the player's dark disc, picture 2; e3 is column 5, row 3
    // with the computer's light one, picture 1.
    EXPECT_EQ(shownPicture(shown(), 3, 4), 2);
    EXPECT_EQ(shownPicture(shown(), 5, 3), 1);

    const QString missing = dir.filePath("missing.txt");
    const QString message = messageFrom([&] { w.openfile(missing); });
    EXPECT_EQ(message.toStdString(),
              messages::fillmessage(messages::kCannotRead,
                                    {missing.toStdString(), std::strerror(ENOENT)}));
    // A file that cannot be read leaves the game opened before it in place, still at two moves.
    EXPECT_EQ(st().movenum, 2);
}

} // namespace
} // namespace quorb::test
