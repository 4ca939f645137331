// A fixed, seeded suite of whole games for timing the computer player and
// for comparing two builds move for move.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace quorb::tools {

struct BenchOptions {
    int games = 1; // games per level and per side that opens
    std::uint64_t seed = 20261214;
};

// Figures of one level over all its games.
struct LevelFigures {
    int level = 0;
    int games = 0;
    int turns = 0;
    double medianms = 0;
    double worstms = 0;
    int worstmovenum = 0;
    std::uint64_t nodes = 0;
    double totalms = 0;
    std::uint64_t checksum = 0; // FNV-1a over every turn's move and value
};

// Plays the suite for levels 4..9: in each game a seeded random player
// meets the computer, once with the player opening and once after "Switch
// colors". Writes a line per finished game to `progress`.
std::vector<LevelFigures> runbench(const BenchOptions& options, std::ostream& progress);

void writebench(std::ostream& out, const std::vector<LevelFigures>& figures);

} // namespace quorb::tools
