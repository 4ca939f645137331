#include "ui/qt/picturescale.h"

#include <QLabel>
#include <algorithm>

namespace quorb {

namespace {

// Edges are rounded, not sizes, so pieces that touch at scale 1 still touch.
QRect scaleRect(const QRect& base, qreal scale, QPoint at) {
    const int left = qRound(base.x() * scale);
    const int top = qRound(base.y() * scale);
    return QRect(at.x() + left, at.y() + top, qRound((base.x() + base.width()) * scale) - left,
                 qRound((base.y() + base.height()) * scale) - top);
}

} // namespace

void PictureScale::capture(QWidget& widget) {
    root = &widget;
    rootFont = widget.font();
    parts.clear();
    for (QWidget* w : widget.findChildren<QWidget*>()) {
        // Windows of their own (menus, dialogs) are not part of the picture.
        if (w->isWindow()) continue;
        parts.push_back({w, w->geometry(), w->font(), w->testAttribute(Qt::WA_SetFont),
                         w->parentWidget() == &widget});
    }
    factor = 1;
    at = {};
}

QRect PictureScale::map(const QRect& base) const {
    return scaleRect(base, factor, at);
}

QRectF PictureScale::map(const QRectF& base) const {
    return QRectF(QPointF(at) + base.topLeft() * factor, base.size() * factor);
}

QFont PictureScale::scaled(const QFont& font, qreal scale) {
    QFont f = font;
    if (f.pixelSize() > 0) {
        f.setPixelSize(std::max(1, qRound(f.pixelSize() * scale)));
    } else if (f.pointSizeF() > 0) {
        f.setPointSizeF(f.pointSizeF() * scale);
    }
    return f;
}

void PictureScale::apply(qreal scale, QPoint origin) {
    if (!root || (scale == factor && origin == at)) return;
    factor = scale;
    at = origin;
    root->setFont(scaled(rootFont, scale));
    for (const Part& part : parts) {
        QWidget* w = part.widget;
        if (!w) continue;
        if (part.ownFont) w->setFont(scaled(part.font, scale));
        QRect r = scaleRect(part.geometry, scale, part.onRoot ? origin : QPoint());
        // A label whose width follows its text keeps room for all of it:
        // letters do not grow exactly in step with the picture.
        // From right to left the text starts at the right edge, which stays.
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty()) {
            const int width = std::max(r.width(), l->fontMetrics().horizontalAdvance(l->text()));
            if (l->isRightToLeft()) {
                r.setLeft(r.right() + 1 - width);
            } else {
                r.setWidth(width);
            }
        }
        w->setGeometry(r);
    }
}

} // namespace quorb
