// The bench with one thread against two.
#pragma once

#include <iosfwd>

#include "tools/bench.h"

namespace quorb::tools {

// The suite (or, `hard`, the hard set) played with one thread and with two,
// alternated one, two, one, two: per round, per level or group, the median,
// 99th percentile and worst turn of each with the ratio two over one,
// whether the checksums agree, and the whole run's time of each.
void writethreads(std::ostream& out, BenchOptions options, bool hard, std::ostream& progress);

} // namespace quorb::tools
