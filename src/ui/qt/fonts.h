// The window fonts at fixed pixel heights, mapped onto faces a Linux desktop has.
#pragma once

#include <QFont>
#include <QString>

#include "game/controls.h"

class QGuiApplication;

namespace quorb {

// The face a language written in another script than Latin or Cyrillic is
// shown in, from the fonts the package recommends: Han in the forms its
// readers know (simplified, traditional, Japanese), whatever the locale says.
struct ScriptFace {
    const char* language; // as the catalogue is named: "zh_CN", or "ar" for every Arabic
    const char* family;
    int smallest; // the smallest pixel height its letters stay legible at
};

// The face of `language`, or none where the window's own faces serve.
const ScriptFace* scriptFace(const QString& language);
// The face of the language installed.
const ScriptFace* scriptFace();

// A face at a pixel height. msSansSerif and arial -> Liberation Sans (Arial metrics, close in width
// for the one, metric-compatible for the other); tahoma -> DejaVu Sans (the
// same humanist, open shapes); smallFonts -> DejaVu Sans (hinted to stay
// legible at 9 px). A language of another script takes its script's face,
// upright (those scripts have no italic, and a slanted one is no italic), at
// least as large as it stays legible.
QFont uiFont(Face face, int pixels, bool bold = false, bool italic = false);

// The window font: controls without a font of their own use it.
inline QFont windowFont() {
    return uiFont(Face::msSansSerif, 13, true);
}

// The font a control's look asks for.
inline QFont lookFont(const Look& look) {
    return look.face == Face::window ? windowFont()
                                     : uiFont(look.face, look.pixels, look.bold, look.italic);
}

// The desktop's font for menus and dialogs, with the installed language's
// script face first where it has one.
void useScriptFace(QGuiApplication& app);

} // namespace quorb
