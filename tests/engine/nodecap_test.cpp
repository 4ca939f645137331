// A capped search: it stops only when it would pass the cap, never with
// another move, and it leaves the board and the search fit for the next turn.
#include <gtest/gtest.h>

#include "support/turn_fixture.h"

namespace quorb {
namespace {

using test::Weights;

// 47 empty cells at Grand Master: nine plies and some hundred thousand nodes.
const test::Diagram kMidgame = {"00000000", "00000000", "00011100", "00122100",
                                "00221200", "00121100", "00011000", "00000000"};

struct Result {
    int movecell, chosencount, hintx, hinty;
    std::int32_t value;
    std::uint64_t nodes;
    Board board;
    bool operator==(const Result&) const = default;
};

// The turn in kMidgame, at Grand Master.
Result play(test::TurnFixture& t) {
    loadlevel(t.s, 7);
    t.position(kMidgame, 13, Weights::opening);
    t.computer.computermove();
    return {t.s.movecell,           t.s.chosencount,        t.s.hintx, t.s.hinty,
            t.computer.lastvalue(), t.computer.lastnodes(), t.s.board};
}

TEST(NodeCap, StopsOnlyPastTheCapAndLeavesTheSearchWhole) {
    test::TurnFixture free;
    free.computer.capnodes(test::kFarCap);
    const Result uncapped = play(free);
    ASSERT_GT(uncapped.nodes, 1000u);

    test::TurnFixture capped;
    capped.computer.capnodes(uncapped.nodes);
    EXPECT_EQ(play(capped), uncapped);

    // One node fewer: the turn stops inside the search, with the board and
    // the counts as they were.
    test::TurnFixture stopped;
    stopped.computer.capnodes(uncapped.nodes - 1);
    loadlevel(stopped.s, 7);
    stopped.position(kMidgame, 13, Weights::opening);
    const Board before = stopped.s.board;
    const int h = stopped.s.hdiscs, p = stopped.s.pdiscs;
    EXPECT_THROW(stopped.computer.computermove(), NodeLimitReached);
    EXPECT_EQ(stopped.s.board, before);
    EXPECT_EQ(stopped.s.hdiscs, h);
    EXPECT_EQ(stopped.s.pdiscs, p);
    EXPECT_EQ(stopped.s.movenum, 13);

    // The game that saw the stop is thrown away; the same search then finds
    // in a fresh game what a fresh search finds, alone and uncapped, when it
    // may share its plies with a second thread (only its node count may
    // differ then).
    const auto fresh = [&](std::uint64_t cap) {
        stopped.s = GameState{};
        stopped.s.showlegal = 1;
        stopped.s.hintoff = 1;
        resetstate(stopped.s, false);
        stopped.computer.capnodes(cap);
        return play(stopped);
    };
    EXPECT_EQ(fresh(test::kFarCap), uncapped);
    Result shared = fresh(NodeCount::kNoCap);
    shared.nodes = uncapped.nodes;
    EXPECT_EQ(shared, uncapped);
}

} // namespace
} // namespace quorb
