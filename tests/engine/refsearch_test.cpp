// The plain search on its own: the board comes back exactly, the chosen
// move is a legal one with its own flips, and nothing it must keep is lost.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>

#include "engine/schedule.h"
#include "engine/turn.h"
#include "game/rules.h"
#include "reference/refsearch.h"
#include "support/position.h"

namespace quorb {
namespace {

using test::Diagram;
using test::kEndgameA;
using test::kEndgameB;
using test::Weights;

// Plays `plies` random legal moves from the opening, the player first,
// passing when a side has no move. movenum counts the discs placed.
void randomgame(GameState& s, std::uint64_t seed, int plies) {
    resetstate(s, false);
    std::mt19937_64 rng(seed);
    int side = kPlayer;
    for (int p = 0; p < plies; ++p) {
        std::int32_t moves[64];
        const int count = legalcells(s, side, moves);
        if (count > 0) playcell(s, side, moves[rng() % count]);
        side = 3 - side;
    }
}

// The search's progress on a window's bar, as the turn shows it.
class BarProgress : public Progress {
  public:
    explicit BarProgress(Window& window) : win(window) {}
    void show(int position) override { win.setProgress(position); }

  private:
    Window& win;
};

// Searches s as the turn would and checks what must hold of any search.
void searchandcheck(GameState& s, Window* win = nullptr) {
    setevalmode(s);
    prepareturn(s);
    const Board before = s.board;
    RefSearch search;
    std::optional<BarProgress> bar;
    if (win) bar.emplace(*win);
    const std::int32_t value = search.searchroot(s, bar ? &*bar : nullptr);
    EXPECT_EQ(s.board, before);
    EXPECT_EQ(value, search.plybest[1]);
    if (s.movecell == 0) {
        // Only when the computer really has no move.
        for (int i = 1; i <= s.candcount; ++i) {
            s.scancell = s.candlist[i];
            hscan(s);
            EXPECT_EQ(s.blocked, 8) << test::cellname(s.scancell);
        }
        EXPECT_EQ(value, -2000);
        return;
    }
    ASSERT_EQ(s.board[s.movecell], kEmpty);
    s.scancell = s.movecell;
    hscan(s);
    std::set<int> scanned(s.fliplist.begin() + 1, s.fliplist.begin() + s.flipnext);
    std::set<int> chosen(s.chosenflips.begin() + 1, s.chosenflips.begin() + 1 + s.chosencount);
    EXPECT_EQ(chosen, scanned);
    EXPECT_GT(search.nodes, 0u);
}

struct RandomCase {
    int level;
    std::uint64_t seed;
    int plies;
};

class RandomPositions : public testing::TestWithParam<RandomCase> {};

TEST_P(RandomPositions, BoardComesBackExactly) {
    const RandomCase& c = GetParam();
    GameState s;
    randomgame(s, c.seed, c.plies);
    ASSERT_TRUE(loadlevel(s, c.level));
    SCOPED_TRACE("movenum " + std::to_string(s.movenum));
    searchandcheck(s);
}

// Late positions bring passes inside the search; level 9 searches sixteen
// plies from movenum 48 on.
INSTANTIATE_TEST_SUITE_P(Seeded, RandomPositions,
                         testing::Values(RandomCase{4, 1, 6}, RandomCase{5, 2, 21},
                                         RandomCase{6, 3, 44}, RandomCase{4, 4, 45},
                                         RandomCase{9, 5, 50}, RandomCase{9, 6, 54},
                                         RandomCase{7, 7, 56}, RandomCase{5, 8, 58},
                                         RandomCase{4, 9, 60}, RandomCase{8, 10, 30},
                                         RandomCase{9, 11, 52}, RandomCase{7, 12, 57}));

TEST(RefSearch, EndgamesComeBackExactlyWithPassesInside) {
    // In B the player has no reply to the chosen move: a pass at ply 2.
    for (const Diagram* rows : {&kEndgameA, &kEndgameB}) {
        for (int level : {4, 7, 8, 9}) {
            GameState s;
            test::setposition(s, *rows, rows == &kEndgameA ? 54 : 57, Weights::late);
            ASSERT_TRUE(loadlevel(s, level));
            searchandcheck(s);
        }
    }
}

TEST(RefSearch, NoMoveKeepsHintAndNotedReply) {
    const Diagram stuck = {"00000000", "10000000", "20000000", "20000000",
                           "20000000", "20000000", "20000000", "20000000"};
    GameState s;
    test::setposition(s, stuck, 10, Weights::opening);
    ASSERT_TRUE(loadlevel(s, 5));
    s.hintx = 2;
    s.hinty = 6;
    s.notedx = 4;
    s.notedy = 1;
    test::RecordingWindow win;
    searchandcheck(s, &win);
    EXPECT_EQ(s.movecell, 0);
    EXPECT_EQ(s.hintx, 2);
    EXPECT_EQ(s.hinty, 6);
    EXPECT_EQ(s.notedx, 4);
    EXPECT_EQ(s.notedy, 1);
    EXPECT_EQ(static_cast<int>(win.progress.size()), s.candcount);
    EXPECT_EQ(win.progress.back(), 5 * s.candcount);
}

TEST(RefSearch, PassAtPly2IsTheNotedReply) {
    GameState s;
    test::setposition(s, kEndgameB, 57, Weights::late);
    ASSERT_TRUE(loadlevel(s, 6));
    s.notedx = 6;
    s.notedy = 6;
    searchandcheck(s);
    EXPECT_EQ(s.notedx, 1);
    EXPECT_EQ(s.notedy, -1);
}

struct PassCase {
    int movenum;
    int value;
};

class ComputerPassAtPly3 : public testing::TestWithParam<PassCase> {};

// The computer's only move (1,1) takes the player's last disc: from there
// every ply passes, down to ply 16, whatever the level's depth.
TEST_P(ComputerPassAtPly3, CostsTheComputerBefore30) {
    const Diagram rows = {"02100000", "00000000", "00000000", "00000000",
                          "00000000", "00000000", "00000000", "00000000"};
    GameState s;
    test::setposition(s, rows, GetParam().movenum, Weights::opening);
    ASSERT_TRUE(loadlevel(s, 4));
    setevalmode(s);
    prepareturn(s);
    RefSearch search;
    EXPECT_EQ(search.searchroot(s, nullptr), GetParam().value);
    EXPECT_EQ(s.movecell, 11);
    EXPECT_EQ(s.hintx, 1);
    EXPECT_EQ(s.hinty, -1);
    // The move at ply 1 and a pass at each of plies 2 to 15.
    EXPECT_EQ(search.nodes, 15u);
}

// Corner weight 30 (less the gain of 2 before move 20), against a ply-3
// pass worth -150 before move 30 and 0 from then on.
INSTANTIATE_TEST_SUITE_P(Movenums, ComputerPassAtPly3,
                         testing::Values(PassCase{5, 28 - 150}, PassCase{29, 30 - 150},
                                         PassCase{30, 30}, PassCase{40, 10}));

TEST(RefSearch, SearchingTwiceGivesTheSameAnswer) {
    GameState s;
    randomgame(s, 99, 30);
    ASSERT_TRUE(loadlevel(s, 4));
    setevalmode(s);
    prepareturn(s);
    GameState again = s;
    RefSearch one, two;
    const auto v1 = one.searchroot(s, nullptr);
    const auto v2 = two.searchroot(again, nullptr);
    EXPECT_EQ(v1, v2);
    EXPECT_EQ(s.movecell, again.movecell);
    EXPECT_EQ(s.hintx, again.hintx);
    EXPECT_EQ(s.hinty, again.hinty);
    EXPECT_EQ(one.nodes, two.nodes);
}

} // namespace
} // namespace quorb
