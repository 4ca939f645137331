// The computer's whole turn.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/nodecount.h"
#include "engine/progress.h"
#include "game/game.h"

namespace quorb {

// What the turn needs of a search: choose the computer's move in a prepared
// position (see FastSearch::searchroot) and say how much work that was.
class Searcher {
  public:
    virtual ~Searcher() = default;
    virtual std::int32_t searchroot(GameState& s, Progress* progress) = 0;
    virtual std::uint64_t nodecount() const = 0;
    // A search that would pass `cap` nodes throws NodeLimitReached.
    virtual void capnodes(std::uint64_t cap) = 0;
};

class Computer {
  public:
    // The turn with the game's own search.
    explicit Computer(Game& game);
    // The turn with another search, for comparing searches in tools.
    Computer(Game& game, Searcher& search);
    ~Computer();
    Computer(const Computer&) = delete;
    Computer& operator=(const Computer&) = delete;

    // Ends the game, passes, or searches and plays the computer's move.
    void computermove();
    // The same turn, with its move chosen by `search` this once: another
    // level's computer, or a person choosing the cell.
    void computermove(Searcher& search);

    // For tools: every later search that would pass `cap` nodes throws
    // NodeLimitReached out of computermove, leaving the game half-way through
    // the turn; the caller must then throw that game away.
    void capnodes(std::uint64_t cap);
    // For tools: the game's own search uses `n` threads (1 or 2), 0 for two
    // where the program may run on more than one processor.
    void usethreads(int n);

    // Figures of the last search, for tools and tests.
    std::int32_t lastvalue() const; // the value of the move the last search chose
    std::uint64_t lastnodes() const;

  private:
    struct Impl;
    Game& g;
    std::unique_ptr<Impl> impl;
};

} // namespace quorb
