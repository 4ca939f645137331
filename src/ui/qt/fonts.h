// The window fonts at fixed pixel heights, mapped onto faces a Linux desktop has.
#pragma once

#include <QFont>

#include "game/controls.h"

namespace quorb {

// A face at a pixel height. msSansSerif and arial -> Liberation Sans (Arial metrics, close in width
// for the one, metric-compatible for the other); tahoma -> DejaVu Sans (the
// same humanist, open shapes); smallFonts -> DejaVu Sans (hinted to stay
// legible at 9 px).
inline QFont uiFont(Face face, int pixels, bool bold = false, bool italic = false) {
    QFont f;
    if (face == Face::tahoma || face == Face::smallFonts) {
        f.setFamilies({"DejaVu Sans", "Liberation Sans", "Arimo"});
    } else {
        f.setFamilies({"Liberation Sans", "Arimo", "DejaVu Sans"});
    }
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The window font: controls without a font of their own use it.
inline QFont windowFont() {
    return uiFont(Face::msSansSerif, 13, true);
}

// The font a control's look asks for.
inline QFont lookFont(const Look& look) {
    return look.face == Face::window ? windowFont()
                                     : uiFont(look.face, look.pixels, look.bold, look.italic);
}

} // namespace quorb
