// What the game asks of its window. The Qt window implements it; tests
// implement it with a recorder. The game never knows which one it talks to.
#pragma once

#include <string>

namespace quorb {

// The main window's controls and menu items, each once: its enumerator and
// its object name are the same word. A new control is one entry here.
// clang-format off
#define QUORB_CONTROLS(X)                                                                  \
    /* the client area's controls */                                                       \
    X(btnpass) X(lblhdisc) X(lblpdisc) X(lblover) X(Back) X(mforw) X(Hintb) X(white)       \
    X(black) X(startposition) X(endposition) X(putwhite) X(putblack) X(putnothing)         \
    X(moveprogress)                                                                        \
    /* the Game menu */                                                                    \
    X(New_game) X(Change_side) X(N1) X(tback) X(forw) X(Showmoves1) X(Invertdiscs1)        \
    X(Hint1) X(N2) X(Setupboard)                                                           \
    /* the Level menu, then the menu bar's own entry */                                    \
    X(Fun11) X(Fun21) X(Candidatemaster1) X(Master1) X(Gmaster1) X(Quorb1) X(About1)
// clang-format on

enum class Control : int {
#define QUORB_CONTROL_ENUMERATOR(name) name,
    QUORB_CONTROLS(QUORB_CONTROL_ENUMERATOR)
#undef QUORB_CONTROL_ENUMERATOR
        Count
};

// Object name of a control, e.g. "btnpass".
const char* controlName(Control c);

class Window {
  public:
    virtual ~Window() = default;
    // Draws picture `index` (0..4) of the image list with its top-left corner
    // at client pixel (x, y); it is on the visible window before this returns.
    virtual void drawImage(int index, int x, int y) = 0;
    // Replaces a label's text; the label grows or shrinks to fit.
    virtual void setText(Control c, const std::string& text) = 0;
    virtual void setVisible(Control c, bool visible) = 0;
    virtual void setEnabled(Control c, bool enabled) = 0;
    // Checking an item of the level group unchecks the other five.
    virtual void setChecked(Control c, bool checked) = 0;
    virtual bool isChecked(Control c) const = 0;
    // Position of the progress bar, 0..100; larger values show it full.
    virtual void setProgress(int position) = 0;
    // Shows the About box modally; returns when it is closed.
    virtual void showAbout() = 0;
    // Shows a message in the platform's standard error box.
    virtual void showError(const std::string& message) = 0;
    // The desktop's clipboard, as text; a window without one keeps nothing.
    // Of a text longer than `most` bytes, more than `most` bytes but not
    // necessarily all: a paste that long is refused, so it is never copied.
    virtual std::string clipboardText(std::size_t /*most*/) { return {}; }
    virtual void setClipboardText(const std::string&) {}
};

} // namespace quorb
