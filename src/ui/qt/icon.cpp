// Writes the program icon for the desktop's icon theme: a PNG of a given
// size (32 pixels unless told), or the scalable drawing as SVG.
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "ui/qt/pictures.h"

namespace {

bool writeSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(quorb::kIconDesign, quorb::kIconDesign));
    svg.setViewBox(QRect(0, 0, quorb::kIconDesign, quorb::kIconDesign));
    svg.setTitle(QStringLiteral("Quorb"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    // The icon has no text, but the generator writes the painter's font into
    // every group; without an application that font has no valid size.
    QFont font;
    font.setPixelSize(quorb::kIconDesign);
    p.setFont(font);
    quorb::paintScalableIcon(p);
    return p.end();
}

bool toSize(const char* text, int& size) {
    const char* end = text + std::strlen(text);
    const auto [rest, ec] = std::from_chars(text, end, size);
    return ec == std::errc() && rest == end && size >= 1 && size <= 1024;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [SIZE] | OUTPUT.svg\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (out.endsWith(QLatin1String(".svg"))) {
        if (argc != 2) {
            std::fprintf(stderr, "%s: an SVG has no pixel size\n", argv[0]);
            return 2;
        }
        return writeSvg(out) ? 0 : 1;
    }
    int size = quorb::kIconSize;
    if (argc == 3 && !toSize(argv[2], size)) {
        std::fprintf(stderr, "%s: SIZE must be 1 to 1024 pixels\n", argv[0]);
        return 2;
    }
    return quorb::programIcon(size).save(out, "PNG") ? 0 : 1;
}
