// The ordered move lists of plies 1..6, written plainly on the bordered board.
#pragma once

#include <array>
#include <cstdint>

#include "engine/candidates.h"
#include "game/state.h"

namespace quorb {

// Room for every playing cell, so no position can overflow a list.
inline constexpr int kOrderedRoom = 64;

// Ordered move list of one ply: (cell, key) pairs in positions 1..count,
// highest key first. `full` means the side had no legal move and the ply
// runs over candlist instead.
struct OrderedList {
    std::array<std::int32_t, kOrderedRoom + 1> cell{};
    std::array<std::int32_t, kOrderedRoom + 1> key{};
    int count = 0;
    bool full = false;
};

// Builds the list of ply k (1..6) in the current position for the side of
// that ply: a two-ply probe at plies 1..3, a one-ply probe at 4..6. The
// board is the same afterwards; scan fields and mobscore are not.
void orderply(GameState& s, int k, OrderedList& list);

} // namespace quorb
