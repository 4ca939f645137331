// Leaf counts of the game tree, to check the move rules against known figures.
#pragma once

#include <cstdint>

#include "game/state.h"

namespace quorb {

// Number of positions `depth` plies below the current one, the player moving
// first. A pass counts as a ply; a finished game is not a leaf. The board is
// left as it was.
std::uint64_t perft(GameState& s, int depth);

} // namespace quorb
