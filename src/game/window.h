// What the game asks of its window. The Qt window implements it; tests
// implement it with a recorder. The game never knows which one it talks to.
#pragma once

#include <string>

namespace quorb {

// The main window's controls and menu items, by their object names.
enum class Control : int {
    btnpass,
    lblhdisc,
    lblpdisc,
    lblover,
    Back,
    mforw,
    Hintb,
    white,
    black,
    startposition,
    endposition,
    putwhite,
    putblack,
    putnothing,
    moveprogress,
    New_game,
    Change_side,
    N1,
    tback,
    forw,
    Showmoves1,
    Invertdiscs1,
    Hint1,
    N2,
    Setupboard,
    Fun11,
    Fun21,
    Candidatemaster1,
    Master1,
    Gmaster1,
    Quorb1,
    About1,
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
};

} // namespace quorb
