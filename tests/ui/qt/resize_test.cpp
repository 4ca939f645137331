// The window grown: one picture at a larger scale, board, controls and the
// About box alike, with presses, the keyboard cursor and what screen readers
// see following it; its size kept in the settings file from run to run.
#include <QAccessible>
#include <QProgressBar>
#include <QPushButton>
#include <fstream>
#include <sstream>

#include "fixture.h"
#include "ui/qt/boardcursor.h"
#include "ui/qt/pictures.h"

namespace quorb::test {
namespace {

// Resizes the real window and checks its pixels, geometry and stored settings against values
// worked out from the default layout of 396 by 460 client pixels. The fixture's helpers turn a
// scale factor into a window size, and default-size coordinates into places at twice that size, so
// a test grows the window first and then grabs or presses. Cell checks cut a square out of the
// grab and look for the same pixels among the pictures drawn for ratio 2. The tests of stored
// sizes write or read the ini file around open(), with form.reset() ending one run before the next
// begins.
QImage plain(QImage img) {
    img.setDevicePixelRatio(1);
    return img.convertToFormat(QImage::Format_RGB32);
}

class ResizeTest : public WindowTest {
  protected:
    // The window's size with its client area `factor` times the default.
    QSize grownBy(qreal factor) const {
        // Only the client area scales; what the window holds besides it is added unscaled. A
        // factor of 1.5 asks for a client area of 594 by 690.
        const QSize extra = form->size() - form->client()->size();
        return extra + QSize(qRound(396 * factor), qRound(460 * factor));
    }
    void growTo(qreal factor) {
        form->resize(grownBy(factor));
        settle();
    }
    // Client pixel `at` of the default size, at twice that size, in window
    // coordinates.
    QPoint twice(QPoint at) const { return clientOrigin() + 2 * at; }
    QImage cellAtTwice(const QImage& screen, int x, int y) const {
        // 98 pixels: the grid lines are two pixels wide.
        return screen.copy(QRect(twice(QPoint(cellLeft(x), cellTop(y))), QSize(98, 98)));
    }
    // Gives the index of the picture the cell matches exactly, or -1 for none, so a cell that is
    // even one pixel off fails. It is meant for a window grown to exactly 2.
    int shownAtTwice(const QImage& screen, int x, int y) const {
        const QImage cell = cellAtTwice(screen, x, y);
        for (int i = 0; i < 5; ++i) {
            if (cell == plain(cellPicture(i, 2))) return i;
        }
        return -1;
    }
    // Takes a point in default-size client pixels; twice() does the doubling, so callers must not
    // scale it themselves.
    void pressAtTwice(QPoint at) {
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, twice(at));
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, twice(at));
        settle();
    }
    // A file that cannot be opened reads as an empty string.
    std::string settingsText() const {
        std::ifstream in(QFile::encodeName(config.path() + "/quorb/Quorby.ini").toStdString());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void writeSettings(const std::string& text) const {
        // The folder has to exist first, as ofstream creates none. The temporary stream closes at
        // the end of its statement, so the text is on disk before a window opens.
        QDir().mkpath(config.path() + "/quorb");
        std::ofstream(QFile::encodeName(config.path() + "/quorb/Quorby.ini").toStdString()) << text;
    }
};

TEST_F(ResizeTest, GrowsFromItsDefaultSizeAndHasAMaximiseBox) {
    TForm1& w = open();
    const QSize size = w.size();
    EXPECT_EQ(w.client()->size(), QSize(396, 460));
    EXPECT_EQ(w.minimumSize(), size);
    // The default size is also the minimum, so this request must leave the window as it was.
    w.resize(size - QSize(50, 50));
    settle();
    EXPECT_EQ(w.size(), size);
    w.resize(size + QSize(50, 80));
    settle();
    EXPECT_EQ(w.size(), size + QSize(50, 80));
    EXPECT_EQ(w.client()->size(), QSize(446, 540));
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(ResizeTest, AtTwiceTheSizeTheWholePictureIsTwiceAsLarge) {
    TForm1& w = open();
    // Taken before growing, because the expected geometry is worked out from these.
    const QRect back = w.Back->geometry(), progress = w.moveprogress->geometry();
    const int font = w.Back->font().pixelSize();
    growTo(2);
    EXPECT_EQ(w.pictureScale(), 2);
    const QImage screen = shown();
    // 770 pixels from the left grid line to the right one: twice 385.
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            EXPECT_EQ(shownAtTwice(screen, x, y), plainPicture(x, y));
        }
    }
    // Column and row 48 of the last cell are its closing grid lines. Doubled they are two pixels
    // wide, and the extra (1, 1) reaches the outer one.
    EXPECT_EQ(screen.pixel(twice(QPoint(cellLeft(8) + 48, cellTop(8) + 48)) + QPoint(1, 1)),
              kCellFrame.rgb());
    EXPECT_EQ(w.Back->geometry(), QRect(back.topLeft() * 2, back.size() * 2));
    EXPECT_EQ(w.moveprogress->geometry(), QRect(progress.topLeft() * 2, progress.size() * 2));
    EXPECT_EQ(w.Back->font().pixelSize(), 2 * font);
    EXPECT_EQ(w.lblpdisc->text(), "2");
    EXPECT_EQ(w.lblpdisc->geometry().topLeft(), QPoint(256, 0));

