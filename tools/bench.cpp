/*
 * Hashes values into a running checksum, lowest byte first, and reads the spread out of sorted
 * times.
 */
#include "tools/bench.h"

namespace quorb::tools {

void fnv(std::uint64_t& h, std::int64_t value) {
    constexpr std::uint64_t kFnvPrime = 1099511628211ull;
    auto v = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        h ^= (v >> (8 * i)) & 0xff;
        h *= kFnvPrime;
    }
}

Spread spreadOf(const std::vector<double>& sorted) {
    const std::size_t n = sorted.size();
    if (n == 0) return {};
    // For 100 times the 99th percentile is index 99, the slowest.
    return {n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2,
            sorted[n * 99 / 100]};
}

} // namespace quorb::tools
