// Prospects scores.
#include <gtest/gtest.h>

#include "engine/candidates.h"
#include "game/rules.h"
#include "reference/mobility.h"
#include "reference/orderply.h"
#include "support/position.h"

namespace quorb {
namespace {

using test::Diagram;
using test::Weights;

// Each string is a row y, each character a column x; 1 is the computer's disc, 2 the player's.
// Cell 43 is therefore x 4, y 3.
const Diagram kOpening = {"00000000", "00000000", "00000000", "00012000",
                          "00021000", "00000000", "00000000", "00000000"};
const Diagram kAfter43 = {"00000000", "00000000", "00020000", "00022000",
                          "00021000", "00000000", "00000000", "00000000"};
const Diagram kCorner = {"21000000", "10000000", "00000000", "00000000",
                         "00000000", "00000000", "00000000", "00000000"};

struct MobilityCase {
    const char* name;
    const Diagram* board;
    int movenum;
    // 2 scores the empty cells touching opposing discs, 3 the legal moves.
    int evalmode;
    int expectp; // pmobility
    int expecth; // hmobility
};

class Mobility : public testing::TestWithParam<MobilityCase> {};

TEST_P(Mobility, ScoresBothSides) {
    const MobilityCase& c = GetParam();
    GameState s;
    test::setposition(s, *c.board, 0, Weights::opening);
    // Every empty cell in scan order, as the turn lists them before move 41.
    buildcandlist(s);
    // Set only after the list is built: from move 41 buildcandlist leaves out the centre, which is
    // empty in kCorner.
    s.movenum = c.movenum;
    // Lies between the movenums 40 and 47 of the corner cases, so they fall on either side of it.
    s.schedule[9] = 46;
    s.evalmode = c.evalmode;
    const auto before = s.board;
    pmobility(s);
    EXPECT_EQ(s.mobscore, c.expectp);
    // Overwrites the mobscore that pmobility left, so each score must be read before the next
    // call.
    hmobility(s);
    EXPECT_EQ(s.mobscore, c.expecth);
    EXPECT_EQ(s.board, before);
}

// In mode 2 an empty cell touching n opposing discs counts n + 1. In kCorner the player gets 3 for
// (2,2) and 2 each for (3,1), (3,2), (1,3) and (2,3), which is 11, less 30 for each of the two
// computer discs beside the corner: -49. In mode 3 the two legal moves give 2, less 16 at move 40
// and nothing at move 47.
INSTANTIATE_TEST_SUITE_P(Examples, Mobility,
                         testing::Values(MobilityCase{"OpeningPotential", &kOpening, 0, 2, 20, 20},
                                         MobilityCase{"OpeningMobility", &kOpening, 0, 3, 4, 4},
                                         MobilityCase{"After43Potential", &kAfter43, 1, 2, 10, 32},
                                         MobilityCase{"CornerPotential", &kCorner, 0, 2, -49, 2},
                                         MobilityCase{"CornerMobilityAt40", &kCorner, 40, 3, -14,
                                                      0},
                                         MobilityCase{"CornerMobilityAt47", &kCorner, 47, 3, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mobility, LeavesScanResultsAlone) {
    GameState s;
    test::setposition(s, kOpening, 0, Weights::opening);
    buildcandlist(s);
    // A legal move that flips 44, so the saved scan results are not empty.
    s.scancell = 43;
    pscan(s);
    const auto flips = s.fliplist;
    const int next = s.flipnext, blocked = s.blocked;
    for (int mode : {2, 3}) {
        s.evalmode = mode;
        pmobility(s);
        hmobility(s);
        EXPECT_EQ(s.fliplist, flips);
        EXPECT_EQ(s.flipnext, next);
        EXPECT_EQ(s.blocked, blocked);
    }
}

TEST(Mobility, WeightTestSkipsXCellsInMobilityMode) {
    // The player's only move is the X-cell (2,2) (run (3,3) closed by (4,4)).
    const Diagram rows = {"00000000", "00000000", "00100000", "00020000",
                          "00000000", "00000000", "00000000", "00000000"};
    GameState s;
    test::setposition(s, rows, 40, Weights::opening);
    buildcandlist(s);
    s.schedule[9] = 46;
    s.evalmode = 3;
    pmobility(s);
    EXPECT_EQ(s.mobscore, 0);
    // Only the weight changes, and the same move now counts.
    s.weights[22] = -2;
    pmobility(s);
    EXPECT_EQ(s.mobscore, 1);
}

TEST(Mobility, CornerOwnerDoesNotMatter) {
    // The corner's neighbours are all taken, so only the corner term sees who
    // holds it: (1,3) and (2,3) touch the computer's (1,2) for 2 each, less 30
    // for that C-cell disc next to an occupied corner.
    for (const char* first : {"12000000", "22000000"}) {
        const Diagram rows = {first,      "12000000", "00000000", "00000000",
                              "00000000", "00000000", "00000000", "00000000"};
        GameState s;
        test::setposition(s, rows, 0, Weights::opening);
        buildcandlist(s);
        s.evalmode = 2;
        pmobility(s);
        // The player's own disc at (2,1) costs nothing here, or the score would be 30 lower.
        EXPECT_EQ(s.mobscore, 4 - 30) << "corner held by " << first[0];
    }
}

} // namespace
} // namespace quorb
