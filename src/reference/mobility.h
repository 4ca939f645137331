// One side's prospects on the bordered board, walked cell by cell: the plain
// form of the evaluation the bitboard search computes.
#pragma once

#include "game/state.h"

namespace quorb {

// The player's prospects in the current board, into s.mobscore. Potential
// mobility while evalmode is 2, mobility while it is 3, each less a corner
// term. Walks s.candlist; writes mobscore and scancell only.
void pmobility(GameState& s);
// The same for the computer's prospects.
void hmobility(GameState& s);

} // namespace quorb
