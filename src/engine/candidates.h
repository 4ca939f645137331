// The cells the computer's search tries: those empty when its turn begins.
#pragma once

#include <array>
#include <cstdint>

#include "game/state.h"

namespace quorb {

// The 60 cells outside the centre, strongest first; positions 1..60.
extern const std::array<std::int32_t, 61> cellorder;

// The empty cells at the start of the computer's turn: scan order up to
// movenum 40, cellorder order (centre left out) from 41 on.
void buildcandlist(GameState& s);

} // namespace quorb
