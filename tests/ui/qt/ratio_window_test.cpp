// The main window at the screen's scale: its layout stays in client pixels,
// and what it shows of the board, device pixel for device pixel, is the
// pictures drawn for that scale.
#include <QBackingStore>
#include <QPushButton>
#include <QtMath>
#include <cmath>

#include "fixture.h"
#include "ui/qt/pictures.h"

namespace quorb::test {
namespace {

// The scale ctest asked Qt for.
qreal expectedRatio() {
    bool ok = false;
    const double r = qEnvironmentVariable("QUORB_EXPECTED_RATIO").toDouble(&ok);
    return ok ? r : 1;
}

QImage plain(QImage img) {
    img.setDevicePixelRatio(1);
    return img.convertToFormat(QImage::Format_RGB32);
}

class RatioTest : public WindowTest {
  protected:
    qreal ratio() const { return form->devicePixelRatioF(); }

    // What the window shows, in device pixels. (Qt's offscreen screen grabs
    // only the window's size in client pixels, so read its backing store.)
    QImage onScreen() const {
        auto* image = dynamic_cast<QImage*>(form->backingStore()->paintDevice());
        if (!image) return {};
        return plain(*image);
    }

    // The board's pictures are drawn for the screen's scale times the
    // window's own (1 at its default size).
    QImage picture(int index) const { return plain(cellPicture(index, form->pictureRatio())); }
    int step() const { return qRound(48 * form->pictureRatio()); }
    int cellSize() const { return picture(0).width(); }

    QImage cellAt(const QImage& screen, QPoint board, int x, int y) const {
        return screen.copy(QRect(board + QPoint((x - 1) * step(), (y - 1) * step()),
                                 QSize(cellSize(), cellSize())));
    }

    // Device pixel of the board's top-left corner: where cell (1, 1) shows
    // one of the five pictures, within a pixel of where its client pixel
    // scales to (Qt rounds the client area's own place on the window).
    std::optional<QPoint> findBoard(const QImage& screen) const {
        const QPointF client = QPointF(clientOrigin()) * ratio() +
                               QPointF(cellLeft(1), cellTop(1)) * form->pictureRatio();
        const QPoint near(qRound(client.x()), qRound(client.y()));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint at = near + QPoint(dx, dy);
                for (int i = 0; i < 5; ++i) {
                    if (cellAt(screen, at, 1, 1) == picture(i)) return at;
                }
            }
        }
        return std::nullopt;
    }

    // Every cell shows, pixel for pixel, the picture `expected` names.
    template <class F> void expectBoard(F expected) {
        const QImage screen = onScreen();
        const std::optional<QPoint> board = findBoard(screen);
        ASSERT_TRUE(board.has_value()) << "no cell picture at the board's corner";
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
                EXPECT_EQ(cellAt(screen, *board, x, y), picture(expected(x, y)));
            }
        }
    }
};

TEST_F(RatioTest, WindowIsItsLayoutAtTheScreensScale) {
    TForm1& w = open();
    const qreal r = expectedRatio();
    EXPECT_EQ(w.devicePixelRatioF(), r);
    EXPECT_EQ(w.pictureRatio(), r);
    EXPECT_EQ(w.client()->size(), QSize(396, 460));
    EXPECT_EQ(w.width(), 396);
    const QImage screen = onScreen();
    EXPECT_EQ(screen.width(), qRound(396 * r));
    EXPECT_LE(std::abs(screen.height() - w.height() * r), 1.0);
    // Fonts keep their pixel sizes in client pixels.
    EXPECT_EQ(w.lblover->font().pixelSize(), 11);
    EXPECT_EQ(w.Label2->height(), 13);
}

TEST_F(RatioTest, BoardShowsThePicturesDrawnAtTheScale) {
    TForm1& w = open();
    expectBoard([this](int x, int y) { return plainPicture(x, y); });

    key(Qt::Key_N, Qt::ControlModifier);
    settle();
    expectBoard([this](int x, int y) { return st().legalmap[x][y] == 1 ? 3 : plainPicture(x, y); });

    // A press in the middle of a legal cell plays that cell.
    int px = 0, py = 0;
    ASSERT_TRUE(firstLegal(px, py));
    pressCell(px, py);
    EXPECT_NE(st().board[cellIndex(px, py)], kEmpty);
    ASSERT_TRUE(w.Hintb->isEnabled());
    w.Hintb->click();
    settle();
    const int hx = st().hintx, hy = st().hinty;
    expectBoard([&](int x, int y) {
        if (x == hx && y == hy) return 4;
        return st().legalmap[x][y] == 1 ? 3 : plainPicture(x, y);
    });
}

TEST_F(RatioTest, AGrownWindowIsDrawnForTheScreensPixelsTimesItsScale) {
    TForm1& w = open();
    w.resize(w.size() - w.client()->size() + QSize(594, 690));
    settle();
    EXPECT_EQ(w.pictureScale(), 1.5);
    EXPECT_EQ(w.pictureRatio(), 1.5 * expectedRatio());
    expectBoard([this](int x, int y) { return plainPicture(x, y); });

    // A press just inside the far corner of a legal cell, where the grown
    // window shows it, plays that cell.
    int px = 0, py = 0;
    ASSERT_TRUE(firstLegal(px, py));
    const QPoint at = clientOrigin() + QPoint(qFloor((cellLeft(px) + 47) * 1.5),
                                              qFloor((cellTop(py) + 47) * 1.5));
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(st().board[cellIndex(px, py)], kPlayer);
}

TEST_F(RatioTest, SetupGlyphsAndTheAboutDiscAreDrawnAtTheScale) {
    TForm1& w = open();
    const QImage disc = AboutBox->Image1->pixmap().toImage();
    EXPECT_EQ(disc.devicePixelRatio(), ratio());
    EXPECT_EQ(plain(disc),
              plain(discCell(QColor(128, 128, 128), QColor(196, 235, 234), Disc::light, ratio())));

    w.Setupboard->trigger();
    settle();
    const QImage screen = onScreen();
    const struct {
        QPushButton* button;
        Disc disc;
    } buttons[] = {{w.putwhite, Disc::light}, {w.putblack, Disc::dark}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        const QImage glyph = buttonGlyph(b.disc, ratio()).convertToFormat(QImage::Format_ARGB32);
        // The glyph sits 4 client pixels right of the button's left edge
        // and 7 above its top, clipped; compare its middle rows, where the
        // disc is, within a pixel of where they scale to.
        const QPointF corner = QPointF(clientOrigin() + b.button->pos() + QPoint(4, -7)) * ratio();
        const int fromRow = qRound(10 * ratio()), toRow = qRound(30 * ratio());
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy) {
            for (int dx = -1; dx <= 1 && !found; ++dx) {
                const QPoint at = QPoint(qRound(corner.x()), qRound(corner.y())) + QPoint(dx, dy);
                bool same = true;
                for (int y = fromRow; y < toRow && same; ++y) {
                    for (int x = 0; x < glyph.width() && same; ++x) {
                        const QRgb g = glyph.pixel(x, y);
                        if (qAlpha(g) == 255) same = screen.pixel(at + QPoint(x, y)) == g;
                    }
                }
                found = same;
            }
        }
        EXPECT_TRUE(found) << "the glyph drawn at the scale is not on the button";
    }
}

} // namespace
} // namespace quorb::test
