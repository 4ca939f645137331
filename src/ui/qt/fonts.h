// The window fonts at fixed pixel heights, mapped onto faces a Linux desktop has.
#pragma once

#include <QFont>

namespace quorb {

enum class Face {
    msSansSerif, // -> Liberation Sans (Arial metrics, close in width)
    tahoma,      // -> DejaVu Sans (the same humanist, open shapes)
    arial,       // -> Liberation Sans (metric-compatible)
    smallFonts,  // -> DejaVu Sans (hinted to stay legible at 9 px)
};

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

} // namespace quorb
