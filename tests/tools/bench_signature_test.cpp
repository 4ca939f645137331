// The bench signature: the seeded suite of `quorb-engine bench 1`, one game
// per level and opening side, must choose the same moves and values
// (checksum) and, on one thread, search the same nodes. A change that alters
// play or the search's tree changes these numbers on purpose, in the same
// commit, with the reason in its message.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "tools/bench_suite.h"

namespace quorb::tools {
namespace {

struct Signature {
    int level;
    int turns;
    std::uint64_t nodes; // with one thread
    std::uint64_t checksum;
};

constexpr Signature kSignature[] = {
    {4, 65, 533872, 0x6b7ad2d0351fa0c1ull},  {5, 69, 780813, 0x6b592acca9f00708ull},
    {6, 65, 1867641, 0xd7ff9b465f3b4283ull}, {7, 64, 5340825, 0x5fdaefcce4ee3d07ull},
    {8, 64, 46779, 0xd797d78ea56312b8ull},   {9, 63, 71378, 0x119bc1a67bd51ac8ull},
};

std::vector<LevelFigures> suite(int threads) {
    BenchOptions options;
    options.threads = threads;
    std::ostringstream progress;
    return runbench(options, progress);
}

TEST(BenchSignature, OneThreadSearchesTheSameTreeForTheSameMoves) {
    const std::vector<LevelFigures> figures = suite(1);
    ASSERT_EQ(figures.size(), std::size(kSignature));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Signature& want = kSignature[i];
        const LevelFigures& got = figures[i];
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(got.turns, want.turns) << "level " << want.level;
        EXPECT_EQ(got.nodes, want.nodes) << "level " << want.level;
        EXPECT_EQ(got.checksum, want.checksum) << "level " << want.level << std::hex;
    }
}

// Two threads count nodes differently from run to run, but choose the same.
TEST(BenchSignature, TwoThreadsChooseTheSameMoves) {
    const std::vector<LevelFigures> figures = suite(2);
    ASSERT_EQ(figures.size(), std::size(kSignature));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        EXPECT_EQ(figures[i].turns, kSignature[i].turns) << "level " << kSignature[i].level;
        EXPECT_EQ(figures[i].checksum, kSignature[i].checksum)
            << "level " << kSignature[i].level << std::hex;
    }
}

} // namespace
} // namespace quorb::tools
