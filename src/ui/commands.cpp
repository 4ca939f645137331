#include "ui/commands.h"

#include "ui/quorb.h"

#include <iterator>
#include <utility>

namespace quorb {

namespace {

// What the window shows of each control and what it does, one row a
// control: X(name, the rest of the Command's fields by name). `name` is the
// control's own in QUORB_CONTROLS (game/controls.h), which gives its place
// and mark; the rows come in that table's order, which a check below holds.
// Captions are shown as they are, blanks included; symbols and the
// underscore dividers read the same in every language and are not marked for
// translation. `name` and `description` are what screen readers hear where
// the caption says little; a label's name takes its count for %1.
//
// Adding a control: its identity row in QUORB_CONTROLS, then its row here at
// the same place, e.g. for a Game-menu option
//     X(Newoption1, .caption = QUORB_TR("Quorb", "New option"),
//       .handler = &Quorb::optionClick<Control::Newoption1>, .option = "NewOption")
// Only this file compiles these rows, so changing a caption, key or handler
// rebuilds this file alone.
#define QUORB_LEVEL_COMMAND(X, item, number, text, shortcut, ...)                                  \
    X(item, .caption = text, .key = shortcut, .handler = &Quorb::chooselevel<number>,              \
      .level = number)

// clang-format off
#define QUORB_COMMANDS(X)                                                                          \
    X(Label2, .caption = /*: Caption of the computer's disc count, quorb being the computer; 40 pixels at most. */ \
      QUORB_TR("Quorb", "quorb:"),                                                                 \
      .look = {16, 0, 33, 13, Face::msSansSerif, 11, false, true})                                 \
    X(lblhdisc, .caption = "__",                                                                   \
      .look = {56, 0, 12, 14, Face::arial, 11, false, true},                                       \
      .name = QUORB_TR("Quorb", "Computer's discs: %1"),                                           \
      .description = QUORB_TR("Quorb", "How many discs the computer has"))                         \
    X(Label3, .caption = /*: Caption of the player's disc count; 32 pixels at most. */             \
      QUORB_TR("Quorb", "you:"),                                                                   \
      .look = {96, 0, 26, 13, Face::msSansSerif, 11, false, true})                                 \
    X(lblpdisc, .caption = "__",                                                                   \
      .look = {128, 0, 12, 14, Face::arial, 11, false, true},                                      \
      .name = QUORB_TR("Quorb", "Your discs: %1"),                                                 \
      .description = QUORB_TR("Quorb", "How many discs you have"))                                 \
    X(lblover, .look = {200, 0, 5, 13, Face::msSansSerif, 11, true})                               \
    X(moveprogress, .look = {8, 448, 57, 9},                                                       \
      .name = QUORB_TR("Quorb", "Computer thinking"),                                              \
      .description = QUORB_TR("Quorb", "How far the computer's search has got"))                   \
                                                                                                   \
    X(btnpass, .caption = /*: The pass button, 57 x 41 pixels. */ QUORB_TR("Quorb", "PASS"),       \
      .handler = &Quorb::passmove, .look = {184, 408, 57, 41, Face::tahoma, 13}, .shown = false,   \
      .name = QUORB_TR("Quorb", "Pass"),                                                           \
      .description = QUORB_TR("Quorb", "You have no legal move: let the computer move again"))     \
    X(Back, .caption = "<", .handler = &Quorb::takeback,                                           \
      .tip = QUORB_TR("Quorb", "TakeBack"), .look = {40, 416, 33, 25, Face::msSansSerif, 13},      \
      .name = QUORB_TR("Quorb", "Take back"),                                                      \
      .description = QUORB_TR("Quorb", "Take back one move"))                                      \
    X(mforw, .caption = ">", .handler = &Quorb::forward,                                           \
      .tip = QUORB_TR("Quorb", "Forward"), .look = {72, 416, 33, 25, Face::msSansSerif, 13},       \
      .name = QUORB_TR("Quorb", "Forward"),                                                        \
      .description = QUORB_TR("Quorb", "Step forward one move"))                                   \
    X(Hintb, .caption = "?", .handler = &Quorb::hinton,                                            \
      .tip = QUORB_TR("Quorb", "Hint"), .look = {136, 416, 33, 25, Face::msSansSerif, 13},         \
      .name = QUORB_TR("Quorb", "Hint"),                                                           \
      .description = QUORB_TR("Quorb", "Mark the move the computer expects from you"))             \
    X(white, .caption = /*: Setup mode: the computer takes white and moves; 49 x 25 pixels. */     \
      QUORB_TR("Quorb", "White m"),                                                                \
      .handler = &Quorb::whiteClick, .look = {240, 408, 49, 25, Face::smallFonts, 9},              \
      .shown = false, .name = QUORB_TR("Quorb", "Computer takes white"),                           \
      .description = QUORB_TR("Quorb",                                                             \
                               "Leave setup; the computer moves first with the light discs"))      \
    X(black, .caption = /*: Setup mode: the computer takes black and moves; 49 x 25 pixels. */     \
      QUORB_TR("Quorb", "Black m"),                                                                \
      .handler = &Quorb::blackClick, .look = {240, 432, 49, 25, Face::smallFonts, 9},              \
      .shown = false, .name = QUORB_TR("Quorb", "Computer takes black"),                           \
      .description = QUORB_TR("Quorb",                                                             \
                               "Leave setup; the computer moves first with the dark discs"))       \
    X(startposition, .caption = "|<",                                                              \
      .handler = &Quorb::startpositionClick, .look = {8, 416, 33, 25, Face::arial, 13},            \
      .name = QUORB_TR("Quorb", "First position"),                                                 \
      .description = QUORB_TR("Quorb", "Go back to the first position of the game"))               \
    X(endposition, .caption = ">|",                                                                \
      .handler = &Quorb::endpositionClick, .look = {104, 416, 33, 25, Face::arial, 13},            \
      .name = QUORB_TR("Quorb", "Last position"),                                                  \
      .description = QUORB_TR("Quorb", "Go to the last position of the game"))                     \
    X(putwhite, .handler = &Quorb::putwhiteClick,                                                  \
      .look = {288, 408, 49, 25, Face::window, 0, false, false, Picture::lightDisc},               \
      .shown = false,                                                                              \
      .name = QUORB_TR("Quorb", "Light disc"),                                                     \
      .description = QUORB_TR("Quorb", "Setup: pressed cells get a light disc"))                   \
    X(putblack, .handler = &Quorb::putblackClick,                                                  \
      .look = {288, 432, 49, 25, Face::window, 0, false, false, Picture::darkDisc},                \
      .shown = false,                                                                              \
      .name = QUORB_TR("Quorb", "Dark disc"),                                                      \
      .description = QUORB_TR("Quorb", "Setup: pressed cells get a dark disc"))                    \
    X(putnothing, .handler = &Quorb::putnothingClick,                                              \
      .look = {336, 432, 49, 25, Face::window, 0, false, false, Picture::blank},                   \
      .shown = false,                                                                              \
      .name = QUORB_TR("Quorb", "Empty cell"),                                                     \
      .description = QUORB_TR("Quorb", "Setup: pressed cells are emptied"))                        \
                                                                                                   \
    X(New_game, .caption = QUORB_TR("Quorb", "New game"),                                          \
      .key = "Ctrl+N", .handler = &Quorb::newgame)                                                 \
    X(Change_side, .caption = QUORB_TR("Quorb", "Switch colors"),                                  \
      .key = "Ctrl+S", .handler = &Quorb::chmove)                                                  \
    X(N1, .caption = "______________")                                                             \
    X(tback, .caption = QUORB_TR("Quorb", "Take back"),                                            \
      .key = "Del", .handler = &Quorb::takeback)                                                   \
    X(forw, .caption = QUORB_TR("Quorb", "Forward"), .key = "Ins",                                 \
      .handler = &Quorb::forward)                                                                  \
    X(Showmoves1, .caption = QUORB_TR("Quorb", "Show moves"),                                      \
      .key = "Ctrl+M", .handler = &Quorb::showmoves)                                               \
    X(Invertdiscs1, .caption = QUORB_TR("Quorb", "Invert discs"),                                  \
      .key = "Ctrl+D", .handler = &Quorb::invert)                                                  \
    X(Hint1, .caption = QUORB_TR("Quorb", "Hint"), .key = "Ctrl+H",                                \
      .handler = &Quorb::hinton)                                                                   \
    X(N2, .caption = "______________")                                                             \
    X(Setupboard, .caption = /*: Mode in which the user places discs freely. */                    \
      QUORB_TR("Quorb", "Setup Board"), .handler = &Quorb::SetupboardClick)                        \
                                                                                                   \
    /* Options below a divider of their own, each remembered under .option. */                     \
    X(N3, .caption = "______________")                                                             \
    X(Lastmove1, .caption = QUORB_TR("Quorb", "Show last move"),                                   \
      .handler = &Quorb::optionClick<Control::Lastmove1>, .option = "ShowLastMove")                \
    X(Animate1, .caption = QUORB_TR("Quorb", "Animate moves"),                                     \
      .handler = &Quorb::optionClick<Control::Animate1>, .option = "AnimateMoves")                 \
    X(Coordinates1, .caption = QUORB_TR("Quorb", "Coordinates"),                                   \
      .handler = &Quorb::optionClick<Control::Coordinates1>, .option = "Coordinates")              \
    X(Statusline1, .caption = QUORB_TR("Quorb", "Status line"),                                    \
      .handler = &Quorb::optionClick<Control::Statusline1>, .option = "StatusLine")                \
    X(Movelist1, .caption = QUORB_TR("Quorb", "Move list"),                                        \
      .handler = &Quorb::optionClick<Control::Movelist1>, .option = "MoveList")                    \
                                                                                                   \
    /* Who plays the two sides, remembered beside the options. */                                  \
    X(N4, .caption = "______________")                                                             \
    X(Versus1, .caption = QUORB_TR("Quorb", "Against the computer"),                               \
      .handler = &Quorb::Versus1Click)                                                             \
    X(Twoplayers1, .caption = QUORB_TR("Quorb", "Two players"), .handler = &Quorb::Twoplayers1Click) \
    X(Demo1,                                                                                       \
      .caption = /*: Both sides played by the computer, as a demonstration. */                     \
      QUORB_TR("Quorb", "Computer against computer..."), .handler = &Quorb::Demo1Click)            \
                                                                                                   \
    QUORB_LEVELS(QUORB_LEVEL_COMMAND, X)                                                           \
                                                                                                   \
    X(About1, .caption = QUORB_TR("Quorb", "About"),                                               \
      .handler = &Quorb::about)
// clang-format on

constexpr Command shortcut(const char* caption, const char* key, void (Quorb::*handler)()) {
    return {.control = Control::Count,
            .place = Place::shortcut,
            .mark = Mark::none,
            .caption = caption,
            .key = key,
            .handler = handler};
}

constexpr Command kCommands[] = {
#define QUORB_COMMAND_ROW(name, ...)                                                               \
    {.control = Control::name,                                                                     \
     .place = placeOf(Control::name),                                                              \
     .mark = markOf(Control::name),                                                                \
     __VA_ARGS__},
    QUORB_COMMANDS(QUORB_COMMAND_ROW)
#undef QUORB_COMMAND_ROW

    // Window-wide keys without a control.
    shortcut(QUORB_TR("Quorb", "Copy the game"), "Ctrl+C", &Quorb::copy),
    shortcut(QUORB_TR("Quorb", "Paste a game"), "Ctrl+V", &Quorb::paste),
    // For other Othello programs: Quarry opens SGF.
    shortcut(QUORB_TR("Quorb", "Copy the game as SGF"), "Ctrl+Shift+C", &Quorb::copysgf),
    // PASS from anywhere, without going to the button.
    shortcut(QUORB_TR("Quorb", "Pass"), "Ctrl+P", &Quorb::passmove),
    // Every desktop program quits by this key; the menus stay as they are.
    shortcut(QUORB_TR("Quorb", "Quit"), "Ctrl+Q", &Quorb::quit),
};

// The option rows sit together in the Game menu.
constexpr auto kOptionRows = [] {
    std::size_t first = 0, count = 0;
    for (std::size_t i = 0; i < std::size(kCommands); ++i) {
        if (!kCommands[i].option) continue;
        if (count == 0) first = i;
        ++count;
    }
    return std::pair{first, count};
}();

constexpr Menu kMenus[] = {
    {Place::gameMenu, "Game", QUORB_TR("Quorb", "Game")},
    {Place::levelMenu, "Level1", QUORB_TR("Quorb", "Level")},
};

// One row of QUORB_COMMANDS for every control, in the controls' order: a
// missing, doubled or misplaced row fails here, and the compiler's message
// shows the index of the first control whose row is not where it belongs.
constexpr int firstMisplacedRow() {
    for (int i = 0; i < static_cast<int>(Control::Count); ++i) {
        if (kCommands[i].control != static_cast<Control>(i)) return i;
    }
    return -1;
}
static_assert(firstMisplacedRow() == -1,
              "QUORB_COMMANDS needs one row per row of QUORB_CONTROLS, in the same order");

} // namespace

std::span<const Command> commands() {
    return kCommands;
}

const Command& commandOf(Control c) {
    // The rows of the controls come in the enumerators' order.
    return kCommands[static_cast<int>(c)];
}

std::span<const Command> options() {
    return std::span<const Command>(kCommands).subspan(kOptionRows.first, kOptionRows.second);
}

std::span<const Menu> menus() {
    return kMenus;
}

} // namespace quorb
