// The order in which the search tries a ply's moves.
//
// Contract. Plies 1 and 2 walk their moves in the order of the two-ply probe
// (Search::orderTwoPly): that order is part of play, since those plies
// keep the first of equal values and note the reply that raised the best.
// From ply 3 down a ply's value does not depend on the order of its moves,
// so the order there decides only how many nodes the ply costs:
// - a ply searched below tries the table's or the killer's move first, then
//   the rest by `replyKey` (own value less the replies left), corners first
//   among equal keys (Search::listMoves);
// - a ply valued by gains tries the table's move first, then the moves that
//   leave the opponent few replies (`gainKey`), or at ply 15 the biggest gain
//   first, so that it can stop once no gain left beats its best
//   (Search::listGains).
// Lists hold the move, its flips, its own value and its key, and are sorted
// in place, stably, allocating nothing. The functions that fill them read
// the turn's facts and live with the plies that use them; what they share
// is here.
#pragma once

#include "engine/bits.h"

namespace quorb::order::inline QUORB_ISA {

using U64 = bits::U64;

// A move of a ply below ply 2 as its list holds it.
struct Move {
    U64 bit, flips;
    int value, key;
};

// A move of ply 1 or 2 with its probe key.
struct Entry {
    int bit;
    int key;
};

constexpr U64 kCornerMask =
    bits::maskOf(1, 1) | bits::maskOf(1, 8) | bits::maskOf(8, 1) | bits::maskOf(8, 8);

// What a reply left to the opponent costs a move's key.
constexpr int kMobilityWeight = 4;

// Stable, highest key first; in place, no allocation.
template <typename T, typename Key> void sortDescending(T* a, int n, Key key) {
    for (int i = 1; i < n; ++i) {
        T x = a[i];
        int j = i - 1;
        while (j >= 0 && key(a[j]) < key(x)) {
            a[j + 1] = a[j];
            --j;
        }
        a[j + 1] = x;
    }
}

// The opponent's legal moves among `cand` after the move at `m` flipping `f`.
inline U64 repliesAfter(U64 own, U64 opp, U64 f, U64 m, U64 cand) {
    return bits::moves(opp & ~f, own | f | m) & cand;
}

// Key of a move worth `value` on a ply searched below: replies first that
// leave the opponent few moves.
inline int replyKey(U64 own, U64 opp, U64 f, U64 m, U64 cand, int value) {
    return value - kMobilityWeight * bits::popcount(repliesAfter(own, opp, f, m, cand));
}

// Key of a move on a ply valued by gains: few replies first, corners
// counting twice; where the plies left play the game out (`toTheEnd`),
// replies right beside the move count extra against it.
inline int gainKey(U64 own, U64 opp, U64 f, int b, U64 cand, bool toTheEnd) {
    const U64 replies = repliesAfter(own, opp, f, U64{1} << b, cand);
    const int key = -2 * bits::popcount(replies) - bits::popcount(replies & kCornerMask);
    return toTheEnd ? 2 * key - bits::popcount(replies & bits::neighbours(b)) : key;
}

} // namespace quorb::order::inline QUORB_ISA
