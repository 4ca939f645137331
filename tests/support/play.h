// Playing a cell for either side outside the game's own flow, for building
// positions in tests.
#pragma once

#include "game/rules.h"

namespace quorb::test {

// Places `side` on `cell` (a legal move) with its flips and counts, and
// counts one more move.
inline void playcell(GameState& s, int side, int cell) {
    s.scancell = cell;
    side == kPlayer ? pscan(s) : hscan(s);
    const int n = s.flipnext - 1;
    for (int i = 1; i <= n; ++i) s.board[s.fliplist[i]] = side;
    s.board[cell] = side;
    (side == kPlayer ? s.pdiscs : s.hdiscs) += n + 1;
    (side == kPlayer ? s.hdiscs : s.pdiscs) -= n;
    s.movenum += 1;
}

} // namespace quorb::test
