// The pictures: the board's cells and markers pixel by pixel, the discs by
// their shape and shading, the button glyphs and the icon.
#include <QFile>
#include <gtest/gtest.h>

#include "ui/qt/pictures.h"

namespace quorb {
namespace {

// Grey is the colour of the frame and the markers, cyan that of the ground around them.
const QColor kGrey(132, 132, 132);
const QColor kCyan(197, 239, 239);

// The frame is one pixel wide on each side of a 49 by 49 picture, so it lies at coordinates 0 and
// 48.
bool onFrame(int x, int y) {
    return x == 0 || y == 0 || x == 48 || y == 48;
}

// Marker pixels of the two crosses.
bool onDiagonalCross(int x, int y) {
    // Two diagonals of a 7 by 7 square centred on (24, 24). They share the centre pixel, which
    // gives 7 + 7 - 1 = 13.
    return x >= 21 && x <= 27 && y >= 21 && y <= 27 && (x - 21 == y - 21 || 27 - x == y - 21);
}
bool onUprightCross(int x, int y) {
    // The row has 23 pixels and the column 24, and they share (24, 25), which gives 46. The row
    // lies one pixel below the picture's middle.
    return (y == 25 && x >= 13 && x <= 35) || (x == 24 && y >= 13 && y <= 36);
}

// The marker function is null for the empty cell. The count leaves out the frame's pixels.
struct MarkerCase {
    int index;
    bool (*marked)(int, int);
    int count;
};

class CellPictureTest : public testing::TestWithParam<MarkerCase> {};

TEST_P(CellPictureTest, IsTheFramedSquareWithItsCross) {
    const MarkerCase c = GetParam();
    const QImage img = cellPicture(c.index);
    ASSERT_EQ(img.size(), QSize(49, 49));
    int grey = 0;
    for (int y = 0; y < 49; ++y) {
        for (int x = 0; x < 49; ++x) {
            // The null test has to come before the call, since the empty cell has no marker
            // function.
            const bool g = onFrame(x, y) || (c.marked && c.marked(x, y));
            EXPECT_EQ(img.pixelColor(x, y), g ? kGrey : kCyan) << x << "," << y;
            grey += !onFrame(x, y) && g;
        }
    }
    // The pixels were already compared one by one; this total checks the marker functions
    // themselves, so a cross described too short or too long is noticed.
    EXPECT_EQ(grey, c.count);
}

INSTANTIATE_TEST_SUITE_P(Pictures, CellPictureTest,
                         testing::Values(MarkerCase{0, nullptr, 0},
                                         MarkerCase{3, onDiagonalCross, 13},
                                         MarkerCase{4, onUprightCross, 46}));

// One channel is enough because the inside of a disc has no hue, which the DiscPicture test below
// checks along the diagonal.
int greyOf(QColor c) {
    return c.red();
}

TEST(DiscPicture, FillsPixels8To40AroundTheCentre) {
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        const QImage img = cellPicture(index);
        for (int i = 0; i < 49; ++i) {
            EXPECT_EQ(img.pixelColor(i, 0), kGrey);
            EXPECT_EQ(img.pixelColor(0, i), kGrey);
        }
        // Disc pixels at the four ends of the cross through the centre,
        // ground just outside them.
        for (const QPoint p : {QPoint(24, 8), QPoint(8, 24), QPoint(40, 24), QPoint(24, 40)}) {
            EXPECT_NE(img.pixelColor(p), kCyan) << p.x() << "," << p.y();
        }
        // One pixel beyond each end of the disc. Together with the points above, this fixes its
        // extent at 8 to 40, 33 pixels across with the centre at 24.
        for (const QPoint p : {QPoint(24, 7), QPoint(7, 24), QPoint(41, 24), QPoint(24, 41)}) {
            EXPECT_EQ(img.pixelColor(p), kCyan) << p.x() << "," << p.y();
        }
        // The corners of the disc's bounding square are ground.
        EXPECT_EQ(img.pixelColor(8, 8), kCyan);
        EXPECT_EQ(img.pixelColor(40, 40), kCyan);
        // Grey without hue inside the disc, away from its blended edge.
        for (int i = 14; i <= 35; ++i) {
            // Pixel 35 is about 15.6 from the centre and 14 about 14.1, both inside a disc that
            // reaches some 16 pixels out.
            const QColor c = img.pixelColor(i, i);
            EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue()) << i;
        }
    }
}

TEST(DiscPicture, LightAndDarkAreShadedAlongTheDiagonal) {
    const QImage light = cellPicture(1);
    const QImage dark = cellPicture(2);
    // Upper-left rim, just inside it, centre, lower-right quarter.
    EXPECT_GT(greyOf(light.pixelColor(13, 13)), 230);
    // Two pixels in from the bright rim the shade has dropped from above 230 to below 70, so
    // moving a sample point by even one pixel can break these limits.
    EXPECT_LT(greyOf(light.pixelColor(15, 15)), 70);
    EXPECT_NEAR(greyOf(light.pixelColor(24, 24)), 140, 20);
    EXPECT_EQ(greyOf(light.pixelColor(30, 30)), 255);
    EXPECT_LT(greyOf(dark.pixelColor(15, 15)), 25);
    EXPECT_NEAR(greyOf(dark.pixelColor(24, 24)), 50, 15);
    EXPECT_GT(greyOf(dark.pixelColor(32, 32)), 100);
    // The dark disc is darker everywhere along the diagonal.
    for (int i = 14; i <= 34; ++i) {
        // The comparison is strict at each step, so the discs stay distinguishable even where the
        // light one is at its darkest.
        EXPECT_LT(greyOf(dark.pixelColor(i, i)), greyOf(light.pixelColor(i, i))) << i;
    }
}

TEST(ButtonGlyph, HasASeeThroughFrameAGreyGroundAnd32PixelDisc) {
    for (Disc d : {Disc::none, Disc::light, Disc::dark}) {
        const QImage g = buttonGlyph(d);
        ASSERT_EQ(g.size(), QSize(40, 40));
        // One index runs along all four edges, so the corners are covered as well.
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(qAlpha(g.pixel(i, 0)), 0);
            EXPECT_EQ(qAlpha(g.pixel(0, i)), 0);
            EXPECT_EQ(qAlpha(g.pixel(i, 39)), 0);
            EXPECT_EQ(qAlpha(g.pixel(39, i)), 0);
        }
        EXPECT_EQ(g.pixelColor(2, 2), QColor(229, 229, 229));
        const bool disc = d != Disc::none;
        // For Disc::none the flag is false, so the same line demands plain ground there. Pixels 4
        // and 35 are the ends of the 32-pixel disc, and 3 and 36 just outside must be ground for
        // every glyph.
        EXPECT_EQ(g.pixelColor(4, 20) != QColor(229, 229, 229), disc);
        EXPECT_EQ(g.pixelColor(35, 20) != QColor(229, 229, 229), disc);
        EXPECT_EQ(g.pixelColor(3, 20), QColor(229, 229, 229));
        EXPECT_EQ(g.pixelColor(36, 20), QColor(229, 229, 229));
    }
}

TEST(ProgramIcon, InstalledPngIsTheIconTheProgramDraws) {
    const QImage png(QUORB_SOURCE_DIR "/data/quorb.png");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32), programIcon());
}

} // namespace
} // namespace quorb
