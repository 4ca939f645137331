// The square weights' stages and the changes between them.
#include <gtest/gtest.h>

#include "game/weights.h"

namespace quorb {
namespace {

TEST(LateWeights, ActsFromMove40) {
    GameState s;
    initweights(s);
    const auto opening = s.weights;
    s.movenum = 39;
    lateweights(s);
    EXPECT_EQ(s.weights, opening);
    s.movenum = 40;
    lateweights(s);
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            const int c = cellIndex(x, y);
            const bool corner = (x == 1 || x == 8) && (y == 1 || y == 8);
            EXPECT_EQ(s.weights[c], corner ? 10 : 0) << "(" << x << "," << y << ")";
        }
    }
    const auto late = s.weights;
    lateweights(s);
    EXPECT_EQ(s.weights, late);
}

// The late weights touch the edges and X-cells only: a cell inside keeps
// whatever it held, as a board set up by hand may have it.
TEST(LateWeights, LeaveTheInnerCellsAlone) {
    GameState s;
    s.weights.fill(-7);
    s.movenum = 40;
    lateweights(s);
    EXPECT_EQ(s.weights[cellIndex(3, 3)], -7);
    EXPECT_EQ(s.weights[cellIndex(3, 1)], 0);
    EXPECT_EQ(s.weights[cellIndex(2, 2)], 0);
    EXPECT_EQ(s.weights[cellIndex(0, 0)], -7); // the frame is never written
}

struct TurnCase {
    int movenum;
    int schedule9;
    WeightStage expect;
};

class TurnWeights : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnWeights, FollowTheMoveNumberAndDiscCounting) {
    const TurnCase& c = GetParam();
    GameState s;
    initweights(s);
    s.movenum = c.movenum;
    s.schedule[9] = c.schedule9;
    turnweights(s);
    EXPECT_EQ(weightstage(s), c.expect);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, TurnWeights,
    testing::Values(TurnCase{39, 46, WeightStage::opening}, TurnCase{40, 46, WeightStage::late},
                    TurnCase{46, 46, WeightStage::late}, TurnCase{47, 46, WeightStage::none},
                    // Level 8 at start-up counts discs from the first move.
                    TurnCase{1, 0, WeightStage::none}, TurnCase{0, 0, WeightStage::opening}));

TEST(WeightStage, EachStageIsKnownAgainAndByName) {
    for (WeightStage stage : {WeightStage::opening, WeightStage::late, WeightStage::none}) {
        GameState s;
        s.weights.fill(5);
        setweights(s, stage);
        EXPECT_EQ(weightstage(s), stage) << stagename(stage);
        EXPECT_EQ(stagenamed(stagename(stage)), stage);
    }
    EXPECT_EQ(stagenamed("Late"), std::nullopt);
}

// One cell off a stage is in none: the corner alone does not tell.
TEST(WeightStage, OneCellOffIsNoStage) {
    GameState s;
    setweights(s, WeightStage::late);
    s.weights[cellIndex(2, 7)] = -10;
    EXPECT_EQ(weightstage(s), std::nullopt);
    setweights(s, WeightStage::none);
    s.weights[cellIndex(4, 5)] = 1;
    EXPECT_EQ(weightstage(s), std::nullopt);
}

} // namespace
} // namespace quorb
