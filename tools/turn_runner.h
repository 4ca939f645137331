// One computer's turn through the product's own code, timed and reported.
#pragma once

#include <cstdint>

#include "engine/computer.h"
#include "engine/positions.h"
#include "tools/headless_window.h"
#include "tools/turn_report.h"

namespace quorb::tools {

// Runs g's computer turn with `computer` and tells what it did. The window
// must be the one g paints on.
TurnReport runturn(Game& g, Computer& computer, HeadlessWindow& win);

// A game of its own for the computer's turn in one position. A search that
// would pass `cap` nodes throws NodeLimitReached out of run(); the game is
// then half-way through the turn and only fit to be thrown away.
struct PositionTurn {
    PositionTurn(const Position& p, std::uint64_t cap, int threads = 0);
    TurnReport run() { return runturn(g, computer, win); }

    HeadlessWindow win;
    Game g{win};
    Computer computer{g};
};

// The turn of a PositionTurn made for it and thrown away afterwards;
// `threads` as Computer::usethreads.
TurnReport answer(const Position& p, std::uint64_t cap = NodeCount::kNoCap, int threads = 0);

} // namespace quorb::tools
