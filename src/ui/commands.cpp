#include "ui/commands.h"

#include "ui/quorb.h"

namespace quorb {

namespace {

using C = Control;
using P = Place;
using M = Mark;
using Q = Quorb;

// Captions keep the game's own spelling, trailing blanks included.
constexpr Command kCommands[] = {
    // control, place, caption, key, handler, mark, tip
    {C::btnpass, P::button, "PASS", "", &Q::passmove, M::none, nullptr},
    {C::Back, P::button, "<", "", &Q::takeback, M::none, "TakeBack"},
    {C::mforw, P::button, ">", "", &Q::forward, M::none, "Forward"},
    {C::Hintb, P::button, "?", "", &Q::hinton, M::none, "Hint"},
    {C::white, P::button, "White m", "", &Q::whiteClick, M::none, nullptr},
    {C::black, P::button, "Black m", "", &Q::blackClick, M::none, nullptr},
    {C::startposition, P::button, "|<", "", &Q::startpositionClick, M::none, nullptr},
    {C::endposition, P::button, ">|", "", &Q::endpositionClick, M::none, nullptr},
    {C::putwhite, P::button, "", "", &Q::putwhiteClick, M::none, nullptr},
    {C::putblack, P::button, "", "", &Q::putblackClick, M::none, nullptr},
    {C::putnothing, P::button, "", "", &Q::putnothingClick, M::none, nullptr},

    {C::New_game, P::gameMenu, "New game", "Ctrl+N", &Q::newgame, M::none, nullptr},
    {C::Change_side, P::gameMenu, "Switch colors", "Ctrl+S", &Q::chmove, M::none, nullptr},
    {C::N1, P::gameMenu, "______________", "", nullptr, M::none, nullptr},
    {C::tback, P::gameMenu, "Take back", "Del", &Q::takeback, M::none, nullptr},
    {C::forw, P::gameMenu, "Forward", "Ins", &Q::forward, M::none, nullptr},
    {C::Showmoves1, P::gameMenu, "Show moves", "Ctrl+M", &Q::showmoves, M::toggle, nullptr},
    {C::Invertdiscs1, P::gameMenu, "Invert discs", "Ctrl+D", &Q::invert, M::toggle, nullptr},
    {C::Hint1, P::gameMenu, "Hint", "Ctrl+H", &Q::hinton, M::none, nullptr},
    {C::N2, P::gameMenu, "______________", "", nullptr, M::none, nullptr},
    {C::Setupboard, P::gameMenu, "Setup Board", "", &Q::SetupboardClick, M::toggle, nullptr},

    {C::Fun11, P::levelMenu, "Fun1 ", "", &Q::Fun11Click, M::level, nullptr},
    {C::Fun21, P::levelMenu, "Fun2", "", &Q::Fun21Click, M::level, nullptr},
    {C::Candidatemaster1, P::levelMenu, "Amateur", "F1", &Q::candid, M::level, nullptr},
    {C::Master1, P::levelMenu, "Expert", "F2", &Q::master, M::level, nullptr},
    {C::Gmaster1, P::levelMenu, "Master", "F3", &Q::Gmaster, M::level, nullptr},
    {C::Quorb1, P::levelMenu, "Grand Master   ", "F4", &Q::Quorb1Click, M::level, nullptr},

    {C::About1, P::menuBar, "About", "", &Q::about, M::none, nullptr},

    {C::Count, P::shortcut, "Copy the game", "Ctrl+C", &Q::copy, M::none, nullptr},
    {C::Count, P::shortcut, "Paste a game", "Ctrl+V", &Q::paste, M::none, nullptr},
    // PASS from anywhere, without going to the button.
    {C::Count, P::shortcut, "Pass", "Ctrl+P", &Q::passmove, M::none, nullptr},
};

constexpr Menu kMenus[] = {
    {P::gameMenu, "Game", "Game"},
    {P::levelMenu, "Level1", "Level"},
};

} // namespace

std::span<const Command> commands() {
    return kCommands;
}

std::span<const Menu> menus() {
    return kMenus;
}

} // namespace quorb
