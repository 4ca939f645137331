#include "ui/qt/fonts.h"

#include <QApplication>
#include <algorithm>
#include <optional>

#include "ui/qt/texts.h"

namespace quorb {

namespace {

// Arabic, Persian and Hebrew: DejaVu Sans, which the package depends on
// anyway, has both scripts in its upright faces at the line height of the
// Latin ones. Devanagari: Lohit Devanagari (fonts-lohit-deva). Han, Kana and
// Hangul: Noto Sans CJK (fonts-noto-cjk), one face per region.
constexpr ScriptFace kScriptFaces[] = {
    {"ar", "DejaVu Sans", 11},         {"fa", "DejaVu Sans", 11},
    {"he", "DejaVu Sans", 10},         {"hi", "Lohit Devanagari", 12},
    {"ja", "Noto Sans CJK JP", 11},    {"ko", "Noto Sans CJK KR", 11},
    {"zh_CN", "Noto Sans CJK SC", 11}, {"zh_TW", "Noto Sans CJK TC", 11},
};

} // namespace

const ScriptFace* scriptFace(const QString& language) {
    for (const ScriptFace& f : kScriptFaces) {
        if (language == QLatin1String(f.language)) return &f;
    }
    // "ar_EG" as "ar"; the Chinese are named in full.
    const QString base = language.section('_', 0, 0);
    for (const ScriptFace& f : kScriptFaces) {
        if (base == QLatin1String(f.language)) return &f;
    }
    return nullptr;
}

const ScriptFace* scriptFace() {
    return scriptFace(installedLanguage());
}

QFont uiFont(Face face, int pixels, bool bold, bool italic) {
    QFont f;
    QStringList families = face == Face::tahoma || face == Face::smallFonts
                               ? QStringList{"DejaVu Sans", "Liberation Sans", "Arimo"}
                               : QStringList{"Liberation Sans", "Arimo", "DejaVu Sans"};
    if (const ScriptFace* script = scriptFace()) {
        families.prepend(script->family);
        pixels = std::max(pixels, script->smallest);
        italic = false;
    }
    f.setFamilies(families);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void useScriptFace(QGuiApplication& app) {
    // The desktop's own, as it was before any language changed it.
    static const QFont desktop = QGuiApplication::font();
    QFont f = desktop;
    if (const ScriptFace* script = scriptFace()) {
        QStringList families = desktop.families();
        if (families.isEmpty()) families << desktop.family();
        families.prepend(script->family);
        f.setFamilies(families);
    }
    if (f == QGuiApplication::font()) return;
    // Widgets hear of it only from QApplication's own.
    if (qobject_cast<QApplication*>(&app)) {
        QApplication::setFont(f);
    } else {
        QGuiApplication::setFont(f);
    }
}

} // namespace quorb
