// Scoring one side's prospects, and the late square weights.
#pragma once

#include "game/state.h"

namespace quorb {

// The player's prospects in the current board, into s.mobscore. Potential
// mobility while evalmode is 2, mobility while it is 3, each less a corner
// term. Walks s.candlist; writes mobscore and scancell only.
void pmobility(GameState& s);
// The same for the computer's prospects.
void hmobility(GameState& s);

// From movenum 40 on: corners 10, every other corner-area weight 0.
void lateweights(GameState& s);

} // namespace quorb
