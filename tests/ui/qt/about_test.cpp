// The About box: its content, how it opens and closes, and its mail link.
#include <QDesktopServices>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "fixture.h"

namespace quorb::test {
namespace {

// Stands in for the desktop's mail program.
class MailCatcher : public QObject {
    Q_OBJECT
  public:
    // Qt finds the slot by its name at run time, so the class needs Q_OBJECT and the moc include
    // at the end of the file, and renaming open() means changing the string too.
    MailCatcher() { QDesktopServices::setUrlHandler("mailto", this, "open"); }
    // The handler is registered for the whole process, so it is taken back here; otherwise it
    // would outlast the test that wanted it.
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler("mailto"); }
    QList<QUrl> opened;

  public slots:
    void open(const QUrl& url) { opened << url; }
};

// Runs `step` once the box is shown and its modal loop runs.
template <class F> void whenShown(F step) {
    // The zero timer fires once an event loop runs, so whenShown() must be called before the
    // action that opens the box: trigger() then blocks in the modal loop, and step runs inside it.
    // The lambda keeps its own copy of step because whenShown() has returned by then.
    QTimer::singleShot(0, [step] {
        QTRY_VERIFY(AboutBox->isVisible());
        step();
    });
}

TEST_F(WindowTest, AboutBoxHasItsContent) {
    open();
    // open() builds the box together with the main window, so its widgets can be read without
    // showing it.
    TAboutBox& box = *AboutBox;
    EXPECT_EQ(box.windowTitle(), "Quorb 5.2");
    EXPECT_EQ(box.size(), QSize(264, 179));
    // Equal minimum and maximum sizes mean that the box cannot be resized.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(box.Panel1->geometry(), QRect(8, 8, 249, 121));
    EXPECT_EQ(box.Version->text(), "version 5.3         06.2002");
    EXPECT_EQ(box.Version->pos(), QPoint(88, 40));
    EXPECT_EQ(box.Credit->pos(), QPoint(88, 64));
    EXPECT_EQ(box.Comments->text(), QUORB_CONTACT_ADDRESS);
    EXPECT_EQ(box.Comments->geometry(), QRect(88, 88, 127, 13));
    EXPECT_EQ(box.Label3->geometry(), QRect(96, 112, 3, 13));
    EXPECT_EQ(box.Label3->text(), "");
    for (QWidget* link : {static_cast<QWidget*>(box.Comments), static_cast<QWidget*>(box.Label3)}) {
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(box.OKButton->text(), "okay");
    EXPECT_EQ(box.OKButton->geometry(), QRect(88, 144, 89, 25));
    EXPECT_TRUE(box.OKButton->isDefault());
    EXPECT_EQ(box.Image1->geometry(), QRect(16, 32, 49, 49));
    // The picture is 49 pixels wide, so x = 48 is its last column. Grey is expected at both edges,
    // the pale colour just inside the corner, and something other than that colour in the middle,
    // where the disc is.
    const QImage disc = box.Image1->pixmap().toImage();
    EXPECT_EQ(disc.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(disc.pixelColor(48, 30), QColor(128, 128, 128));
    EXPECT_EQ(disc.pixelColor(3, 3), QColor(196, 235, 234));
    EXPECT_NE(disc.pixelColor(24, 24), QColor(196, 235, 234));
}

TEST_F(WindowTest, AboutOpensModallyAndEnterClosesIt) {
    TForm1& w = open();
    const Board board = st().board;
    bool modal = false;
    whenShown([&] {
        modal = QApplication::activeModalWidget() == AboutBox;
        // The main window takes no input meanwhile.
        pressCell(4, 3);
        QTest::keyClick(AboutBox, Qt::Key_Return);
    });
    // Returns after the step above has closed the box, so the checks below see the final state.
    w.About1->trigger();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_EQ(AboutBox->result(), 1);
    EXPECT_EQ(st().board, board);
}

TEST_F(WindowTest, EscapeDoesNotCloseTheAboutBox) {
    TForm1& w = open();
    bool openAfterEscape = false;
    whenShown([&] {
        QTest::keyClick(AboutBox, Qt::Key_Escape);
        // Gives a close caused by Escape time to take effect before the visibility is read.
        settle();
        openAfterEscape = AboutBox->isVisible();
        // The box has to be closed here, or trigger() below would not return.
        QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
    });
    w.About1->trigger();
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(AboutBox->result(), 1);
}

TEST_F(WindowTest, AddressAndTheSpotBelowItOpenAMailToTheContact) {
    TForm1& w = open();
    MailCatcher mail;
    bool stillOpen = false;
    whenShown([&] {
        // The points are relative to each label: (5, 6) lies within the 127 by 13 address, (1, 6)
        // within the 3 by 13 spot below it.
        QTest::mouseClick(AboutBox->Comments, Qt::LeftButton, {}, QPoint(5, 6));
        QTest::mouseClick(AboutBox->Label3, Qt::LeftButton, {}, QPoint(1, 6));
        stillOpen = AboutBox->isVisible();
        AboutBox->OKButton->click();
    });
    w.About1->trigger();
    EXPECT_TRUE(stillOpen);
    const QUrl expected("mailto:" QUORB_CONTACT_ADDRESS);
    // Stops the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(mail.opened.size(), 2);
    EXPECT_EQ(mail.opened[0], expected);
    EXPECT_EQ(mail.opened[1], expected);
}

TEST_F(WindowTest, ClosingTheAboutBoxPaintsNoHint) {
    TForm1& w = open();
    playFirstLegal();
    ASSERT_TRUE(w.Hintb->isEnabled());
    // Taken before the box opens, so the check looks at the cell the game held as its hint at that
    // time.
    const int hx = st().hintx, hy = st().hinty;
    whenShown([] { AboutBox->OKButton->click(); });
    w.About1->trigger();
    settle();
    EXPECT_NE(shownPicture(shown(), hx, hy), 4);
}

} // namespace
} // namespace quorb::test

#include "about_test.moc"
