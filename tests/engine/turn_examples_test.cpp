// The computer's turn on the worked positions, level by level: the move,
// its flips, the root value, the hint and the progress counter.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/turn_fixture.h"

namespace quorb {
namespace {

using test::Diagram;
using test::kEndgameA;
using test::kEndgameB;
using test::LevelPath;
using test::Weights;

enum class Start { switchcolors, after43, endgameA, endgameB };

// A mark of its own, because -1 is a value a case can expect: EndgameB states a hinty of -1.
constexpr int kUnstated = -999;

struct TurnCase {
    const char* name;
    Start start;
    std::vector<LevelPath> levels;
    // A cell as ten times x plus y, so 34 is x 3, y 4.
    int move;
    std::set<int> flips;
    int value;
    // hintx alone decides whether the hint is checked, so a case that states it must state hinty
    // as well.
    int hintx = kUnstated;
    int hinty = kUnstated;
    int progress = kUnstated;
};

// Returns nothing because the ASSERT macros only compile in a function returning void.
void setstart(test::TurnFixture& t, Start start) {
    switch (start) {
    case Start::switchcolors:
        t.switchcolors();
        break;
    case Start::after43:
        ASSERT_TRUE(t.playerclick(4, 3));
        break;
    case Start::endgameA:
        t.position(kEndgameA, 54, Weights::late);
        // 34 and 24 make 58 discs, four more than the 54 passed in; endgame B keeps the same
        // relation with 61 and 57.
        ASSERT_EQ(t.s.hdiscs, 34);
        ASSERT_EQ(t.s.pdiscs, 24);
        break;
    case Start::endgameB:
        t.position(kEndgameB, 57, Weights::late);
        ASSERT_EQ(t.s.hdiscs, 23);
        ASSERT_EQ(t.s.pdiscs, 38);
        break;
    }
}

class WorkedTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(WorkedTurn, PlaysTheDocumentedMove) {
    const TurnCase& c = GetParam();
    for (const LevelPath& level : c.levels) {
        SCOPED_TRACE(test::levelname(level));
        // A new fixture for every level, so no level starts from the board another one left.
        test::TurnFixture t;
        t.loadpath(level);
        setstart(t, c.start);
        // Read after setstart, since a start may itself play a move, as after43 does.
        const int movenum = t.s.movenum;
        const int hdiscs = t.s.hdiscs, pdiscs = t.s.pdiscs;
        // The whole recording is compared below, so it may hold only what this turn reports.
        t.win.progress.clear();

        t.computer.computermove();

        EXPECT_EQ(test::cellname(t.s.movecell), test::cellname(c.move));
        EXPECT_EQ(t.s.board[c.move], kComputer);
        std::set<int> flips;
        // The flips are stored from index 1 up to and including chosencount. The set makes their
        // order irrelevant.
        for (int i = 1; i <= t.s.chosencount; ++i) {
            flips.insert(t.s.chosenflips[i]);
            EXPECT_EQ(t.s.board[t.s.chosenflips[i]], kComputer);
        }
        EXPECT_EQ(flips, c.flips);
        EXPECT_EQ(t.computer.lastvalue(), c.value);
        EXPECT_EQ(t.s.movenum, movenum + 1);
        // Endgame A: 34 + 1 + 7 gives 42 for the computer, and 24 - 7 leaves 17 for the player.
        EXPECT_EQ(t.s.hdiscs, hdiscs + 1 + static_cast<int>(c.flips.size()));
        EXPECT_EQ(t.s.pdiscs, pdiscs - static_cast<int>(c.flips.size()));
        if (c.hintx != kUnstated) {
            EXPECT_EQ(t.s.hintx, c.hintx);
            EXPECT_EQ(t.s.hinty, c.hinty);
        }
        if (c.progress != kUnstated) {
            EXPECT_EQ(t.s.progress, c.progress);
            // One bar position per root entry, then back to 0.
            std::vector<int> bar;
            // A progress of 20 expects 5, 10, 15, 20 and then the closing 0.
            for (int p = 5; p <= c.progress; p += 5) bar.push_back(p);
            bar.push_back(0);
            EXPECT_EQ(t.win.progress, bar);
        }
    }
}

const std::vector<LevelPath> kPlainLevels = {{4, 0}, {5, 0}, {6, 0}, {7, 0}, {9, 0}};
// Levels share a case only where they agree on every stated number. After43 is split in three
// because the root value is 2, 1 or 42 by level, with the same move, flips and hint.
const std::vector<LevelPath> kEveryLevel = {{4, 0}, {5, 0}, {6, 0}, {7, 0}, {9, 0},
                                            {8, 0}, {8, 4}, {8, 7}, {8, 9}};

// The values fill TurnCase by position, so a new field belongs at its end. The name becomes part
// of the test's name and must be unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Examples, WorkedTurn,
    testing::Values(
        TurnCase{"SwitchColors", Start::switchcolors, kEveryLevel, 34, {44}, -5, 5, 3, 20},
        TurnCase{
            "After43", Start::after43, {{4, 0}, {5, 0}, {6, 0}, {7, 0}}, 35, {45}, 2, 4, 6, 15},
        TurnCase{"After43Fun",
                 Start::after43,
                 {{9, 0}, {8, 4}, {8, 5}, {8, 6}, {8, 7}, {8, 9}},
                 35,
                 {45},
                 1,
                 4,
                 6,
                 15},
        TurnCase{"After43Fun1StartUp", Start::after43, {{8, 0}}, 35, {45}, 42, 4, 6, 15},
        TurnCase{"EndgameA",
                 Start::endgameA,
                 kPlainLevels,
                 18,
                 {28, 38, 48, 58, 68, 78, 17},
                 19,
                 4,
                 1,
                 30},
        TurnCase{
            "EndgameAFun1StartUp", Start::endgameA, {{8, 0}}, 18, {28, 38, 48, 58, 68, 78, 17}, 21},
        TurnCase{"EndgameB", Start::endgameB, kEveryLevel, 13, {22, 12}, 24, 1, -1, 15}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorb
