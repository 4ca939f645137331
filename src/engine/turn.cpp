/*
 * Updates the caller's GameState in place ahead of a search.
 */
#include "engine/turn.h"

#include "engine/candidates.h"
#include "game/weights.h"

namespace quorb {

void setevalmode(GameState& s) {
    // A movenum of 39 still gives 2; 40 gives 3.
    s.evalmode = s.movenum >= 40 ? 3 : 2;
}

void prepareturn(GameState& s) {
    turnweights(s);
    buildcandlist(s);
    s.hpass = 0;
    s.progress = 0;
}

} // namespace quorb
