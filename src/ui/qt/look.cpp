/*
 * Fills a palette from one constant table and installs it for the whole application. lightPalette
 * builds a new QPalette on each call and touches no shared state; keepLightLook hands that palette
 * to QApplication::setPalette, which replaces the one in use.
 */
#include "ui/qt/look.h"

#include <QApplication>

namespace quorb {

QPalette lightPalette() {
    struct Colours {
        QPalette::ColorRole role;
        QRgb normal; // active and inactive windows
        QRgb disabled;
    };
    // Values are 0xAARRGGBB. A role without a row here stays as the default-constructed palette
    // has it, so a role that must not follow the desktop needs its own row.
    static constexpr Colours colours[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    QPalette p;
    for (const Colours& c : colours) {
        // fromRgba keeps the alpha byte, which QColor's plain QRgb constructor ignores:
        // PlaceholderText, 0x80000000, stays black at alpha 128 instead of turning opaque.
        p.setColor(QPalette::Active, c.role, QColor::fromRgba(c.normal));
        p.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.normal));
        p.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    return p;
}

void keepLightLook() {
    QApplication::setPalette(lightPalette());
}

} // namespace quorb
