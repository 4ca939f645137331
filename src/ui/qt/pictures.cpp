#include "ui/qt/pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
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

// Where the icon's parts lie on its square, in pixels or design units: a
// corner of a board, its two middle cells each way whole and the outer ones
// in part, with the four opening discs on the middle cells.
struct IconLayout {
    double left, top; // the board's face, its top-left corner
    double face;      // the face's side
    double depth;     // the board's edge, showing below the face
    double radius;    // the face's corners
    double half;      // the outer cells, as far as they show; 0 for none
    double cell;      // the middle cells' side
    double line;      // the lines between cells
    double inset;     // from a middle cell's side to its disc
    double rim;       // a disc's darker edge, showing below it
};

// The scalable drawing on its kIconDesign-unit square.
constexpr IconLayout kDesign{8, 6, 112, 5, 10, 15, 38, 2, 4, 3};
static_assert(2 * kDesign.half + 2 * kDesign.cell + 3 * kDesign.line == kDesign.face);

// Up to 48 pixels every edge and line falls on whole pixels, and below 20
// only the middle cells are left, so that the discs stay large.
IconLayout hintedLayout(int n) {
    const int margin = std::max(1, n / 16);
    const int depth = std::max(1, n / 24);
    const int half = n < 20 ? 0 : n * 15 / kIconDesign;
    const int lines = half > 0 ? 3 : 1;
    const int cell = (n - 2 * margin - 2 * half - lines) / 2;
    const int face = 2 * half + 2 * cell + lines;
    return {static_cast<double>((n - face) / 2),
            static_cast<double>((n - face - depth) / 2),
            static_cast<double>(face),
            static_cast<double>(depth),
            static_cast<double>(std::max(1, n / 16)),
            static_cast<double>(half),
            static_cast<double>(cell),
            1,
            static_cast<double>(cell / 8),
            static_cast<double>(std::max(1, cell / 10))};
}

const QColor kBoardFace{46, 160, 98};
const QColor kBoardLine{28, 118, 70};
const QColor kBoardEdge{20, 92, 54};
const QColor kLightDisc{250, 250, 248};
const QColor kLightRim{184, 184, 180};
const QColor kDarkDisc{46, 44, 52};
const QColor kDarkRim{14, 13, 18};

void drawIcon(QPainter& p, const IconLayout& l) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const QRectF face(l.left, l.top, l.face, l.face);
    p.setBrush(kBoardEdge);
    p.drawRoundedRect(face.translated(0, l.depth), l.radius, l.radius);
    p.setBrush(kBoardFace);
    p.drawRoundedRect(face, l.radius, l.radius);
    // Lines as filled bands, which a hinted layout puts on whole pixels.
    p.setBrush(kBoardLine);
    const int lines = l.half > 0 ? 3 : 1;
    const double firstLine = l.half > 0 ? l.half : l.cell;
    for (int i = 0; i < lines; ++i) {
        const double at = firstLine + i * (l.cell + l.line);
        p.drawRect(QRectF(l.left + at, l.top, l.line, l.face));
        p.drawRect(QRectF(l.left, l.top + at, l.face, l.line));
    }
    // The opening: light upper left and lower right, dark otherwise.
    const double firstCell = l.half > 0 ? l.half + l.line : 0;
    const double d = l.cell - 2 * l.inset;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            const bool dark = row != col;
            const QRectF disc(l.left + firstCell + col * (l.cell + l.line) + l.inset,
                              l.top + firstCell + row * (l.cell + l.line) + l.inset, d, d);
            p.setBrush(dark ? kDarkRim : kLightRim);
            p.drawEllipse(disc.translated(0, l.rim));
            p.setBrush(dark ? kDarkDisc : kLightDisc);
            p.drawEllipse(disc);
        }
    }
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
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    if (size <= kHintedIconUpTo) {
        drawIcon(p, hintedLayout(size));
    } else {
        p.scale(static_cast<double>(size) / kIconDesign, static_cast<double>(size) / kIconDesign);
        drawIcon(p, kDesign);
    }
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

void paintScalableIcon(QPainter& p) {
    drawIcon(p, kDesign);
}

} // namespace quorb
