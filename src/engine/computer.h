// The computer's whole turn.
#pragma once

#include <cstdint>

#include "game/game.h"

namespace quorb {

class Computer {
  public:
    explicit Computer(Game& game);
    ~Computer();
    Computer(const Computer&) = delete;
    Computer& operator=(const Computer&) = delete;

    // Ends the game, passes, or searches and plays the computer's move.
    void computermove();

    // Figures of the last search, for tools and tests.
    std::int32_t lastvalue() const; // plybest[1] of the last search
    std::uint64_t lastnodes() const;

  private:
    struct Impl;
    Game& g;
    Impl* impl;
};

} // namespace quorb
