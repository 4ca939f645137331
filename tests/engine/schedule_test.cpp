// Level thresholds and the depth they give.
#include <gtest/gtest.h>

#include <vector>

#include "engine/schedule.h"

namespace quorb {
namespace {

using Row = Thresholds;

// One load and the row expected after it. `expect` counts from 0, so expect[0] is threshold [1]
// and expect[10] is [11].
struct LoadCase {
    int before; // level loaded first (0: none, start-up)
    int level;
    Row expect;
};

class LoadLevel : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadLevel, WritesTheRow) {
    const LoadCase& c = GetParam();
    GameState s;
    // The earlier level matters only where the later one doesn't write the whole row: 8 after 9
    // gives 70 and ten 47s, while 5 after 8 gives the same row as 5 alone.
    if (c.before != 0) {
        ASSERT_TRUE(loadlevel(s, c.before));
    }
    ASSERT_TRUE(loadlevel(s, c.level));
    EXPECT_EQ(s.level, c.level);
    EXPECT_EQ(thresholds(s), c.expect);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LoadLevel,
    testing::Values(LoadCase{0, 4, {0, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70}},
                    LoadCase{0, 5, {0, 1, 32, 39, 44, 45, 45, 45, 45, 45, 70}},
                    LoadCase{0, 6, {0, 1, 1, 35, 43, 45, 45, 45, 45, 45, 70}},
                    LoadCase{0, 7, {0, 1, 1, 1, 35, 44, 44, 44, 44, 44, 44}},
                    LoadCase{0, 9, {47, 47, 47, 47, 47, 47, 47, 47, 47, 47, 47}},
                    // Level 8 keeps [2]..[11] of whatever was there.
                    LoadCase{0, 8, {70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                    LoadCase{9, 8, {70, 47, 47, 47, 47, 47, 47, 47, 47, 47, 47}},
                    LoadCase{4, 8, {70, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70}},
                    LoadCase{8, 5, {0, 1, 32, 39, 44, 45, 45, 45, 45, 45, 70}}));

TEST(LoadLevel, OutsideTheLevelsWritesNothing) {
    // 3 and 10 lie just outside the levels 4 to 9. Loading 6 first gives a refused load a row and
    // a level number that it could spoil.
    for (int level : {-1, 0, 3, 10, 1000}) {
        GameState s;
        ASSERT_TRUE(loadlevel(s, 6));
        const Row before = thresholds(s);
        EXPECT_FALSE(loadlevel(s, level)) << level;
        EXPECT_EQ(thresholds(s), before) << level;
        EXPECT_EQ(s.level, 6) << level;
    }
}

TEST(LoadLevel, FallbackUsesAmateurAndKeepsTheNumber) {
    GameState s;
    // 12 is outside the levels; the fallback takes the row of level 4 but must leave this number
    // alone.
    s.level = 12;
    loadfallbackschedule(s);
    EXPECT_EQ(s.level, 12);
    GameState amateur;
    ASSERT_TRUE(loadlevel(amateur, 4));
    EXPECT_EQ(thresholds(s), thresholds(amateur));
}

// Depth by movenum as ranges: {first movenum, depth} until the next entry.
struct DepthCase {
    int level;
    std::vector<std::pair<int, int>> ranges;
};

class Depth : public testing::TestWithParam<DepthCase> {};

TEST_P(Depth, FollowsTheThresholds) {
    const DepthCase& c = GetParam();
    GameState s;
    ASSERT_TRUE(loadlevel(s, c.level));
    for (std::size_t r = 0; r < c.ranges.size(); ++r) {
        // A range ends one before the next begins, and the last runs to 60. At level 4, {30, 7} is
        // checked from 30 to 39.
        const int last = r + 1 < c.ranges.size() ? c.ranges[r + 1].first - 1 : 60;
        for (int mn = c.ranges[r].first; mn <= last; ++mn) {
            s.movenum = mn;
            EXPECT_EQ(searchdepth(s), c.ranges[r].second) << "movenum " << mn;
        }
    }
}

// The depths are 5 plus the number of thresholds that movenum exceeds, counted from the first and
// stopping at one it doesn't exceed. Level 4 at movenum 46 passes five and gives 10; at 47 it also
// passes the four 46s and gives 14. Level 8 stays at 5 because its first threshold is 70, whatever
// follows it.
INSTANTIATE_TEST_SUITE_P(
    Levels, Depth,
    testing::Values(DepthCase{4, {{0, 5}, {1, 6}, {30, 7}, {40, 8}, {44, 9}, {46, 10}, {47, 14}}},
                    DepthCase{5, {{0, 5}, {1, 6}, {2, 7}, {33, 8}, {40, 9}, {45, 10}, {46, 15}}},
                    DepthCase{6, {{0, 5}, {1, 6}, {2, 8}, {36, 9}, {44, 10}, {46, 15}}},
                    DepthCase{7, {{0, 5}, {1, 6}, {2, 9}, {36, 10}, {45, 16}}},
                    DepthCase{8, {{0, 5}}}, DepthCase{9, {{0, 5}, {48, 16}}}));

} // namespace
} // namespace quorb
