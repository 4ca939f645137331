// Every control of the main window, once: one row holds all there is to know
// about it. The game layer takes only the first three columns (the name,
// which is the enumerator and the object name, the place and the check
// mark); the controller takes the whole row as a Command (ui/commands.h),
// with the handler, a member of Quorb, and the Qt window builds and wires
// the control from it. So a new control is one row here plus its handler.
#pragma once

#include "game/levels.h"
#include "game/messages.h"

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

// The faces of the window's fonts; the Qt window maps each onto a face the
// desktop has.
enum class Face { window, msSansSerif, tahoma, arial, smallFonts };

// What a picture button shows instead of a caption.
enum class Picture { none, lightDisc, darkDisc, blank };

// Where a control on the client area sits and how its text looks, in client
// pixels at scale 1. A label's width follows its text from then on.
struct Look {
    int x = 0, y = 0, width = 0, height = 0;
    Face face = Face::window; // the window font: bold 13-pixel "MS Sans Serif"
    int pixels = 0;
    bool bold = false;
    bool italic = false;
    Picture picture = Picture::none;
};

// A level's row (game/levels.h) as a row of this table: a radio item of the
// Level menu whose handler loads that level.
#define QUORB_LEVEL_CONTROL(X, item, number, text, shortcut, ...)                                  \
    X(item, Place::levelMenu, Mark::level, .caption = text, .key = shortcut,                       \
      .handler = &Quorb::chooselevel<number>, .level = number)