    // Wider than it is tall: the picture is centred and the rest is white.
    w.resize(grownBy(2) + QSize(200, 0));
    settle();
    // The tighter direction sets the scale: the width would allow 992 / 396, about 2.5, but the
    // height still gives 920 / 460 = 2. The 200 spare pixels leave 100 on each side, so Back moves
    // by 100 and x = 50 lies in the white margin.
    EXPECT_EQ(w.pictureScale(), 2);
    EXPECT_EQ(w.Back->geometry(), QRect(back.topLeft() * 2 + QPoint(100, 0), back.size() * 2));
    EXPECT_EQ(shown().pixel(clientOrigin() + QPoint(50, 400)), qRgb(255, 255, 255));
}

TEST_F(ResizeTest, BackAtTheDefaultSizeEveryPixelIsAsBefore) {
    TForm1& w = open();
    playFirstLegal();
    settle();
    const QImage before = shown();
    growTo(2.5);
    growTo(1);
    EXPECT_EQ(w.pictureScale(), 1);
    EXPECT_EQ(shown(), before);
}

TEST_F(ResizeTest, TheMarkersStayWhenTheWindowGrows) {
    open();
    key(Qt::Key_N, Qt::ControlModifier); // legal-move markers on screen
    settle();
    // Makes sure the marker is there before growing; otherwise the check at twice the size would
    // say nothing about keeping it.
    ASSERT_EQ(shownPicture(shown(), 4, 3), 3);
    growTo(2);
    EXPECT_EQ(shownAtTwice(shown(), 4, 3), 3);
    EXPECT_EQ(shownAtTwice(shown(), 4, 4), plainPicture(4, 4));
}

TEST_F(ResizeTest, APressAtTheScaledPlacePlaysThatCell) {
    open();
    growTo(2);
    int x = 0, y = 0;
    ASSERT_TRUE(firstLegal(x, y));
    // Just inside the cell's far corner: a press there at the default size
    // would be in the next cell.
    pressAtTwice(QPoint(cellLeft(x) + 47, cellTop(y) + 47));
    EXPECT_EQ(st().board[cellIndex(x, y)], kPlayer);
    // The player's colour number serves here as the index of the matching disc picture.
    EXPECT_EQ(shownAtTwice(shown(), x, y), st().pcolor);
}

TEST_F(ResizeTest, TheSetupButtonsAndCellsTakePressesAtTheScaledPlaces) {
    TForm1& w = open();
    w.Setupboard->trigger();
    growTo(2);
    const QRect base(288, 408, 49, 25); // putwhite at the default size
    EXPECT_EQ(w.putwhite->geometry(), QRect(base.topLeft() * 2, base.size() * 2));
    // The piece is chosen first, then placed. The centre of base is (312, 420), so the press lands
    // at (624, 840) in the client area.
    pressAtTwice(base.center());
    pressAtTwice(QPoint(cellLeft(1) + 24, cellTop(1) + 24));
    EXPECT_EQ(st().board[cellIndex(1, 1)], st().setuppiece);
    EXPECT_NE(st().board[cellIndex(1, 1)], kEmpty);
    EXPECT_EQ(shownAtTwice(shown(), 1, 1), plainPicture(1, 1));
}

