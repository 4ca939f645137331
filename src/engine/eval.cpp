/*
 * Overwrites the edge, corner and diagonal corner-neighbour weights in place late in the game.
 */
#include "engine/eval.h"

#include <initializer_list>

namespace quorb {

void lateweights(GameState& s) {
    if (s.movenum <= 39) return;
    for (int c : {11, 88, 81, 18}) s.weights[c] = 10;
    // Stops short of 1 and 8, so the corners keep their 10.
    for (int i = 2; i <= 7; ++i) {
        s.weights[cellIndex(i, 1)] = 0;
        s.weights[cellIndex(i, 8)] = 0;
        s.weights[cellIndex(1, i)] = 0;
        s.weights[cellIndex(8, i)] = 0;
    }
    for (int c : {22, 27, 72, 77}) s.weights[c] = 0;
}

} // namespace quorb
