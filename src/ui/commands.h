// The controls of the main window as the controller sees them: every row of
// QUORB_CONTROLS (game/controls.h) with its handler, and the keys that work
// window-wide without a control. The Qt window builds its labels, buttons
// and menus from these rows and wires them to the handlers; nothing else
// lists the controls.
#pragma once

#include <span>

#include "game/window.h"

namespace quorb {

class Quorb;

struct Command {
    Control control; // Control::Count for a window-wide key
    Place place;
    Mark mark;
    const char* caption = "";           // shown as it is, blanks included
    const char* key = "";               // portable key text, e.g. "Ctrl+N"; "" for none
    void (Quorb::*handler)() = nullptr; // nullptr: the control does nothing
    const char* tip = nullptr;          // a button's tooltip text
    Look look{};                        // for the controls on the client area
    bool shown = true;                  // visible at start-up
    int level = 0;                      // a level item's level
    // What screen readers hear, where the caption says too little.
    const char* name = nullptr;
    const char* description = nullptr;
    // An option of the Game menu: its key in the settings file, where its
    // state (0 off, 1 on; off at first start) is remembered.
    const char* option = nullptr;
};

// The rows that are remembered options, in menu order.
std::span<const Command> options();

// A drop-down menu of the menu bar.
struct Menu {
    Place place;
    const char* name; // object name
    const char* caption;
};

// Every control in the order it is made (labels, the progress bar, buttons
// in tab order, menu items in menu order), then the window-wide keys.
std::span<const Command> commands();

// The row of a control.
const Command& commandOf(Control c);

// The drop-down menus, in menu-bar order.
std::span<const Menu> menus();

} // namespace quorb
