// Positions for engine tests, written as board diagrams.
#pragma once

#include <string>

#include "engine/positions.h"
#include "support/recording_window.h"

namespace quorb::test {

using Weights = WeightStage;

// Rows y = 1..8, each eight characters for x = 1..8 in cell coding (0, 1, 2).
using Diagram = BoardRows;

// The two worked endgames: A at movenum 54, B at movenum 57, late weights.
inline const Diagram kEndgameA = {"02001111", "12201111", "12122111", "12211121",
                                  "12211111", "12111121", "20222211", "02222221"};
inline const Diagram kEndgameB = {"11112211", "22222220", "02222222", "11222222",
                                  "12122122", "22212122", "02222211", "11111111"};

// Board, counts, movenum and weights from a diagram; everything else as at
// start-up.
inline void setposition(GameState& s, const Diagram& rows, int movenum, Weights w) {
    setboard(s, rows);
    s.movenum = movenum;
    setweights(s, w);
}

// Opening position; `inverted` puts the computer on (5,4) and (4,5).
inline void setopening(GameState& s, bool inverted) {
    resetstate(s, inverted);
}

// "x,y" of a cell index, for readable failure messages.
inline std::string cellname(int c) {
    std::string n = "(";
    n += std::to_string(c / 10);
    n += ',';
    n += std::to_string(c % 10);
    n += ')';
    return n;
}

} // namespace quorb::test
