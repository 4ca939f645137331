// Which cells the search tries, and in which order.
#pragma once

#include <array>
#include <cstdint>

#include "game/state.h"

namespace quorb {

// The 60 cells outside the centre, strongest first; positions 1..60.
extern const std::array<std::int32_t, 61> cellorder;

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

// The empty cells at the start of the computer's turn: scan order up to
// movenum 40, cellorder order (centre left out) from 41 on.
void buildcandlist(GameState& s);

// Builds the list of ply k (1..6) in the current position for the side of
// that ply: a two-ply probe at plies 1..3, a one-ply probe at 4..6. The
// board is the same afterwards; scan fields and mobscore are not.
void orderply(GameState& s, int k, OrderedList& list);

} // namespace quorb
