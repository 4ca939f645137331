// The program icon at every size of the desktop's icon theme, and the
// scalable icon the build writes: a corner of a green board with the four
// opening discs, laid out pixel by pixel up to 48 pixels.
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/qt/pictures.h"

namespace quorb {
namespace {

// The pixel at a fraction of the icon's side, both ways.
QRgb at(const QImage& img, double fx, double fy) {
    return img.pixel(static_cast<int>(fx * img.width()), static_cast<int>(fy * img.height()));
}

bool isGreen(QRgb p) {
    return qAlpha(p) == 255 && qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 20;
}

// Pixels neither fully covered nor fully see-through.
int partlyCovered(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) % 255 != 0;
    return n;
}

QImage fromSvg(int size) {
    QSvgRenderer svg(QStringLiteral(QUORB_ICON_SVG));
    QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    svg.render(&p);
    p.end();
    return drawn.convertToFormat(QImage::Format_ARGB32);
}

class IconSizeTest : public testing::TestWithParam<int> {};

TEST_P(IconSizeTest, IsAGreenBoardWithTheOpeningDiscsOnASeeThroughGround) {
    const int size = GetParam();
    const QImage icon = programIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_TRUE(isGreen(at(icon, 0.5, 0.5)));
    // Upper left, upper right, lower left, lower right: light, dark, dark, light.
    const double centres[4][2] = {{0.34, 0.34}, {0.66, 0.34}, {0.34, 0.66}, {0.66, 0.66}};
    for (int i = 0; i < 4; ++i) {
        const QRgb p = at(icon, centres[i][0], centres[i][1]);
        EXPECT_EQ(qAlpha(p), 255) << "disc " << i;
        if (i == 1 || i == 2) {
            EXPECT_LT(qGray(p), 80) << "disc " << i;
        } else {
            EXPECT_GT(qGray(p), 200) << "disc " << i;
            EXPECT_LE(std::abs(qRed(p) - qBlue(p)), 8) << "disc " << i << " is not white";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, IconSizeTest, testing::ValuesIn(kIconSizes));

// Up to 48 pixels the board's outline falls on whole pixels: across its
// middle, a pixel is see-through or fully covered, and far fewer are partly
// covered than when the scalable drawing is merely rendered at that size.
TEST(ProgramIcon, SmallSizesAreLaidOutOnWholePixels) {
    for (const int size : kIconSizes) {
        if (size > kHintedIconUpTo) continue;
        SCOPED_TRACE(size);
        const QImage icon = programIcon(size);
        for (int i = 0; i < size; ++i) {
            EXPECT_EQ(qAlpha(icon.pixel(size / 2, i)) % 255, 0) << "row " << i;
            EXPECT_EQ(qAlpha(icon.pixel(i, size / 2)) % 255, 0) << "column " << i;
        }
        EXPECT_LT(partlyCovered(icon) * 2, partlyCovered(fromSvg(size)));
    }
}

// The sizes above are the scalable drawing, pixel for pixel.
TEST(ProgramIcon, LargeSizesAreTheScalableIcon) {
    QSvgRenderer svg(QStringLiteral(QUORB_ICON_SVG));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, kIconDesign, kIconDesign));
    for (const int size : kIconSizes) {
        if (size <= kHintedIconUpTo) continue;
        EXPECT_EQ(fromSvg(size), programIcon(size)) << size;
    }
}

} // namespace
} // namespace quorb
