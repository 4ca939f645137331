// The pictures of the game, drawn with QPainter at start-up: the five cell
// pictures of the board, the glyphs of the setup buttons, the About box's
// picture and the program icon. Nothing is loaded from files.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <array>

#include "game/game.h"

class QPainter;

namespace quorb {

// A cell's picture covers its pitch and the first pixel of its neighbour's
// frame.
inline constexpr int kCellSize = kCellPitch + 1;
inline constexpr int kGlyphSize = 40;
inline constexpr int kIconSize = 32;

// Pale cyan ground and grey frame of a board cell.
inline const QColor kCellGround{197, 239, 239};
inline const QColor kCellFrame{132, 132, 132};

// What a picture shows on its ground.
enum class Disc { none, light, dark };

// Every picture but the icon is drawn for a device pixel ratio, so it is
// crisp at any scale: a logical pixel v from the picture's corner starts at
// device pixel devicePixel(v, ratio), and a one-pixel line is
// lineWidth(ratio) device pixels wide. At ratio 1 both are the identity.
int devicePixel(int v, qreal ratio);
int lineWidth(qreal ratio);
// Device size of a cell picture: the board's step between two cells plus
// the frame line the two share.
int cellDeviceSize(qreal ratio);

// Picture `index` of the board's image list: 0 empty cell, 1 light disc,
// 2 dark disc, 3 legal-move marker, 4 hint marker.
QImage cellPicture(int index, qreal ratio = 1);

// A cell with the given frame and ground colours and a disc on it.
QImage discCell(QColor frame, QColor ground, Disc disc, qreal ratio = 1);

// Glyph of a setup button: grey ground, a frame that is see-through, and a
// 32-pixel disc (or none).
QImage buttonGlyph(Disc disc, qreal ratio = 1);

// The program icon: a corner of a green board with the four opening discs,
// `size` pixels square on a see-through ground. Up to kHintedIconUpTo pixels
// it is laid out for its size, every edge and line on whole pixels; above,
// it is the scalable drawing at that size.
QImage programIcon(int size = kIconSize);
inline constexpr int kHintedIconUpTo = 48;

// The sizes the icon theme gets, and the window's icon offers: data/CMakeLists.txt
// reads this list.
inline constexpr std::array kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The program icon at every size of kIconSizes.
QIcon programIcons();

// The icon's drawing on a kIconDesign-unit square, for painters that record
// shapes rather than pixels (the scalable icon).
inline constexpr int kIconDesign = 128;
void paintScalableIcon(QPainter& p);

} // namespace quorb
