// Making and taking back a scanned move on the live board.
#pragma once

#include <cstdint>

#include "game/rules.h"
#include "game/state.h"

namespace quorb {

// Other side of a side value (1 <-> 2).
constexpr int otherside(int side) {
    return 3 - side;
}

// Places `side` at cell and turns its n flipped discs (flips[1..n]).
template <int side> inline void makemove(GameState& s, int cell, const std::int32_t* flips, int n) {
    for (int i = 1; i <= n; ++i) s.board[flips[i]] = side;
    s.board[cell] = side;
}

// Gives the flipped discs back to the other side and empties the cell.
template <int side>
inline void unmakemove(GameState& s, int cell, const std::int32_t* flips, int n) {
    for (int i = 1; i <= n; ++i) s.board[flips[i]] = otherside(side);
    s.board[cell] = kEmpty;
}

// The side's move scan at cell; true when the move is legal.
template <int side> inline bool scanmove(GameState& s, int cell) {
    s.scancell = cell;
    scan<side, otherside(side)>(s);
    return s.blocked != 8;
}

} // namespace quorb
