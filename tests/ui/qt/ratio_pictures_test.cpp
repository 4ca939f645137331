// The pictures drawn for a device pixel ratio: sizes, frame lines and the
// places of the discs and markers follow the ratio, and a picture at 2x is
// drawn anew, not the 1x picture scaled up.
#include <gtest/gtest.h>

#include "ui/qt/pictures.h"

namespace quorb {
namespace {

const QColor kGrey(132, 132, 132);
const QColor kCyan(197, 239, 239);
const QColor kGlyphGround(229, 229, 229);

struct RatioCase {
    qreal ratio;
    int cell;  // device size of a cell picture: 48 pixels of step, one line
    int glyph; // device size of a button glyph
    int line;  // device width of a one-pixel line
};

class RatioPictureTest : public testing::TestWithParam<RatioCase> {};

// The smallest device rectangle holding every pixel of `img` that differs
// from `ground`, leaving out a frame `line` pixels wide.
QRect markedBox(const QImage& img, QColor ground, int line) {
    QRect box;
    for (int y = line; y < img.height() - line; ++y) {
        for (int x = line; x < img.width() - line; ++x) {
            if (img.pixelColor(x, y) != ground) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The device rectangle that logical pixels [from, to) cover both ways.
QRect logicalSquare(int from, int to, qreal ratio) {
    return QRect(QPoint(qRound(from * ratio), qRound(from * ratio)),
                 QPoint(qRound(to * ratio) - 1, qRound(to * ratio) - 1));
}

TEST_P(RatioPictureTest, CellsHaveTheSizeAndFrameOfTheRatio) {
    const RatioCase c = GetParam();
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        const QImage img = cellPicture(index, c.ratio);
        ASSERT_EQ(img.size(), QSize(c.cell, c.cell));
        EXPECT_EQ(img.devicePixelRatio(), c.ratio);
        for (int i = 0; i < c.cell; ++i) {
            for (int k = 0; k < c.line; ++k) {
                EXPECT_EQ(img.pixelColor(i, k), kGrey);
                EXPECT_EQ(img.pixelColor(k, i), kGrey);
                EXPECT_EQ(img.pixelColor(i, c.cell - 1 - k), kGrey);
                EXPECT_EQ(img.pixelColor(c.cell - 1 - k, i), kGrey);
            }
        }
        // Just inside the frame: ground.
        EXPECT_EQ(img.pixelColor(c.line, c.line), kCyan);
        EXPECT_EQ(img.pixelColor(c.cell - 1 - c.line, c.cell - 1 - c.line), kCyan);
    }
    EXPECT_TRUE(markedBox(cellPicture(0, c.ratio), kCyan, c.line).isNull());
}

TEST_P(RatioPictureTest, MarkersAndDiscsCoverTheirPixelsAtTheRatio) {
    const RatioCase c = GetParam();
    // Legal-move cross: the square (21, 21)..(27, 27).
    EXPECT_EQ(markedBox(cellPicture(3, c.ratio), kCyan, c.line), logicalSquare(21, 28, c.ratio));
    // Hint cross: columns 13..35 of row 25 and rows 13..36 of column 24.
    const QRect hint = markedBox(cellPicture(4, c.ratio), kCyan, c.line);
    EXPECT_EQ(hint.left(), qRound(13 * c.ratio));
    EXPECT_EQ(hint.right(), qRound(36 * c.ratio) - 1);
    EXPECT_EQ(hint.top(), qRound(13 * c.ratio));
    EXPECT_EQ(hint.bottom(), qRound(37 * c.ratio) - 1);
    // Its strokes are one line wide: the row through the middle of the
    // vertical stroke's upper arm crosses `line` marked pixels.
    const QImage hintImg = cellPicture(4, c.ratio);
    int across = 0;
    for (int x = c.line; x < c.cell - c.line; ++x) {
        across += hintImg.pixelColor(x, qRound(18 * c.ratio)) == kGrey;
    }
    EXPECT_EQ(across, c.line);
    // Discs fill pixels 8..40; their blended edge may reach one device
    // pixel either way.
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        const QRect disc = markedBox(cellPicture(index, c.ratio), kCyan, c.line);
        const QRect logical = logicalSquare(8, 41, c.ratio);
        EXPECT_LE(std::abs(disc.left() - logical.left()), 1);
        EXPECT_LE(std::abs(disc.right() - logical.right()), 1);
        EXPECT_LE(std::abs(disc.top() - logical.top()), 1);
        EXPECT_LE(std::abs(disc.bottom() - logical.bottom()), 1);
    }
}

TEST_P(RatioPictureTest, GlyphsHaveTheSizeOfTheRatioAndASeeThroughFrame) {
    const RatioCase c = GetParam();
    for (Disc d : {Disc::none, Disc::light, Disc::dark}) {
        const QImage g = buttonGlyph(d, c.ratio);
        ASSERT_EQ(g.size(), QSize(c.glyph, c.glyph));
        EXPECT_EQ(g.devicePixelRatio(), c.ratio);
        for (int i = 0; i < c.glyph; ++i) {
            for (int k = 0; k < c.line; ++k) {
                EXPECT_EQ(qAlpha(g.pixel(i, k)), 0);
                EXPECT_EQ(qAlpha(g.pixel(k, i)), 0);
            }
        }
        EXPECT_EQ(g.pixelColor(c.line, c.line), kGlyphGround);
        // The disc, 32 pixels across, in the middle of its 40.
        const QRect disc = markedBox(g, kGlyphGround, c.line);
        if (d == Disc::none) {
            EXPECT_TRUE(disc.isNull());
        } else {
            EXPECT_LE(std::abs(disc.left() - qRound(4 * c.ratio)), 1);
            EXPECT_LE(std::abs(disc.right() - (qRound(36 * c.ratio) - 1)), 1);
        }
    }
}

TEST_P(RatioPictureTest, AboutBoxDiscIsTheCellDrawingInItsColours) {
    const RatioCase c = GetParam();
    const QColor frame(128, 128, 128), ground(196, 235, 234);
    const QImage img = discCell(frame, ground, Disc::light, c.ratio);
    ASSERT_EQ(img.size(), QSize(c.cell, c.cell));
    EXPECT_EQ(img.pixelColor(c.line - 1, c.cell / 2), frame);
    EXPECT_EQ(img.pixelColor(c.line, c.line), ground);
    // The same disc as the board's light one, blended with another ground.
    EXPECT_EQ(img.pixelColor(c.cell / 2, c.cell / 2),
              cellPicture(1, c.ratio).pixelColor(c.cell / 2, c.cell / 2));
}

INSTANTIATE_TEST_SUITE_P(Ratios, RatioPictureTest,
                         testing::Values(RatioCase{1, 49, 40, 1}, RatioCase{1.25, 61, 50, 1},
                                         RatioCase{1.5, 74, 60, 2}, RatioCase{2, 98, 80, 2}));

// A 1x picture scaled up by two has every 2 x 2 block of one colour; a
// picture drawn for 2x has finer edges than that.
bool isBlockyAt2x(const QImage& img) {
    for (int y = 0; y + 1 < img.height(); y += 2) {
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb p = img.pixel(x, y);
            if (img.pixel(x + 1, y) != p || img.pixel(x, y + 1) != p ||
                img.pixel(x + 1, y + 1) != p) {
                return false;
            }
        }
    }
    return true;
}

TEST(RatioPicture, At2xDiscsAndMarkersAreDrawnAnewNotScaledUp) {
    for (int index : {1, 2, 3}) {
        SCOPED_TRACE(index);
        const QImage img = cellPicture(index, 2);
        EXPECT_FALSE(isBlockyAt2x(img));
        EXPECT_NE(img, cellPicture(index).scaled(img.size()));
    }
    for (Disc d : {Disc::light, Disc::dark}) EXPECT_FALSE(isBlockyAt2x(buttonGlyph(d, 2)));
    // The check can fail: the 1x picture scaled up is caught.
    EXPECT_TRUE(isBlockyAt2x(cellPicture(1).scaled(98, 98)));
}

} // namespace
} // namespace quorb
