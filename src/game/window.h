// What the game asks of its window. The Qt window implements it; tests
// implement it with a recorder. The game never knows which one it talks to.
#pragma once

#include <string>

#include "game/controls.h"
#include "game/messages.h"

namespace quorb {

class Window {
  public:
    virtual ~Window() = default;
    // Draws picture `index` (0..4) of the image list with its top-left corner
    // at client pixel (x, y); it is on the visible window before this returns.
    virtual void drawImage(int index, int x, int y) = 0;
    // The texts below are handed over by identity and formatted by the
    // window; a label grows or shrinks to fit its new text.
    // A disc count label (lblhdisc, lblpdisc) shows `discs` in decimal.
    virtual void showCount(Control label, int discs) = 0;
    // The result line (lblover).
    virtual void showResult(Result result) = 0;
    // The result line with a message of its own: the sides named by colour.
    virtual void showResultText(const messages::Message& /*result*/) {}
    virtual void setVisible(Control c, bool visible) = 0;
    virtual void setEnabled(Control c, bool enabled) = 0;
    // Checking an item of the level group unchecks the other five.
    virtual void setChecked(Control c, bool checked) = 0;
    virtual bool isChecked(Control c) const = 0;
    // Position of the progress bar, 0..100; larger values show it full.
    virtual void setProgress(int position) = 0;
    // Shows the About box modally; returns when it is closed.
    virtual void showAbout() = 0;
    // Asks for the levels (4..9) the computer plays the dark and the light
    // discs at in a demo, offering those given; false when the user declines.
    virtual bool askDemoLevels(int& /*dark*/, int& /*light*/) { return true; }
    // Shows a message in the platform's standard error box.
    virtual void showError(const messages::Message& message) = 0;
    // The desktop's clipboard, as text; a window without one keeps nothing.
    // Of a text longer than `most` bytes, more than `most` bytes but not
    // necessarily all: a paste that long is refused, so it is never copied.
    virtual std::string clipboardText(std::size_t /*most*/) { return {}; }
    virtual void setClipboardText(const std::string&) {}
    // Closes the window as its close box does; a window that cannot close
    // does nothing.
    virtual void closeWindow() {}
};

} // namespace quorb