// The rows: X(name, place, mark, the rest of the Command's fields by name),
// labels first, then the progress bar, the buttons in tab order and the menu
// items in menu order; objects are made in this order. Captions are shown as
// they are, blanks included; symbols and the underscore dividers read the
// same in every language and are not marked for translation. `name` and
// `description` are what screen readers hear where the caption says little;
// a label's name takes its count for %1.
// clang-format off
#define QUORB_CONTROLS(X)                                                                          \
    X(Label2, Place::label, Mark::none,                                                            \
      .caption = /*: Caption of the computer's disc count, quorb being the computer; 40 pixels at most. */ \
      QUORB_TR("Quorb", "quorb:"),                                                                 \
      .look = {16, 0, 33, 13, Face::msSansSerif, 11, false, true})                                 \
    X(lblhdisc, Place::label, Mark::none, .caption = "__",                                         \
      .look = {56, 0, 12, 14, Face::arial, 11, false, true},                                       \
      .name = QUORB_TR("Quorb", "Computer's discs: %1"),                                           \
      .description = QUORB_TR("Quorb", "How many discs the computer has"))                         \
    X(Label3, Place::label, Mark::none,                                                            \
      .caption = /*: Caption of the player's disc count; 32 pixels at most. */                     \
      QUORB_TR("Quorb", "you:"),                                                                   \
      .look = {96, 0, 26, 13, Face::msSansSerif, 11, false, true})                                 \
    X(lblpdisc, Place::label, Mark::none, .caption = "__",                                         \
      .look = {128, 0, 12, 14, Face::arial, 11, false, true},                                      \
      .name = QUORB_TR("Quorb", "Your discs: %1"),                                                 \
      .description = QUORB_TR("Quorb", "How many discs you have"))                                 \
    X(lblover, Place::label, Mark::none, .look = {200, 0, 5, 13, Face::msSansSerif, 11, true})     \
    X(moveprogress, Place::progressBar, Mark::none, .look = {8, 448, 57, 9},                       \
      .name = QUORB_TR("Quorb", "Computer thinking"),                                              \
      .description = QUORB_TR("Quorb", "How far the computer's search has got"))                   \
                                                                                                   \
    X(btnpass, Place::button, Mark::none,                                                          \
      .caption = /*: The pass button, 57 x 41 pixels. */ QUORB_TR("Quorb", "PASS"),                \
      .handler = &Quorb::passmove, .look = {184, 408, 57, 41, Face::tahoma, 13}, .shown = false,   \
      .name = QUORB_TR("Quorb", "Pass"),                                                           \
      .description = QUORB_TR("Quorb", "You have no legal move: let the computer move again"))     \
    X(Back, Place::button, Mark::none, .caption = "<", .handler = &Quorb::takeback,                \
      .tip = QUORB_TR("Quorb", "TakeBack"), .look = {40, 416, 33, 25, Face::msSansSerif, 13},      \
      .name = QUORB_TR("Quorb", "Take back"),                                                      \
      .description = QUORB_TR("Quorb", "Take back one move"))                                      \
    X(mforw, Place::button, Mark::none, .caption = ">", .handler = &Quorb::forward,                \
      .tip = QUORB_TR("Quorb", "Forward"), .look = {72, 416, 33, 25, Face::msSansSerif, 13},       \
      .name = QUORB_TR("Quorb", "Forward"),                                                        \
      .description = QUORB_TR("Quorb", "Step forward one move"))                                   \
    X(Hintb, Place::button, Mark::none, .caption = "?", .handler = &Quorb::hinton,                 \
      .tip = QUORB_TR("Quorb", "Hint"), .look = {136, 416, 33, 25, Face::msSansSerif, 13},         \
      .name = QUORB_TR("Quorb", "Hint"),                                                           \
      .description = QUORB_TR("Quorb", "Mark the move the computer expects from you"))             \
    X(white, Place::button, Mark::none,                                                            \
      .caption = /*: Setup mode: the computer takes white and moves; 49 x 25 pixels. */            \
      QUORB_TR("Quorb", "White m"),                                                                \
      .handler = &Quorb::whiteClick, .look = {240, 408, 49, 25, Face::smallFonts, 9},              \
      .shown = false, .name = QUORB_TR("Quorb", "Computer takes white"),                           \
      .description = QUORB_TR("Quorb",                                                             \
                               "Leave setup; the computer moves first with the light discs"))      \
    X(black, Place::button, Mark::none,                                                            \
      .caption = /*: Setup mode: the computer takes black and moves; 49 x 25 pixels. */            \
      QUORB_TR("Quorb", "Black m"),                                                                \
      .handler = &Quorb::blackClick, .look = {240, 432, 49, 25, Face::smallFonts, 9},              \
      .shown = false, .name = QUORB_TR("Quorb", "Computer takes black"),                           \
      .description = QUORB_TR("Quorb",                                                             \
                               "Leave setup; the computer moves first with the dark discs"))       \
    X(startposition, Place::button, Mark::none, .caption = "|<",                                   \
      .handler = &Quorb::startpositionClick, .look = {8, 416, 33, 25, Face::arial, 13},            \
      .name = QUORB_TR("Quorb", "First position"),                                                 \
      .description = QUORB_TR("Quorb", "Go back to the first position of the game"))               \
    X(endposition, Place::button, Mark::none, .caption = ">|",                                     \
      .handler = &Quorb::endpositionClick, .look = {104, 416, 33, 25, Face::arial, 13},            \
      .name = QUORB_TR("Quorb", "Last position"),                                                  \
      .description = QUORB_TR("Quorb", "Go to the last position of the game"))                     \
    X(putwhite, Place::button, Mark::none, .handler = &Quorb::putwhiteClick,                       \
      .look = {288, 408, 49, 25, Face::window, 0, false, false, Picture::lightDisc},               \
      .shown = false,                                                                              \
      .name = QUORB_TR("Quorb", "Light disc"),                                                     \
      .description = QUORB_TR("Quorb", "Setup: pressed cells get a light disc"))                   \
    X(putblack, Place::button, Mark::none, .handler = &Quorb::putblackClick,                       \
      .look = {288, 432, 49, 25, Face::window, 0, false, false, Picture::darkDisc},                \
      .shown = false,                                                                              \
      .name = QUORB_TR("Quorb", "Dark disc"),                                                      \
      .description = QUORB_TR("Quorb", "Setup: pressed cells get a dark disc"))                    \
    X(putnothing, Place::button, Mark::none, .handler = &Quorb::putnothingClick,                   \
      .look = {336, 432, 49, 25, Face::window, 0, false, false, Picture::blank},                   \
      .shown = false,                                                                              \
      .name = QUORB_TR("Quorb", "Empty cell"),                                                     \
      .description = QUORB_TR("Quorb", "Setup: pressed cells are emptied"))                        \
                                                                                                   \
    X(New_game, Place::gameMenu, Mark::none, .caption = QUORB_TR("Quorb", "New game"),             \
      .key = "Ctrl+N", .handler = &Quorb::newgame)                                                 \
    X(Change_side, Place::gameMenu, Mark::none, .caption = QUORB_TR("Quorb", "Switch colors"),     \
      .key = "Ctrl+S", .handler = &Quorb::chmove)                                                  \
    X(N1, Place::gameMenu, Mark::none, .caption = "______________")                                \
    X(tback, Place::gameMenu, Mark::none, .caption = QUORB_TR("Quorb", "Take back"),               \
      .key = "Del", .handler = &Quorb::takeback)                                                   \
    X(forw, Place::gameMenu, Mark::none, .caption = QUORB_TR("Quorb", "Forward"), .key = "Ins",    \
      .handler = &Quorb::forward)                                                                  \
    X(Showmoves1, Place::gameMenu, Mark::toggle, .caption = QUORB_TR("Quorb", "Show moves"),       \
      .key = "Ctrl+M", .handler = &Quorb::showmoves)                                               \
    X(Invertdiscs1, Place::gameMenu, Mark::toggle, .caption = QUORB_TR("Quorb", "Invert discs"),   \
      .key = "Ctrl+D", .handler = &Quorb::invert)                                                  \
    X(Hint1, Place::gameMenu, Mark::none, .caption = QUORB_TR("Quorb", "Hint"), .key = "Ctrl+H",   \
      .handler = &Quorb::hinton)                                                                   \
    X(N2, Place::gameMenu, Mark::none, .caption = "______________")                                \
    X(Setupboard, Place::gameMenu, Mark::toggle,                                                   \
      .caption = /*: Mode in which the user places discs freely. */                                \
      QUORB_TR("Quorb", "Setup Board"), .handler = &Quorb::SetupboardClick)                        \
                                                                                                   \
    /* Options below a divider of their own, each remembered under .option. */                     \
    X(N3, Place::gameMenu, Mark::none, .caption = "______________")                                \
    X(Lastmove1, Place::gameMenu, Mark::toggle, .caption = QUORB_TR("Quorb", "Show last move"),    \
      .handler = &Quorb::optionClick<Control::Lastmove1>, .option = "ShowLastMove")                \
    X(Animate1, Place::gameMenu, Mark::toggle, .caption = QUORB_TR("Quorb", "Animate moves"),      \
      .handler = &Quorb::optionClick<Control::Animate1>, .option = "AnimateMoves")                 \
    X(Coordinates1, Place::gameMenu, Mark::toggle, .caption = QUORB_TR("Quorb", "Coordinates"),    \
      .handler = &Quorb::optionClick<Control::Coordinates1>, .option = "Coordinates")              \
    X(Statusline1, Place::gameMenu, Mark::toggle, .caption = QUORB_TR("Quorb", "Status line"),     \
      .handler = &Quorb::optionClick<Control::Statusline1>, .option = "StatusLine")                \
    X(Movelist1, Place::gameMenu, Mark::toggle, .caption = QUORB_TR("Quorb", "Move list"),         \
      .handler = &Quorb::optionClick<Control::Movelist1>, .option = "MoveList")                    \
                                                                                                   \
    /* Who plays the two sides, remembered beside the options. */                                  \
    X(N4, Place::gameMenu, Mark::none, .caption = "______________")                                \
    X(Versus1, Place::gameMenu, Mark::mode,                                                        \
      .caption = QUORB_TR("Quorb", "Against the computer"), .handler = &Quorb::Versus1Click)       \
    X(Twoplayers1, Place::gameMenu, Mark::mode, .caption = QUORB_TR("Quorb", "Two players"),       \
      .handler = &Quorb::Twoplayers1Click)                                                         \
    X(Demo1, Place::gameMenu, Mark::mode,                                                          \
      .caption = /*: Both sides played by the computer, as a demonstration. */                     \
      QUORB_TR("Quorb", "Computer against computer..."), .handler = &Quorb::Demo1Click)            \
                                                                                                   \
    QUORB_LEVELS(QUORB_LEVEL_CONTROL, X)                                                           \
                                                                                                   \
    X(About1, Place::menuBar, Mark::none, .caption = QUORB_TR("Quorb", "About"),                   \
      .handler = &Quorb::about)
// clang-format on

enum class Control : int { QUORB_CONTROLS(QUORB_ROW_ID) Count };

// Object name of a control, e.g. "btnpass".
const char* controlName(Control c);
// The check mark a control carries.
Mark markOf(Control c);

} // namespace quorb
