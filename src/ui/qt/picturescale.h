// A widget's contents drawn larger as one picture: every child keeps the
// geometry and font it was built with, and is placed and lettered a number
// of times that size from an origin.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace quorb {

class PictureScale {
  public:
    // Takes the geometry and fonts of `root`'s children, and of theirs, as
    // they are now: the picture at scale 1.
    void capture(QWidget& root);

    qreal scale() const { return factor; }
    // The root's logical pixel where the picture's pixel (0, 0) lies.
    QPoint origin() const { return at; }
    // A rectangle of the picture on the root, in logical pixels.
    QRect map(const QRect& base) const;
    QRectF map(const QRectF& base) const;

    // Places and letters every captured widget for `scale` from `origin`.
    // At scale 1 and origin (0, 0) everything is as built.
    void apply(qreal scale, QPoint origin);

    // `font` at `scale` times its size.
    static QFont scaled(const QFont& font, qreal scale);

  private:
    struct Part {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool ownFont = false;
        bool onRoot = false; // placed from the origin, not from its parent
    };
    QPointer<QWidget> root;
    QFont rootFont;
    std::vector<Part> parts;
    qreal factor = 1;
    QPoint at;
};

} // namespace quorb
