// A fixed, seeded suite of whole games for timing the computer player and
// for comparing two builds move for move.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/nodecount.h"

namespace quorb::tools {

struct BenchOptions {
    int games = 1; // games per level and per side that opens
    std::uint64_t seed = 20261214;
    bool plain = false; // the plain search instead of the game's own
    // A search that would pass this many nodes throws NodeLimitReached.
    std::uint64_t maxnodes = NodeCount::kNoCap;
    int threads = 0; // as Computer::usethreads
};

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

// Plays the suite for levels 4..9: in each game a seeded random player
// meets the computer, once with the player opening and once after "Switch
// colors". Writes a line per finished game to `progress`.
std::vector<LevelFigures> runbench(const BenchOptions& options, std::ostream& progress);

void writebench(std::ostream& out, const std::vector<LevelFigures>& figures);

// The same suite played by both searches, level by level side by side, with
// the ratios of their median and worst turns and both checksums.
void writecompare(std::ostream& out, const std::vector<LevelFigures>& fast,
                  const std::vector<LevelFigures>& plain);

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
// and sparse setups with many legal moves. A search that would pass
// `options.maxnodes` throws NodeLimitReached; `options.threads` as in runbench.
std::vector<HardFigures> runhardset(const BenchOptions& options, std::ostream& progress);

void writehard(std::ostream& out, const std::vector<HardFigures>& figures);

// The suite (or, `hard`, the hard set) played with one thread and with two,
// alternated one, two, one, two: per round, per level or group, the median,
// 99th percentile and worst turn of each with the ratio two over one,
// whether the checksums agree, and the whole run's time of each.
void writethreads(std::ostream& out, BenchOptions options, bool hard, std::ostream& progress);

} // namespace quorb::tools
