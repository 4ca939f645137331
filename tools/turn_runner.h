// One computer's turn through the product's own code, timed and reported.
#pragma once

#include <cstdint>

#include <memory>

#include "engine/computer.h"
#include "engine/fastsearch.h"
#include "engine/positions.h"
#include "tools/headless_window.h"
#include "tools/turn_report.h"

namespace quorb::tools {

// Runs g's computer turn with `computer` and tells what it did. The window
// must be the one g paints on.
TurnReport runturn(Game& g, Computer& computer, HeadlessWindow& win);

// The game's own search, kept from position to position, so that its helper
// thread and position tables are made once for a run of many positions.
class KeptSearch : public Searcher {
  public:
    std::int32_t searchroot(GameState& s, Progress* progress) override {
        return fast.searchroot(s, progress);
    }
    std::uint64_t nodecount() const override { return fast.nodes; }
    void capnodes(std::uint64_t cap) override { fast.nodes.cap = cap; }

    FastSearch fast;
};

// A game of its own for the computer's turn in one position, with the
// game's own search or `search`. A search that would pass `cap` nodes
// throws NodeLimitReached out of run(); the game is then half-way through
// the turn and only fit to be thrown away.
struct PositionTurn {
    PositionTurn(const Position& p, std::uint64_t cap, Searcher* search = nullptr);
    TurnReport run() { return runturn(g, *computer, win); }

    HeadlessWindow win;
    Game g{win};
    std::unique_ptr<Computer> computer;
};

// The turn of a PositionTurn made for it and thrown away afterwards.
TurnReport answer(const Position& p, Searcher& search, std::uint64_t cap = NodeCount::kNoCap);

} // namespace quorb::tools
