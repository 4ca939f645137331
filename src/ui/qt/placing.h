// Controls placed by fixed pixels, in the language's direction: a language
// written from the right sees the window's fixed layout mirrored.
#pragma once

#include <QRect>

class QLabel;

namespace quorb {

// Where `ltr`, placed for left-to-right inside a parent `width` pixels
// wide, sits in the application's direction.
QRect placed(const QRect& ltr, int width);

// A label's width follows its text, growing from where the text starts: its
// left edge, or its right one from right to left.
void fitWidth(QLabel* label);

// A script whose line is taller than the label's gets up to `most` pixels of
// height, and a smaller size where even that is not enough.
void fitLine(QLabel* label, int most);

} // namespace quorb
