// The bitboard search must choose exactly what the plain search chooses:
// move, flips, value, hint, noted reply and progress, on every position.
#include <gtest/gtest.h>

#include <cstdlib>

#include "differential.h"

namespace quorb::test {
namespace {

std::uint64_t envOr(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

// Positions the plain search would need longer than this for are skipped.
constexpr std::uint64_t kPlainNodeLimit = 400000;

struct Tally {
    std::uint64_t compared = 0, skipped = 0;
    std::uint64_t toLastPly = 0; // positions whose search reached ply 16
    std::uint64_t shared = 0;    // positions whose two-thread search shared a ply
};

void check(const GameState& s, Tally& tally, const char* source, std::uint64_t seed) {
    const Comparison c = compareSearches(s, kPlainNodeLimit);
    if (!c.compared) {
        ++tally.skipped;
        return;
    }
    ++tally.compared;
    if (c.deepest == kMaxPly) ++tally.toLastPly;
    if (c.sharedPlies > 0) ++tally.shared;
    ASSERT_EQ(c.fast, c.plain) << source << " seed " << seed << "\nplain " << describe(c.plain)
                               << "\nfast  " << describe(c.fast) << '\n'
                               << describe(s);
    ASSERT_EQ(c.shared, c.plain) << source << " seed " << seed << ", two threads\nplain "
                                 << describe(c.plain) << "\nfast  " << describe(c.shared) << '\n'
                                 << describe(s);
    ASSERT_EQ(c.baseline, c.plain)
        << source << " seed " << seed << ", baseline build\nplain " << describe(c.plain)
        << "\nfast  " << describe(c.baseline) << '\n'
        << describe(s);
    // The same tree, node for node.
    ASSERT_EQ(c.baselineNodes, c.fastNodes) << source << " seed " << seed;
}

// Whole games: the computer answers a random player; the noted reply and the
// weights carry from turn to turn as in play.
void selfPlay(std::uint64_t seed, Tally& tally) {
    std::mt19937_64 rng(seed);
    static GameState s;
    s = GameState{};
    resetstate(s, rng() % 2 == 0);
    loadRandomLevel(s, rng);
    std::int32_t cells[64];
    bool computerToMove = rng() % 4 == 0;
    for (int turn = 0; turn < 80; ++turn) {
        if (computerToMove) {
            prepareSearch(s);
            if (s.hdiscs + s.pdiscs == 64) return;
            check(s, tally, "self-play", seed);
            if (::testing::Test::HasFatalFailure()) return;
            static FastSearch fast;
            fast.searchroot(s, nullptr);
            if (s.movecell != 0) playcell(s, kComputer, s.movecell);
        } else {
            const int n = legalcells(s, kPlayer, cells);
            if (n > 0) playcell(s, kPlayer, cells[rng() % n]);
            std::int32_t dummy[64];
            if (n == 0 && legalcells(s, kComputer, dummy) == 0) return;
        }
        computerToMove = !computerToMove;
        if (rng() % 16 == 0) loadRandomLevel(s, rng); // a level change mid-game
    }
}

// A board as setup mode can build it: any discs, any move number. False
// when one side has no disc or the board is full.
bool setupBoard(GameState& s, std::mt19937_64& rng) {
    s = GameState{};
    resetstate(s, false);
    loadRandomLevel(s, rng);
    const int fill = static_cast<int>(rng() % 100);
    fillboard(s, [&](int, int) {
        const int r = static_cast<int>(rng() % 100);
        return r < fill ? static_cast<int>(1 + rng() % 2) : 0;
    });
    s.movenum = s.hdiscs + s.pdiscs - 4 + static_cast<int>(rng() % 3) - 1;
    if (s.movenum < 0) s.movenum = static_cast<int>(rng() % 3);
    if (rng() % 3 == 0) s.movenum = static_cast<int>(rng() % 61);
    initweights(s);
    s.notedx = static_cast<int>(rng() % 9);
    s.notedy = static_cast<int>(rng() % 9);
    return s.hdiscs != 0 && s.pdiscs != 0 && s.hdiscs + s.pdiscs != 64;
}

void randomSetup(std::uint64_t seed, Tally& tally) {
    std::mt19937_64 rng(seed);
    static GameState s;
    if (!setupBoard(s, rng)) return;
    prepareSearch(s);
    check(s, tally, "setup", seed);
}

// The same boards with some square weights at or near -200, the value a
// ply's best starts from. Weighed and evaluated moves then land on it
// exactly, which the rules for a best left at -200 and for the pass after a
// last move worth -200 must survive, at every ply. Half of them search with
// thresholds in any order, as `quorb-engine move` accepts them, so that
// every kind of ply can be the last.
void unsetWeights(std::uint64_t seed, Tally& tally) {
    std::mt19937_64 rng(seed);
    static GameState s;
    if (!setupBoard(s, rng)) return;
    if (rng() % 2 == 0)
        for (int i = 1; i <= 11; ++i) s.schedule[i] = static_cast<int>(rng() % 71);
    prepareSearch(s);
    if (rng() % 3 != 0) {
        // Most of the time nearly every move is worth -200: whole plies
        // keep their best there, and replies worth -200 settle ply 2.
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) s.weights[cellIndex(x, y)] = -200;
        for (int i = 0; i < 4; ++i)
            s.weights[cellIndex(1 + static_cast<int>(rng() % 8), 1 + static_cast<int>(rng() % 8))] =
                static_cast<int>(rng() % 61);
    }
    for (int i = 0; i < 16; ++i) {
        const int cell =
            cellIndex(1 + static_cast<int>(rng() % 8), 1 + static_cast<int>(rng() % 8));
        s.weights[cell] = rng() % 3 == 0 ? -200 : -230 + static_cast<int>(rng() % 61);
    }
    check(s, tally, "weights", seed);
}

// Level 8 as at start-up searches ply 5 last, but a computer pass there
// carries the search through every deeper ply; positions where the computer
// is short of discs make that pass likely. Few enough empty cells that the
// plain search finishes.
void cascade(std::uint64_t seed, Tally& tally) {
    std::mt19937_64 rng(seed);
    static GameState s;
    s = GameState{};
    resetstate(s, false);
    loadlevel(s, 8);
    const int empty = 10 + static_cast<int>(rng() % 8);
    const int share = 2 + static_cast<int>(rng() % 10);
    fillboard(s, [&](int, int) {
        return static_cast<int>(rng() % 64) < empty    ? kEmpty
               : static_cast<int>(rng() % 100) < share ? kComputer
                                                       : kPlayer;
    });
    s.movenum = s.hdiscs + s.pdiscs - 4;
    initweights(s);
    if (s.hdiscs == 0 || s.pdiscs == 0 || s.hdiscs + s.pdiscs == 64) return;
    prepareSearch(s);
    check(s, tally, "cascade", seed);
}

void report(const char* what, const Tally& tally) {
    std::printf("%s: compared %llu positions (%llu searched down to ply 16, %llu with plies "
                "shared between two threads), skipped %llu too large for the plain search\n",
                what, static_cast<unsigned long long>(tally.compared),
                static_cast<unsigned long long>(tally.toLastPly),
                static_cast<unsigned long long>(tally.shared),
                static_cast<unsigned long long>(tally.skipped));
}

#ifdef QUORB_SANITIZED
constexpr std::uint64_t kScale = 10; // the sanitized build runs a tenth
#else
constexpr std::uint64_t kScale = 1;
#endif

const std::uint64_t kSeed = envOr("QUORB_DIFF_SEED", 20261214);

// Compares `count` positions of one source, seeds base, base + 1, ...
void compareSource(const char* what, void (*source)(std::uint64_t, Tally&), std::uint64_t base,
                   std::uint64_t count) {
    Tally tally;
    for (std::uint64_t i = 0; i < count; ++i) {
        source(base + i, tally);
        if (::testing::Test::HasFatalFailure()) return;
    }
    report(what, tally);
    EXPECT_GT(tally.compared, 0u);
}

// On x86-64 the game runs the POPCNT build exactly where the processor has
// the instruction (under an emulated older one, tests/engine/baseline.sh);
// elsewhere, and when left out, the baseline one.
TEST(SearchBuilds, TheProcessorHasTheInstructionsOfTheBuildItRuns) {
    const FastSearch chosen;
#if defined(__x86_64__) && !defined(QUORB_PORTABLE)
    __builtin_cpu_init();
    EXPECT_STREQ(chosen.buildName(), __builtin_cpu_supports("popcnt") ? "popcnt" : "baseline");
#else
    EXPECT_STREQ(chosen.buildName(), "baseline");
#endif
    EXPECT_STREQ(FastSearch(Build::baseline).buildName(), "baseline");
}

TEST(Differential, SelfPlayAtEveryLevel) {
    compareSource("self-play", selfPlay, kSeed, envOr("QUORB_DIFF_GAMES", 70 / kScale));
}

TEST(Differential, PositionsFromSetupMode) {
    compareSource("setup", randomSetup, kSeed * 7, envOr("QUORB_DIFF_SETUPS", 3200 / kScale));
}

TEST(Differential, WeightsAtTheUnsetValue) {
    compareSource("weights", unsetWeights, kSeed * 17, envOr("QUORB_DIFF_WEIGHTS", 1500 / kScale));
}

TEST(Differential, PassCascadeAtLevelEight) {
    compareSource("cascade", cascade, kSeed * 13, envOr("QUORB_DIFF_CASCADES", 1500 / kScale));
}

} // namespace
} // namespace quorb::test
