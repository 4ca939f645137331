// Writes the program icon into the folder of an icon theme: a PNG at every
// size the window's icon offers too (kIconSizes), as
// THEME/<size>x<size>/apps/ID.png, and the scalable drawing as
// THEME/scalable/apps/ID.svg.
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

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

// The folder THEME/NAME/apps, made when missing; "" when it cannot be.
QString appsFolder(const QString& theme, const QString& name) {
    const QString folder = theme + QLatin1Char('/') + name + QStringLiteral("/apps");
    return QDir().mkpath(folder) ? folder : QString();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s THEME_FOLDER APP_ID\n", argv[0]);
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]);
    const QString file = QString::fromLocal8Bit(argv[2]);
    for (const int size : quorb::kIconSizes) {
        const QString folder = appsFolder(theme, QStringLiteral("%1x%1").arg(size));
        const QString png = folder + QLatin1Char('/') + file + QStringLiteral(".png");
        if (folder.isEmpty() || !quorb::programIcon(size).save(png, "PNG")) {
            std::fprintf(stderr, "%s: cannot write the %d-pixel icon into %s\n", argv[0], size,
                         argv[1]);
            return 1;
        }
    }
    const QString folder = appsFolder(theme, QStringLiteral("scalable"));
    if (folder.isEmpty() || !writeSvg(folder + QLatin1Char('/') + file + QStringLiteral(".svg"))) {
        std::fprintf(stderr, "%s: cannot write the scalable icon into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
