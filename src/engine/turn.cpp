/*
 * Adjusts the game state in place before a search, keyed on movenum.
 */
#include "engine/turn.h"

#include "engine/candidates.h"
#include "engine/eval.h"

namespace quorb {

void setevalmode(GameState& s) {
    s.evalmode = s.movenum >= 40 ? 3 : 2;
}

void prepareturn(GameState& s) {
    lateweights(s);
    buildcandlist(s);
    if (s.movenum > s.schedule[9]) {
        // Comes after lateweights so the zeros stand; only the 64 playing cells are cleared.
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) s.weights[cellIndex(x, y)] = 0;
    }
    s.hpass = 0;
    s.progress = 0;
}

} // namespace quorb