TEST_F(ResizeTest, TheCursorFrameAndTheAccessibleCellsAreScaled) {
    TForm1& w = open();
    growTo(2);
    auto* board = w.findChild<BoardCursor*>("board");
    ASSERT_NE(board, nullptr);
    board->setFocus(Qt::TabFocusReason);
    settle();
    const QImage screen = shown();
    // The frame: inset 1 pixel and 3 wide at the default size, so device
    // pixels 2 to 7 of the cell at twice the size.
    const QImage cell = cellAtTwice(screen, 1, 1);
    const QRgb blue = qRgb(0, 70, 200);
    EXPECT_EQ(cell.pixel(1, 48), plain(cellPicture(0, 2)).pixel(1, 48));
    EXPECT_EQ(cell.pixel(2, 48), blue);
    EXPECT_EQ(cell.pixel(7, 48), blue);
    EXPECT_NE(cell.pixel(8, 48), blue);
    // The far side mirrors the near one: the last column is 97, and two pixels in from it is 95.
    EXPECT_EQ(cell.pixel(95, 48), blue);
    EXPECT_EQ(cell.pixel(48, 2), blue);

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
    ASSERT_NE(table, nullptr);
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{8, 1}, std::pair{3, 7}}) {
        SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
        // Children count from 0 along each row: (8, 1) is child 7 and (3, 7) is 8 * 6 + 2 = 50.
        QAccessibleInterface* c = table->child(8 * (y - 1) + (x - 1));
        ASSERT_NE(c, nullptr);
        const QRect expected(w.client()->mapToGlobal(2 * QPoint(cellLeft(x), cellTop(y))),
                             QSize(98, 98));
        EXPECT_EQ(c->rect(), expected);
        // Cells are 98 pixels wide but 96 apart, so neighbours share their grid lines. Two pixels
        // in from the right edge is offset 95, the last column that belongs to this cell alone.
        EXPECT_EQ(table->childAt(expected.right() - 2, expected.bottom() - 2), c);
    }
}

TEST_F(ResizeTest, TheAboutBoxTakesTheWindowsScale) {
    open();
    TAboutBox& box = *about;
    const QRect ok = box.OKButton->geometry();
    box.setPictureScale(2);
    EXPECT_EQ(box.size(), QSize(528, 358));
    EXPECT_EQ(box.OKButton->geometry(), QRect(ok.topLeft() * 2, ok.size() * 2));
    EXPECT_EQ(box.Image1->geometry(), QRect(32, 64, 98, 98));
    const QImage picture = box.Image1->pixmap().toImage();
    EXPECT_EQ(picture.size(), QSize(98, 98));
    EXPECT_EQ(plain(picture),
              plain(discCell(QColor(128, 128, 128), QColor(196, 235, 234), Disc::light, 2)));
    // Going back to 1 must restore the exact geometry, so scaling may not build on already scaled
    // values.
    box.setPictureScale(1);
    EXPECT_EQ(box.size(), QSize(264, 179));
    EXPECT_EQ(box.OKButton->geometry(), ok);
}

// ---- The size from run to run ------------------------------------------------

TEST_F(ResizeTest, TheSizeIsRememberedFromOneRunToTheNext) {
    open();
    // Within the offscreen screen, 800 pixels high.
    const QSize grown = grownBy(1.5);
    form->resize(grown);
    settle();
    form->close();
    std::ostringstream expected;
    expected << "[Level]\nNumber=4\n[Window]\nWidth=" << grown.width()
             << "\nHeight=" << grown.height() << "\nMaximized=0\n";
    // Read after close() but before the form is destroyed, so closing alone must have written the
    // file.
    EXPECT_EQ(settingsText(), expected.str());
    form.reset();
    TForm1& again = open();
    EXPECT_EQ(again.size(), grown);
    EXPECT_EQ(again.pictureScale(), 1.5);
    // Opened at that size, the board still shows no markers at start-up:
    // the middle of d3, a legal cell, is the plain cyan ground.
    ASSERT_EQ(st().legalmap[4][3], 1);
    // toCanvas turns the default-size point into its place at scale 1.5. A legal-move marker
    // covers pixels 21 to 27 of a cell, so it would show at 24.
    const QPoint middle = again.toCanvas(QPoint(cellLeft(4) + 24, cellTop(3) + 24));
    EXPECT_EQ(shown().pixel(clientOrigin() + middle), kCellGround.rgb());
}

