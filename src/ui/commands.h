// Every command of the main window, once: the control or menu item that
// gives it, its caption and key, and the controller's handler. The Qt window
// builds its buttons and menus from this table and wires them to the
// handlers; nothing else lists the commands.
#pragma once

#include <span>

#include "game/window.h"

namespace quorb {

class Quorb;

// Where a command's control lives. The menus come first in the menu bar,
// in this order, then its own entries.
enum class Place {
    gameMenu,
    levelMenu,
    menuBar,
    button,   // a push button on the client area
    shortcut, // a key alone, anywhere in the window; no control shows it
};

// How a menu item carries a check mark.
enum class Mark {
    none,
    toggle, // checkable; the handler alone sets the mark
    level,  // one of the level group: checking one clears the others
};

struct Command {
    Control control; // Control::Count for a window-wide shortcut
    Place place;
    const char* caption;      // shown as it is, blanks included
    const char* key;          // portable key text, e.g. "Ctrl+N"; "" for none
    void (Quorb::*handler)(); // nullptr: the item does nothing
    Mark mark;
    const char* tip; // a button's tooltip text, or nullptr
};

// A drop-down menu of the menu bar.
struct Menu {
    Place place;
    const char* name; // object name
    const char* caption;
};

// The commands in the order their controls are made: buttons in tab order,
// menu items in menu order.
std::span<const Command> commands();

// The drop-down menus, in menu-bar order.
std::span<const Menu> menus();

} // namespace quorb
