// Positions built to be slow, for timing the computer player where it
// searches longest.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/bench.h"

namespace quorb::tools {

// Figures of one group of the hard positions.
struct HardFigures {
    std::string group;
    int positions = 0;
    double medianms = 0;
    double p99ms = 0; // 99 positions in 100 take at most this
    double worstms = 0;
    int over100 = 0;        // positions over 100 ms
    std::string worst;      // level, movenum and empty cells of the worst position
    std::string worstinput; // that position as `quorb-engine move` reads it
    std::uint64_t mostnodes = 0;
    std::uint64_t nodes = 0; // over the whole group
};

// Positions built to be slow, searched by the game's own search: every level
// at its deepest move numbers; level 8 positions whose ply-5 pass carries
// the search to ply 16, from random boards, from games in which the player
// starves the computer of moves and from boards set up after a random game;
// sparse setups with many legal moves; and the slowest turns of random
// play (tail_positions.txt). A search that would pass
// `options.maxnodes` throws NodeLimitReached; `options.threads` as in runbench.
std::vector<HardFigures> runhardset(const BenchOptions& options, std::ostream& progress);

void writehard(std::ostream& out, const std::vector<HardFigures>& figures);

} // namespace quorb::tools