// Ctrl+Q closes the window the way its close box does, size remembered.
TEST_F(ResizeTest, CtrlQClosesTheWindowAsItsCloseBoxDoes) {
    open();
    const QSize grown = grownBy(1.25);
    form->resize(grown);
    settle();
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    std::ostringstream expected;
    expected << "[Level]\nNumber=4\n[Window]\nWidth=" << grown.width()
             << "\nHeight=" << grown.height() << "\nMaximized=0\n";
    EXPECT_EQ(settingsText(), expected.str());
}

TEST_F(ResizeTest, AFileOfTheVersionBeforeOpensAtTheDefaultSizeAndStaysAsItWas) {
    const QSize defaultSize = open().size();
    form.reset();
    // Written after the first window is gone, so nothing that window might save can replace it.
    writeSettings("[Level]\nNumber=6\n");
    TForm1& w = open();
    EXPECT_EQ(w.size(), defaultSize);
    EXPECT_EQ(w.pictureScale(), 1);
    w.close();
    // Closing at the default size must not add a [Window] section.
    EXPECT_EQ(settingsText(), "[Level]\nNumber=6\n");
}

TEST_F(ResizeTest, AStoredSizeIsKeptBetweenTheDefaultAndTheScreen) {
    const QSize defaultSize = open().size();
    form.reset();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    writeSettings("[Level]\nNumber=4\n[Window]\nWidth=100\nHeight=99999\n");
    // Each side is limited on its own: 100 is raised to the default width, 99999 lowered to the
    // screen's height.
    EXPECT_EQ(open().size(), QSize(defaultSize.width(), screen.height()));
    form.reset();
    writeSettings("[Window]\nWidth=-5\nHeight=900\n");
    // A negative width is not just raised to the minimum: the stored height is dropped with it,
    // and both sides take their defaults.
    EXPECT_EQ(open().size(), defaultSize);
}

// A size the window cannot take (too small, larger than the screen) is
// shown as near as it can be, and closing without a resize leaves the file
// as it was: the user changed nothing. It once wrote the bounded size back.
TEST_F(ResizeTest, ClosingWithoutAResizeKeepsTheStoredSize) {
    for (const std::string size : {"Width=1\nHeight=1", "Width=2147483647\nHeight=2147483647"}) {
        SCOPED_TRACE(size);
        const std::string text = "[Level]\nNumber=4\n[Window]\n" + size + "\nMaximized=0\n";
        writeSettings(text);
        open().close();
        EXPECT_EQ(settingsText(), text);
        form.reset();
    }
}

TEST_F(ResizeTest, AMaximisedWindowIsRememberedAsSuch) {
    writeSettings("[Level]\nNumber=4\n[Window]\nWidth=600\nHeight=700\nMaximized=1\n");
    TForm1& w = open();
    EXPECT_TRUE(w.isMaximized());
    w.close();
    EXPECT_NE(settingsText().find("Maximized=1\n"), std::string::npos) << settingsText();
}

// ---- The window's icon ---------------------------------------------------------

TEST_F(ResizeTest, TheWindowIconOffersEverySizeTheIconCodeDraws) {
    const QIcon icon = open().windowIcon();
    QList<QSize> expected;
    for (const int size : kIconSizes) expected << QSize(size, size);
    // The lists compare in order, so the icon must offer its sizes in the order of kIconSizes.
    EXPECT_EQ(icon.availableSizes(), expected);
    for (const int size : kIconSizes) {
        SCOPED_TRACE(size);
        // Both sides are converted because QImage's comparison also looks at the format.
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
                  programIcon(size).convertToFormat(QImage::Format_ARGB32));
    }
}

} // namespace
} // namespace quorb::test
