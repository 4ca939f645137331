#include "ui/commands.h"

#include "ui/quorb.h"

#include <iterator>
#include <utility>

namespace quorb {

namespace {

constexpr Command shortcut(const char* caption, const char* key, void (Quorb::*handler)()) {
    return {.control = Control::Count,
            .place = Place::shortcut,
            .mark = Mark::none,
            .caption = caption,
            .key = key,
            .handler = handler};
}

constexpr Command kCommands[] = {
#define QUORB_COMMAND_ROW(name, where, marked, ...)                                                \
    {.control = Control::name, .place = where, .mark = marked, __VA_ARGS__},
    QUORB_CONTROLS(QUORB_COMMAND_ROW)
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

constexpr bool rowsInEnumeratorOrder() {
    for (int i = 0; i < static_cast<int>(Control::Count); ++i) {
        if (kCommands[i].control != static_cast<Control>(i)) return false;
    }
    return true;
}
static_assert(rowsInEnumeratorOrder());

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
