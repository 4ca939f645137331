// The text form of positions for `quorb-engine move`, and of its results.
//
// A position is a group of "key value" lines; blank lines separate groups
// and '#' starts a comment:
//   level 4..9 | schedule <eleven thresholds>   (one of them; level 8 as at start-up)
//   movenum 0..61, hpass 0|1, ppass 0|1         (default 0)
//   weights opening|late|none                   (default opening)
//   noted X Y                                   (noted reply carried in; default 0 0)
//   board                                       (then rows y = 1..8 of eight 0/1/2)
//   board <board text>                          (instead: cells a1..h8 of X, O, -, then
//                                                the side to move, X or O, as 1)
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "game/state.h"

namespace quorb::tools {

enum class WeightStage { opening, late, none };

// One position as read: the level or the eleven thresholds, the fields the
// turn starts from, and the board rows y = 1..8.
struct PositionInput {
    int firstline = 0;
    std::optional<int> level;
    std::optional<std::array<std::int32_t, 11>> schedule;
    int movenum = 0;
    int hpass = 0;
    int ppass = 0;
    WeightStage weights = WeightStage::opening;
    int notedx = 0;
    int notedy = 0;
    std::array<std::string, 8> rows;
    bool hasboard = false;
};

// A position or the reason it was refused, naming the line.
struct ParsedPosition {
    PositionInput input;
    std::string error; // empty when the position is good
};

// Splits the text into positions at blank lines and reads each one.
std::vector<ParsedPosition> readpositions(std::istream& in);

// Puts the position into a fresh game state: schedule (level 8 as at
// start-up), board and counts from the rows, weights, flags, noted reply.
void applyposition(const PositionInput& p, GameState& s);

// What one computer's turn gave.
struct TurnReport {
    int move = 0; // cell index, 0 for none
    int flips = 0;
    std::optional<std::int32_t> value;
    int hintx = 0, hinty = 0;
    int notedx = 0, notedy = 0;
    int progress = 0;
    std::string outcome; // moved, pass or over
    std::string result;  // the result text when over
    int ppass = 0;
    std::uint64_t nodes = 0;
    double ms = 0;
};

// The result block, one "key value" per line.
void writereport(std::ostream& out, const TurnReport& r);

} // namespace quorb::tools
