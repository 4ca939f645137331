// The identity of every control of the main window, once: its name (the
// enumerator and the object name), its place and its check mark. This is all
// the game and the engine know of a control, so the game layer compiles
// nothing that the window shows. What the window shows and does (caption,
// key, handler, tip, look, the names screen readers hear, the option key) is
// the control's row of the same name in QUORB_COMMANDS (ui/commands.cpp),
// which only the controller compiles.
//
// Adding a control: one row here, in the place it takes among the others,
// and one row of the same name at the same place in QUORB_COMMANDS, plus its
// handler; a compile-time check there says which row is missing or out of
// order. A level is one row of QUORB_LEVELS (game/levels.h) instead, which
// feeds both tables.
#pragma once

#include <cstddef>
#include <iterator>

#include "game/levels.h"

namespace quorb {

// Where a control lives: the labels and the progress bar above and below
// the board, the buttons, and the menus, which come first in the menu bar in
// this order, then its own entries.
enum class Place {
    label,
    progressBar,
    button, // a push button on the client area
    gameMenu,
    levelMenu,
    menuBar,
    shortcut, // a key alone, anywhere in the window; no control shows it
};

// How a menu item carries a check mark.
enum class Mark {
    none,
    toggle, // checkable; the handler alone sets the mark
    level,  // one of the level group: checking one clears the others
    mode,   // who plays: checkable, and the window clears the others' marks
};

// A level's row (game/levels.h) as a row of this table: a radio item of the
// Level menu.
#define QUORB_LEVEL_CONTROL(X, item, ...) X(item, Place::levelMenu, Mark::level)

// The rows: X(name, place, mark), labels first, then the progress bar, the
// buttons in tab order and the menu items in menu order; objects are made in
// this order. A new Game-menu item goes after Movelist1, e.g.
// X(Newoption1, Place::gameMenu, Mark::toggle), with its row after
// Movelist1's in QUORB_COMMANDS.
// clang-format off
#define QUORB_CONTROLS(X)                                                                          \
    X(Label2, Place::label, Mark::none)                                                            \
    X(lblhdisc, Place::label, Mark::none)                                                          \
    X(Label3, Place::label, Mark::none)                                                            \
    X(lblpdisc, Place::label, Mark::none)                                                          \
    X(lblover, Place::label, Mark::none)                                                           \
    X(moveprogress, Place::progressBar, Mark::none)                                                \
    X(btnpass, Place::button, Mark::none)                                                          \
    X(Back, Place::button, Mark::none)                                                             \
    X(mforw, Place::button, Mark::none)                                                            \
    X(Hintb, Place::button, Mark::none)                                                            \
    X(white, Place::button, Mark::none)                                                            \
    X(black, Place::button, Mark::none)                                                            \
    X(startposition, Place::button, Mark::none)                                                    \
    X(endposition, Place::button, Mark::none)                                                      \
    X(putwhite, Place::button, Mark::none)                                                         \
    X(putblack, Place::button, Mark::none)                                                         \
    X(putnothing, Place::button, Mark::none)                                                       \
    X(New_game, Place::gameMenu, Mark::none)                                                       \
    X(Change_side, Place::gameMenu, Mark::none)                                                    \
    X(N1, Place::gameMenu, Mark::none)                                                             \
    X(tback, Place::gameMenu, Mark::none)                                                          \
    X(forw, Place::gameMenu, Mark::none)                                                           \
    X(Showmoves1, Place::gameMenu, Mark::toggle)                                                   \
    X(Invertdiscs1, Place::gameMenu, Mark::toggle)                                                 \
    X(Hint1, Place::gameMenu, Mark::none)                                                          \
    X(N2, Place::gameMenu, Mark::none)                                                             \
    X(Setupboard, Place::gameMenu, Mark::toggle)                                                   \
    X(N3, Place::gameMenu, Mark::none)                                                             \
    X(Lastmove1, Place::gameMenu, Mark::toggle)                                                    \
    X(Animate1, Place::gameMenu, Mark::toggle)                                                     \
    X(Coordinates1, Place::gameMenu, Mark::toggle)                                                 \
    X(Statusline1, Place::gameMenu, Mark::toggle)                                                  \
    X(Movelist1, Place::gameMenu, Mark::toggle)                                                    \
    X(N4, Place::gameMenu, Mark::none)                                                             \
    X(Versus1, Place::gameMenu, Mark::mode)                                                        \
    X(Twoplayers1, Place::gameMenu, Mark::mode)                                                    \
    X(Demo1, Place::gameMenu, Mark::mode)                                                          \
    QUORB_LEVELS(QUORB_LEVEL_CONTROL, X)                                                           \
    X(About1, Place::menuBar, Mark::none)
// clang-format on

enum class Control : int { QUORB_CONTROLS(QUORB_ROW_ID) Count };

struct ControlIdentity {
    const char* name;
    Place place;
    Mark mark;
};

inline constexpr ControlIdentity kControlIdentities[] = {
#define QUORB_CONTROL_IDENTITY(name, place, mark) {#name, place, mark},
    QUORB_CONTROLS(QUORB_CONTROL_IDENTITY)
#undef QUORB_CONTROL_IDENTITY
};
static_assert(std::size(kControlIdentities) == static_cast<std::size_t>(Control::Count));

// The identity row of a control; for Control::Count (a window-wide key) an
// empty one.
constexpr ControlIdentity identityOf(Control c) {
    const int i = static_cast<int>(c);
    return i >= 0 && i < static_cast<int>(Control::Count)
               ? kControlIdentities[i]
               : ControlIdentity{"", Place::shortcut, Mark::none};
}

// Object name of a control, e.g. "btnpass"; "" for Control::Count.
constexpr const char* controlName(Control c) {
    return identityOf(c).name;
}
// Where a control lives; Place::shortcut for Control::Count.
constexpr Place placeOf(Control c) {
    return identityOf(c).place;
}
// The check mark a control carries.
constexpr Mark markOf(Control c) {
    return identityOf(c).mark;
}

} // namespace quorb
