// The program icon at every size of the desktop's icon theme, and the
// scalable icon the build writes: one drawing at every size.
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>
#include <ostream>

#include "ui/qt/pictures.h"

namespace quorb {
namespace {

int greyAt(const QImage& img, QPointF unit, int size) {
    const double s = size / 32.0;
    return qGray(img.pixel(static_cast<int>(unit.x() * s), static_cast<int>(unit.y() * s)));
}

// Pixels of `a` and `b` (same size) whose greys differ by more than half the range.
int blackWhiteFlips(const QImage& a, const QImage& b) {
    int flips = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            flips += (qGray(a.pixel(x, y)) < 128) != (qGray(b.pixel(x, y)) < 128);
    return flips;
}

struct IconCase {
    int size;
    bool letters; // "quorb" above the discs, or the discs alone
};

void PrintTo(const IconCase& c, std::ostream* os) {
    *os << c.size << " px, " << (c.letters ? "letters and discs" : "discs alone");
}

class IconSizeTest : public testing::TestWithParam<IconCase> {};

TEST_P(IconSizeTest, IsOpaqueGreyWithTheOpeningDiscs) {
    const IconCase c = GetParam();
    const QImage icon = programIcon(c.size);
    ASSERT_EQ(icon.size(), QSize(c.size, c.size));
    for (int y = 0; y < c.size; ++y) {
        for (int x = 0; x < c.size; ++x) {
            const QRgb p = icon.pixel(x, y);
            ASSERT_TRUE(qAlpha(p) == 255 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p))
                << x << "," << y;
        }
    }
    // Disc centres on the 32-unit grid: upper left, upper right, lower left,
    // lower right; hollow, filled, filled, hollow.
    const QPointF under[] = {{12.5, 20.5}, {20.5, 20.5}, {12.5, 28.5}, {20.5, 28.5}};
    const QPointF alone[] = {{8, 8}, {24, 8}, {8, 24}, {24, 24}};
    for (int i = 0; i < 4; ++i) {
        const int g = greyAt(icon, c.letters ? under[i] : alone[i], c.size);
        if (i == 1 || i == 2) {
            EXPECT_LT(g, 64) << "disc " << i;
        } else {
            EXPECT_GT(g, 192) << "disc " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, IconSizeTest,
                         testing::Values(IconCase{16, false}, IconCase{22, false},
                                         IconCase{24, true}, IconCase{32, true}, IconCase{48, true},
                                         IconCase{64, true}, IconCase{128, true},
                                         IconCase{256, true}));

// Scaled down to 32 pixels, a large icon is the 32-pixel drawing but for the
// odd pixel where a smooth slanted stroke and a pixel staircase part (15 of
// 1024 at every size; strokes off by half a pixel part at over 80).
TEST(ProgramIcon, LargeSizesAreThe32PixelDrawingFiner) {
    const QImage small = programIcon().convertToFormat(QImage::Format_RGB32);
    for (int size : {48, 64, 128, 256}) {
        const QImage down = programIcon(size)
                                .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
        EXPECT_LE(blackWhiteFlips(small, down), 30) << size;
    }
}

TEST(ProgramIcon, ScalableIconIsTheSameDrawing) {
    QSvgRenderer svg(QStringLiteral(QUORB_ICON_SVG));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 32, 32));
    // Rendered at a theme size, it gives that size's icon pixel for pixel.
    for (int size : {24, 64, 256}) {
        QImage drawn(size, size, QImage::Format_RGB32);
        drawn.fill(Qt::red);
        QPainter p(&drawn);
        svg.render(&p);
        p.end();
        EXPECT_EQ(drawn, programIcon(size).convertToFormat(QImage::Format_RGB32)) << size;
    }
}

} // namespace
} // namespace quorb
