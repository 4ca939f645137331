/*
 * Presses cells through the fixture's play, which sets the click position, calls playermove and
 * reports whether pmoved became 1. The outcome is then read from the GameState and the
 * RecordingWindow that the fixture shares with the game. An accepted press must flip discs, store
 * a record entry and repaint; a refused one must leave all of that alone. Tests that loop over
 * cases call resetstate first, so no case sees the state of the one before.
 */
#include "game_fixture.h"

namespace quorb {
namespace {

using test::GameFixture;

class PlayerMove : public GameFixture {};

TEST_F(PlayerMove, OpeningMoveFlipsAndIsRecorded) {
    // Drops earlier painting, so the count of 64 below belongs to this move alone.
    win.draws.clear();
    ASSERT_TRUE(play(4, 3));
    EXPECT_EQ(s.board[43], kPlayer);
    EXPECT_EQ(s.board[44], kPlayer);
    // From two discs each, the player adds one at (4,3) and flips (4,4): 2 + 1 + 1 = 4, and 2 - 1
    // = 1.
    EXPECT_EQ(s.hdiscs, 1);
    EXPECT_EQ(s.pdiscs, 4);
    EXPECT_EQ(s.movenum, 1);
    EXPECT_EQ(s.histboard[1], s.board);
    EXPECT_EQ(s.ppass, 0);
    EXPECT_EQ(s.movecell, 0);
    // Painted with all 64 cells and no markers.
    EXPECT_EQ(win.draws.size(), 64u);
    EXPECT_EQ(win.at(4, 3), s.pcolor);
    EXPECT_EQ(win.at(4, 4), s.pcolor);
    EXPECT_EQ(win.textOf(Control::lblpdisc), "4");
}

TEST_F(PlayerMove, RefusedPressesChangeNothing) {
    struct Case {
        const char* what;
        int x, y, movenum, flag;
    };
    const Case cases[] = {
        {"occupied cell", 4, 4, 0, 0},
        {"border cell", 0, 0, 0, 0},
        {"frame right", 9, 4, 0, 0},
        {"beside the board", 9, 10, 0, 0},
        {"illegal empty cell", 1, 1, 0, 0},
        {"computer to move", 4, 3, 5, 0},
        {"snapshot below the record", 4, 3, -2, 0},
        {"snapshot above the record", 4, 3, kLastEntry, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetstate(s, false);
        s.movenum = c.movenum;
        // Numbers such as -2 have no ptomove entry, so writing the flag unguarded would index
        // outside the array.
        if (inRecord(c.movenum)) s.ptomove[c.movenum] = static_cast<std::uint8_t>(c.flag);
        // An accepted opening move leaves ppass at 0, so a 1 that survives shows the press was
        // refused before that point.
        s.ppass = 1;
        const GameState before = s;
        win.draws.clear();
        EXPECT_FALSE(play(c.x, c.y));
        EXPECT_EQ(s.board, before.board);
        EXPECT_EQ(s.hdiscs, before.hdiscs);
        EXPECT_EQ(s.pdiscs, before.pdiscs);
        EXPECT_EQ(s.movenum, before.movenum);
        EXPECT_EQ(s.histlen, before.histlen);
        EXPECT_EQ(s.ppass, 1);
        EXPECT_TRUE(win.draws.empty());
    }
}

TEST_F(PlayerMove, RecordBoundariesThatStillFit) {
    // movenum -1 stores entry 0; movenum 60 stores the last entry.
    for (int start : {-1, kLastEntry - 1}) {
        SCOPED_TRACE(start);
        resetstate(s, false);
        s.movenum = start;
        // Past the opening the entry's flag must say that the player is to move. For -1 there is
        // no entry to set.
        if (start > 0) s.ptomove[start] = 1;
        ASSERT_TRUE(play(4, 3));
        EXPECT_EQ(s.movenum, start + 1);
        EXPECT_EQ(s.histboard[start + 1], s.board);
    }
}

TEST_F(PlayerMove, AtTheOpeningThePlayerMayAlwaysMove) {
    // A flag of 0 blocks the press at entry 5 in the table above, but not at entry 0.
    s.ptomove[0] = 0;
    EXPECT_TRUE(play(6, 5));
}

} // namespace
} // namespace quorb
