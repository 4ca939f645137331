#include "ui/qt/pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace quorb {
namespace {

// Grey levels of a disc along the diagonal from its upper-left edge
// (s = -1) through the centre (s = 0) to its lower-right edge (s = 1).
int bodyGrey(Disc disc, double s) {
    if (disc == Disc::light) {
        if (s <= 0) return static_cast<int>(std::lround(30 + (s + 1) * 110));
        return std::min(255, static_cast<int>(std::lround(140 + s * 230)));
    }
    if (s <= 0) return static_cast<int>(std::lround(8 + (s + 1) * 42));
    return static_cast<int>(std::lround(50 + s * 120));
}

int rimGrey(Disc disc, double s) {
    // The two rims meet softly along the other diagonal.
    const double t = std::clamp((s + 0.25) / 0.5, 0.0, 1.0);
    const double upper = disc == Disc::light ? 255 : 90;
    const double lower =
        disc == Disc::light ? 210 - 40 * std::max(s, 0.0) : 115 - 40 * std::max(s, 0.0);
    return static_cast<int>(std::lround(upper + (lower - upper) * t));
}

int blend(int top, int ground, double cover) {
    return static_cast<int>(std::lround(top * cover + ground * (1 - cover)));
}

// Paints a shaded disc of the given diameter centred on the continuous point
// (c, c), blending its edge pixels with what the image holds beneath; its
// rim is one logical pixel wide.
void paintDisc(QImage& img, Disc disc, double c, double diameter, qreal ratio) {
    if (disc == Disc::none) return;
    const double r = diameter / 2;
    constexpr int kSub = 8;
    const int lo = static_cast<int>(std::floor(c - r)) - 1;
    const int hi = static_cast<int>(std::ceil(c + r)) + 1;
    for (int y = std::max(lo, 0); y <= std::min(hi, img.height() - 1); ++y) {
        for (int x = std::max(lo, 0); x <= std::min(hi, img.width() - 1); ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const double dx = x + (sx + 0.5) / kSub - c;
                    const double dy = y + (sy + 0.5) / kSub - c;
                    if (dx * dx + dy * dy <= r * r) ++inside;
                }
            }
            if (inside == 0) continue;
            const double cover = static_cast<double>(inside) / (kSub * kSub);
            const double dx = x + 0.5 - c;
            const double dy = y + 0.5 - c;
            const double s = std::clamp((dx + dy) / (std::sqrt(2.0) * r), -1.0, 1.0);
            const bool rim = std::sqrt(dx * dx + dy * dy) > r - ratio;
            const int grey = rim ? rimGrey(disc, s) : bodyGrey(disc, s);
            const QColor under = img.pixelColor(x, y);
            img.setPixelColor(x, y,
                              QColor(blend(grey, under.red(), cover),
                                     blend(grey, under.green(), cover),
                                     blend(grey, under.blue(), cover), under.alpha()));
        }
    }
}

// A square of `size` device pixels: a frame `line` pixels wide around the ground.
QImage framedSquare(int size, int line, QColor frame, QColor ground, qreal ratio) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(ground);
    for (int k = 0; k < line; ++k) {
        for (int i = 0; i < size; ++i) {
            img.setPixelColor(i, k, frame);
            img.setPixelColor(i, size - 1 - k, frame);
            img.setPixelColor(k, i, frame);
            img.setPixelColor(size - 1 - k, i, frame);
        }
    }
    img.setDevicePixelRatio(ratio);
    return img;
}

} // namespace

int devicePixel(int v, qreal ratio) {
    return qRound(v * ratio);
}

int lineWidth(qreal ratio) {
    return std::max(1, qRound(ratio));
}

int cellDeviceSize(qreal ratio) {
    return devicePixel(kCellSize - 1, ratio) + lineWidth(ratio);
}

QImage discCell(QColor frame, QColor ground, Disc disc, qreal ratio) {
    QImage img = framedSquare(cellDeviceSize(ratio), lineWidth(ratio), frame, ground, ratio);
    // 33 pixels across, filling pixels 8..40 around the centre pixel 24.
    paintDisc(img, disc, img.width() / 2.0, 33 * ratio, ratio);
    return img;
}

QImage cellPicture(int index, qreal ratio) {
    switch (index) {
    case 1:
        return discCell(kCellFrame, kCellGround, Disc::light, ratio);
    case 2:
        return discCell(kCellFrame, kCellGround, Disc::dark, ratio);
    default:
        break;
    }
    const int line = lineWidth(ratio);
    QImage img = framedSquare(cellDeviceSize(ratio), line, kCellFrame, kCellGround, ratio);
    if (index == 3) {
        // A small diagonal cross on the 7 x 7 square from (21, 21) to (27, 27),
        // its strokes `line` pixels wide in every row.
        const int from = devicePixel(21, ratio);
        const int to = devicePixel(28, ratio);
        for (int y = from; y < to; ++y) {
            for (int x = from; x < to; ++x) {
                const int down = (x - from) - (y - from);
                const int up = (to - 1 - x) - (y - from);
                if ((down >= 0 && down < line) || (up >= 0 && up < line)) {
                    img.setPixelColor(x, y, kCellFrame);
                }
            }
        }
    } else if (index == 4) {
        // Row 25 from column 13 to 35, column 24 from row 13 to 36.
        const int row = devicePixel(25, ratio);
        const int column = devicePixel(24, ratio);
        for (int y = row; y < row + line; ++y) {
            for (int x = devicePixel(13, ratio); x < devicePixel(36, ratio); ++x) {
                img.setPixelColor(x, y, kCellFrame);
            }
        }
        for (int y = devicePixel(13, ratio); y < devicePixel(37, ratio); ++y) {
            for (int x = column; x < column + line; ++x) img.setPixelColor(x, y, kCellFrame);
        }
    }
    return img;
}

