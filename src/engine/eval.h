// The late square weights.
#pragma once

#include "game/state.h"

namespace quorb {

// From movenum 40 on: corners 10, every other corner-area weight 0.
void lateweights(GameState& s);

} // namespace quorb
