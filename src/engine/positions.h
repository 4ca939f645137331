// A whole position for the computer's turn, built the one way that tests,
// tools and the fuzzer share, and its text form (what `quorb-engine move`
// reads and `bench hard` prints):
//
//   level 4..9 | schedule <eleven thresholds>   (one of them; level 8 as at start-up)
//   movenum M        0 .. highestmovenum(empty cells), default 0
//   hpass 0|1, ppass 0|1                        (default 0)
//   weights opening|late|none                   (default opening)
//   noted X Y                                   (noted reply carried in; default 0 0)
//   board                                       (then rows y = 1..8 of eight 0/1/2)
//
// one "key value" per line, in any order; '#' starts a comment and blank
// lines separate positions (see position_reader.h).
#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/schedule.h"
#include "game/state.h"
#include "game/weights.h"

namespace quorb {

struct Position {
    std::optional<int> level;           // a level 4..9, or
    std::optional<Thresholds> schedule; // its thresholds
    int movenum = 0;
    int hpass = 0;
    int ppass = 0;
    WeightStage weights = WeightStage::opening; // as play leaves them (game/weights.h)
    int notedx = 0;
    int notedy = 0;
    std::array<std::string, 8> rows{}; // as BoardRows

    BoardRows board() const;
    bool operator==(const Position&) const = default;
};

// A fresh game state holding p, "Show moves" on and no hint, as the window
// leaves it when the computer's turn is about to start.
void setposition(GameState& s, const Position& p);

// The position s holds, its schedule as thresholds, its weights in the
// stage given.
Position positionof(const GameState& s, WeightStage weights);
// The same with the stage the weights are in; nothing when they are in no
// stage (written by hand), which `why`, if given, then says.
std::optional<Position> positionof(const GameState& s, std::string* why = nullptr);

// The text form; flags and the noted reply only where they are not 0.
void writeposition(std::ostream& out, const Position& p);
std::string positiontext(const Position& p);

} // namespace quorb
