// What the bench's jobs share: their options, the checksum over a run's
// moves and the spread of its times. The jobs themselves: the seeded suite
// of whole games (bench_suite.h), the positions built to be slow
// (bench_hard.h) and one thread against two (bench_threads.h).
#pragma once

#include <cstdint>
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

// FNV-1a over 64-bit values, the bench's checksum.
inline constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
void fnv(std::uint64_t& h, std::int64_t value);

// The median and the 99th percentile of times sorted from low to high.
struct Spread {
    double median = 0, p99 = 0;
};
Spread spreadOf(const std::vector<double>& sorted);

} // namespace quorb::tools
