// Getting a position ready for the computer's search.
#pragma once

#include "game/state.h"

namespace quorb {

// evalmode for the turn: mobility from movenum 40 on, potential mobility before.
void setevalmode(GameState& s);

// Everything the turn does between the game-over check and the search:
// late weights, the candidate list, the weights cleared once disc counting
// takes over, hpass and the progress counter reset.
void prepareturn(GameState& s);

} // namespace quorb