QImage buttonGlyph(Disc disc, qreal ratio) {
    QImage img = framedSquare(devicePixel(kGlyphSize, ratio), lineWidth(ratio), Qt::black,
                              QColor(229, 229, 229), ratio);
    paintDisc(img, disc, img.width() / 2.0, 32 * ratio, ratio);
    // The frame takes the colour of the lower-left pixel, the see-through one.
    const QRgb clear = img.pixel(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) == clear) img.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return img;
}

namespace {

// The opening discs: hollow upper left and lower right, filled otherwise.
template <class Rect> void drawDiscs(QPainter& p, const Rect (&discs)[4]) {
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i == 1 || i == 2 ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        p.drawEllipse(discs[i]);
    }
}

// The icon on its 32-pixel grid: the painter's transform gives the size.
void drawIcon(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    // Strokes of "quorb", each letter a little off the line as if by hand.
    const auto stroke = [&p](std::initializer_list<QPoint> pts, int dy) {
        QPolygon poly;
        for (const QPoint& pt : pts) poly << pt + QPoint(0, dy);
        p.drawPolyline(poly);
    };
    stroke({{5, 5}, {3, 4}, {1, 5}, {1, 8}, {2, 10}, {4, 10}, {5, 8}}, 0); // q bowl
    stroke({{5, 4}, {5, 13}, {6, 12}}, 0);                                 // q stem
    stroke({{7, 4}, {7, 9}, {8, 10}, {10, 10}, {11, 8}}, 1);               // u
    stroke({{11, 4}, {11, 10}, {12, 10}}, 1);
    stroke({{15, 4}, {13, 5}, {13, 9}, {15, 10}, {17, 9}, {17, 5}, {15, 4}}, 0); // o
    stroke({{19, 4}, {19, 10}}, 1);                                              // r
    stroke({{19, 6}, {20, 5}, {22, 4}}, 1);
    stroke({{24, 1}, {24, 10}, {26, 10}, {28, 9}, {28, 6}, {26, 5}, {24, 6}}, 0); // b
    const QRect discs[] = {{9, 17, 6, 6}, {17, 17, 6, 6}, {9, 25, 6, 6}, {17, 25, 6, 6}};
    drawDiscs(p, discs);
}

// Below 24 pixels the letters would blur into grey, so the small icons show
// the four opening discs alone, filling the square.
void drawSmallIcon(QPainter& p) {
    p.setPen(QPen(Qt::black, 2));
    const QRectF discs[] = {
        {1.5, 1.5, 13, 13}, {17.5, 1.5, 13, 13}, {1.5, 17.5, 13, 13}, {17.5, 17.5, 13, 13}};
    drawDiscs(p, discs);
}

constexpr int kSmallIconBelow = 24;

// Outside the 32-pixel drawing a grid point stands for the centre of its
// pixel, as the aliased pen puts it, and the strokes are smoothed.
void toContinuousGrid(QPainter& p, double scale) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    p.translate(0.5, 0.5);
}

} // namespace

namespace {

// The program icon, drawn at the size asked for when it is asked for: a
// window's icon costs no memory for sizes the desktop never shows.
class ProgramIconEngine : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int size = std::max(1, std::min(rect.width(), rect.height()));
        painter->drawImage(QRect(rect.topLeft(), QSize(size, size)), programIcon(size));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(programIcon(std::max(1, std::min(size.width(), size.height()))));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : kIconSizes) sizes << QSize(size, size);
        return sizes;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

} // namespace

QIcon programIcons() {
    return QIcon(new ProgramIconEngine);
}

QImage programIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    if (size == kIconSize) {
        p.setRenderHint(QPainter::Antialiasing, false);
        drawIcon(p);
    } else if (size < kSmallIconBelow) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(static_cast<double>(size) / kIconSize, static_cast<double>(size) / kIconSize);
        drawSmallIcon(p);
    } else {
        toContinuousGrid(p, static_cast<double>(size) / kIconSize);
        drawIcon(p);
    }
    return img;
}

void paintScalableIcon(QPainter& p) {
    p.fillRect(QRect(0, 0, kIconSize, kIconSize), Qt::white);
    toContinuousGrid(p, 1);
    drawIcon(p);
}

} // namespace quorb
