/*
 * Mirrors fixed rectangles for right-to-left layouts and fits labels to their measured text;
 * placed() goes by the application's direction, fitWidth() by the label's own.
 */
#include "ui/qt/placing.h"

#include <QGuiApplication>
#include <QLabel>
#include <algorithm>

namespace quorb {

QRect placed(const QRect& ltr, int width) {
    if (!QGuiApplication::isRightToLeft()) return ltr;
    // The left gap becomes the right one: x 10, width 30 in a 100-pixel parent moves to x 60.
    return {width - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height()};
}

void fitWidth(QLabel* l) {
    const int w = l->fontMetrics().horizontalAdvance(l->text());
    if (l->isRightToLeft()) {
        const QRect r = l->geometry();
        // Shifting x by the change in width keeps the right edge still.
        l->setGeometry(r.x() + r.width() - w, r.y(), w, r.height());
    } else {
        l->resize(w, l->height());
    }
}

void fitLine(QLabel* l, int most) {
    // The font's line, or the text's own ink where it reaches beyond it.
    const int line =
        std::max(l->fontMetrics().height(), l->fontMetrics().boundingRect(l->text()).height());
    if (line <= l->height()) return;
    l->resize(l->width(), std::min(line, most));
    QFont f = l->font();
    // Measures a trial font without touching the label; the loop stops at 8 pixels even if the
    // text is still taller than `most`.
    const auto tall = [&l](const QFont& font) {
        const QFontMetrics m(font);
        return std::max(m.height(), m.boundingRect(l->text()).height());
    };
    while (tall(f) > most && f.pixelSize() > 8) f.setPixelSize(f.pixelSize() - 1);
    if (f != l->font()) l->setFont(f);
}

} // namespace quorb
