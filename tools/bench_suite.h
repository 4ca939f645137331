// The bench's seeded suite of whole games, for timing the computer player
// and for comparing two builds move for move.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "tools/bench.h"

namespace quorb::tools {

// Figures of one level over all its games.
struct LevelFigures {
    int level = 0;
    int games = 0;
    int turns = 0;
    double medianms = 0;
    double p99ms = 0; // 99 turns in 100 take at most this
    double worstms = 0;
    int worstmovenum = 0;
    std::uint64_t nodes = 0;
    double totalms = 0;
    std::uint64_t checksum = 0; // FNV-1a over every turn's move and value
};

// Plays the suite for every level, lowest number first: in each game a
// seeded random player meets the computer, once with the player opening
// and once after "Switch colors". Writes a line per finished game to
// `progress`.
std::vector<LevelFigures> runbench(const BenchOptions& options, std::ostream& progress);

void writebench(std::ostream& out, const std::vector<LevelFigures>& figures);

// The same suite played by both searches, level by level side by side, with
// the ratios of their median and worst turns and both checksums.
void writecompare(std::ostream& out, const std::vector<LevelFigures>& fast,
                  const std::vector<LevelFigures>& plain);

} // namespace quorb::tools
