/*
 * Drives the controller `q` through its handlers, as the menus, the mouse and the PASS button
 * would, and checks what each one leaves behind. A test brings `q` up, calls handlers, then
 * compares the game state `s`, the numbers recorded in `store.written` and the window calls
 * recorded in `win.log`. The log keeps the order of calls, so tests about steps compare its
 * entries by position and clear it first, while tests about results ask `win` what a cell or
 * control shows now. Cells are written as x * 10 + y, so 43 is x 4, y 3.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/schedule.h"
#include "support/controller_fixture.h"
#include "ui/commands.h"

namespace quorb::test {
namespace {

using Schedule = Thresholds;

// Expected thresholds after a level is loaded, eleven entries each and compared as a whole. This
// row also serves for stored numbers that have no schedule.
constexpr Schedule kAmateur = {0, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70};
constexpr Schedule kExpert = {0, 1, 32, 39, 44, 45, 45, 45, 45, 45, 70};
constexpr Schedule kMaster = {0, 1, 1, 35, 43, 45, 45, 45, 45, 45, 70};
constexpr Schedule kGrand = {0, 1, 1, 1, 35, 44, 44, 44, 44, 44, 44};
// Every entry is the same nonzero number, so loading this level visibly replaces all that the
// level before it left.
constexpr Schedule kFun2 = {47, 47, 47, 47, 47, 47, 47, 47, 47, 47, 47};

// The whole level group. Tests loop over all six, so an old check mark left standing fails as
// surely as a missing new one.
constexpr Control kLevelItems[] = {Control::Fun11,   Control::Fun21,    Control::Candidatemaster1,
                                   Control::Master1, Control::Gmaster1, Control::Quorb1};

// Construction ------------------------------------------------------------

TEST_F(Controller, ConstructionRunsItsStepsInOrder) {
    // Called directly because the test needs the return value and the log from the very first
    // step.
    ASSERT_TRUE(q.construct());
    const std::vector<std::string> head(win.log.begin(), win.log.begin() + 10);
    EXPECT_EQ(head, (std::vector<std::string>{"checked Showmoves1 1", "enabled Hint1 0",
                                              "enabled Hintb 0", "checked Setupboard 0",
                                              "visible putwhite 0", "visible putblack 0",
                                              "visible putnothing 0", "visible white 0",
                                              "visible black 0", "checked Candidatemaster1 1"}));
    // Then the board, the two labels (by drawboard and once more), the markers.
    const std::vector<std::string> rest(win.log.begin() + 10, win.log.end());
    // 72 entries: 64 cells, the two disc counts twice, and one marker for each of the four opening
    // moves. The exact size also rules out a second repaint of the board.
    ASSERT_EQ(rest.size(), 64u + 2 + 2 + 4);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(rest[i].rfind("draw ", 0), 0u) << rest[i];
    EXPECT_EQ(rest[64], "text lblhdisc 2");
    EXPECT_EQ(rest[65], "text lblpdisc 2");
    EXPECT_EQ(rest[66], "text lblhdisc 2");
    EXPECT_EQ(rest[67], "text lblpdisc 2");
    // Picture 3 is the legal move marker. Only the picture is compared here; the marked cells are
    // checked by the test of the opening position.
    for (int i = 68; i < 72; ++i) EXPECT_EQ(rest[i].rfind("draw 3 ", 0), 0u) << rest[i];
}

// Looks the command up by its key and runs the handler of that row, so the binding in the table is
// tested together with what it does.
TEST_F(Controller, CtrlQClosesTheWindowAndChangesNothingElse) {
    start();
    const Command* quit = nullptr;
    for (const Command& c : commands())
        if (std::string(c.key) == "Ctrl+Q") quit = &c;
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->place, Place::shortcut);
    // Leaves the opening position first; otherwise a handler that restarted the game could pass
    // unnoticed.
    playFirstLegal();
    const GameState before = s;
    win.log.clear();
    (q.*quit->handler)();
    // Closing is counted apart from the log, which is why the log can stay empty although the
    // window was closed.
    EXPECT_EQ(win.closes, 1);
    EXPECT_TRUE(win.log.empty());
    EXPECT_EQ(s.board, before.board);
    EXPECT_EQ(s.movenum, before.movenum);
}

TEST_F(Controller, ConstructionLeavesTheOpeningWithThePlayerToMove) {
    start();
    EXPECT_EQ(s.showlegal, 1);
    EXPECT_EQ(s.hintoff, 1);
    EXPECT_EQ(s.setupmode, 0);
    EXPECT_EQ(s.movenum, 0);
    EXPECT_EQ(s.hcolor, 1);
    EXPECT_EQ(s.pcolor, 2);
    EXPECT_EQ(s.hdiscs, 2);
    EXPECT_EQ(s.pdiscs, 2);
    EXPECT_EQ(win.textOf(Control::lblhdisc), "2");
    EXPECT_EQ(win.textOf(Control::lblpdisc), "2");
    EXPECT_TRUE(win.isChecked(Control::Showmoves1));
    EXPECT_FALSE(win.isChecked(Control::Setupboard));
    EXPECT_FALSE(win.isChecked(Control::Invertdiscs1));
    EXPECT_FALSE(win.isEnabled(Control::Hint1));
    EXPECT_FALSE(win.isEnabled(Control::Hintb));
    EXPECT_FALSE(win.isVisible(Control::btnpass));
    // Pictures 1 and 2 are the light and dark discs, 3 is a marker and 0 a plain empty cell. Of
    // the 60 empty cells four carry markers, which leaves 56 for picture 0.
    EXPECT_EQ(cellsShowing(1), (std::vector<int>{44, 55}));
    EXPECT_EQ(cellsShowing(2), (std::vector<int>{45, 54}));
    EXPECT_EQ(cellsShowing(3), (std::vector<int>{34, 43, 56, 65}));
    EXPECT_EQ(cellsShowing(0).size(), 56u);
}

// `stored` without a value means that no level has been saved yet; `item` without a value means
// that no level item may be checked.
struct LevelCase {
    std::optional<int> stored;
    int level;
    std::optional<Control> item;
    Schedule schedule;
};

// Found by GoogleTest through the parameter's type; without it a failing case would be printed as
// raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "stored " << (c.stored ? std::to_string(*c.stored) : "nothing");
}

class StartLevel : public Controller, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(StartLevel, ReadsWritesBackLoadsAndChecks) {
    const LevelCase& c = GetParam();
    start(c.stored);
    EXPECT_EQ(s.level, c.level);
    // Exactly one write, of the number as it was read. A number without a schedule is therefore
    // not replaced by the default 4; only an absent setting becomes 4.
    EXPECT_EQ(store.written, std::vector<int>{c.level});
    EXPECT_EQ(thresholds(s), c.schedule);
    for (Control item : kLevelItems)
        EXPECT_EQ(win.isChecked(item), c.item == item) << controlName(item);
}

// Level 8 sets entry 0 alone. Loaded first, with no level before it, it leaves the other ten
// entries at zero.
constexpr Schedule kFun1AtStart = {70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// A number without a schedule is kept and written back, checks nothing, and
// searches with the thresholds of "Amateur".
INSTANTIATE_TEST_SUITE_P(
    Levels, StartLevel,
    ::testing::Values(
        LevelCase{std::nullopt, 4, Control::Candidatemaster1, kAmateur},
        LevelCase{4, 4, Control::Candidatemaster1, kAmateur},
        LevelCase{5, 5, Control::Master1, kExpert}, LevelCase{6, 6, Control::Gmaster1, kMaster},
        LevelCase{7, 7, Control::Quorb1, kGrand}, LevelCase{8, 8, Control::Fun11, kFun1AtStart},
        LevelCase{9, 9, Control::Fun21, kFun2}, LevelCase{0, 0, std::nullopt, kAmateur},
        LevelCase{3, 3, std::nullopt, kAmateur}, LevelCase{10, 10, std::nullopt, kAmateur},
        LevelCase{12, 12, std::nullopt, kAmateur}, LevelCase{-1, -1, std::nullopt, kAmateur}));

// The level is written back before its item is checked and before the board is drawn, so a failed
// write leaves neither a check mark nor a painted cell. Level 6 is stored so that the mark to look
// for, Gmaster1, is known.
TEST_F(Controller, ConstructionStopsWhenTheSettingsCannotBeWritten) {
    store.stored = 6;
    store.failWrites = true;
    EXPECT_FALSE(q.construct());
    EXPECT_EQ(win.errors, std::vector<std::string>{"Unable to write to /config/quorb/Quorby.ini"});
    EXPECT_TRUE(win.calls("draw").empty());
    EXPECT_TRUE(win.calls("checked Gmaster1").empty());
}

// Level menu ---------------------------------------------------------------

TEST_F(Controller, LevelItemsLoadTheirThresholdsCheckOneItemAndWriteNothing) {
    struct Case {
        void (Quorb::*handler)();
        int level;
        Control item;
        Schedule schedule;
    };
    // The game starts at level 4, so 4 comes last: that way each row changes the level. Level 8 is
    // left out because its thresholds depend on the level before it, which the next test covers.
    const Case cases[] = {
        {&Quorb::chooselevel<5>, 5, Control::Master1, kExpert},
        {&Quorb::chooselevel<6>, 6, Control::Gmaster1, kMaster},
        {&Quorb::chooselevel<7>, 7, Control::Quorb1, kGrand},
        {&Quorb::chooselevel<9>, 9, Control::Fun21, kFun2},
        {&Quorb::chooselevel<4>, 4, Control::Candidatemaster1, kAmateur},
    };
    start();
    const Board board = s.board;
    for (const Case& c : cases) {
        SCOPED_TRACE(controlName(c.item));
        (q.*c.handler)();
        EXPECT_EQ(s.level, c.level);
        EXPECT_EQ(thresholds(s), c.schedule);
        for (Control item : kLevelItems) EXPECT_EQ(win.isChecked(item), item == c.item);
    }
    // The single write is the one made at the start. Picking a level changes the running game
    // only; the number is saved by the next new game.
    EXPECT_EQ(store.written, std::vector<int>{4});
    EXPECT_EQ(s.board, board);
    EXPECT_TRUE(win.calls("draw").empty());
}

// Picking level 8 overwrites entry 0 with 70 and leaves entries 1 to 10 alone. After level 5 that
// gives 70, 1, 32, 39 and so on; after level 9 it gives 70 followed by ten times 47.
TEST_F(Controller, Fun1KeepsTheOtherThresholdsOfThePreviousLevel) {
    start();
    q.chooselevel<5>();
    q.chooselevel<8>();
    Schedule expected = kExpert;
    expected[0] = 70;
    EXPECT_EQ(thresholds(s), expected);
    EXPECT_EQ(s.level, 8);
    EXPECT_TRUE(win.isChecked(Control::Fun11));
    EXPECT_FALSE(win.isChecked(Control::Master1));
    q.chooselevel<9>();
    q.chooselevel<8>();
    expected = kFun2;
    expected[0] = 70;
    EXPECT_EQ(thresholds(s), expected);
}

// The stored 12 survives a new game because the level number itself is written, not the schedule
// used in its place. Picking 6 adds no entry; the 6 appears with the new game after it.
TEST_F(Controller, AnUnknownStoredLevelIsWrittenBackByNewGameUntilOneIsPicked) {
    start(12);
    q.newgame();
    EXPECT_EQ(store.written, (std::vector<int>{12, 12}));
    q.chooselevel<6>();
    q.newgame();
    EXPECT_EQ(store.written, (std::vector<int>{12, 12, 6}));
}

// New game -----------------------------------------------------------------

TEST_F(Controller, NewGameTwiceWritesTwiceAndGivesTheSamePosition) {
    start(5);
    press(4, 3);
    ASSERT_EQ(s.movenum, 2);
    q.newgame();
    // The first new game clears a game in progress, the second starts from a fresh board.
    // Comparing the two shows that nothing of the old game is left after the first.
    const Board first = s.board;
    const auto firstScreen = cellsShowing(3);
    q.newgame();
    // One write at the start and one for each new game.
    EXPECT_EQ(store.written, (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(s.board, first);
    EXPECT_EQ(cellsShowing(3), firstScreen);
    EXPECT_EQ(s.movenum, 0);
    EXPECT_EQ(s.histlen, 0);
    EXPECT_EQ(s.hdiscs, 2);
    EXPECT_EQ(s.pdiscs, 2);
    expectScreenShowsBoard(kMarkers);
}

TEST_F(Controller, NewGameRunsItsStepsInOrder) {
    start();
    press(4, 3);
    win.log.clear();
    q.newgame();
    // The thirteenth entry is the first cell drawn, (1, 1) at pixel 5, 16. Comparing up to there
    // fixes that setup mode, the hint, the menu items, the result line and PASS are all dealt with
    // before the board is painted.
    const std::vector<std::string> head(win.log.begin(), win.log.begin() + 13);
    EXPECT_EQ(head,
              (std::vector<std::string>{
                  "checked Setupboard 0", "visible putwhite 0", "visible putblack 0",
                  "visible putnothing 0", "visible white 0", "visible black 0", "enabled Hint1 0",
                  "enabled Hintb 0", "enabled Invertdiscs1 1", "enabled Change_side 1",
                  "text lblover            ", "visible btnpass 0", "draw 0 5 16"}));
    EXPECT_EQ(s.hintoff, 1);
    EXPECT_EQ(s.setupmode, 0);
    // Eleven blanks, as wide as each of the three result lines. The label is blanked rather than
    // emptied, so code that asks whether the game is over has to look for a character other than a
    // space.
    EXPECT_EQ(win.textOf(Control::lblover), std::string(11, ' '));
}

// Only the steps before the write may take effect. The test therefore enters setup mode and has a
// hint available beforehand, so that leaving both is visible.
TEST_F(Controller, NewGameWithAFailingSettingsWriteStopsAfterLeavingSetupAndTheHint) {
    start();
    press(4, 3);
    ASSERT_EQ(s.movenum, 2);
    ASSERT_EQ(s.hintoff, 0);
    q.SetupboardClick();
    const Board board = s.board;
    // Set only now, since the start writes the level too and would fail already.
    store.failWrites = true;
    win.log.clear();
    q.newgame();
    EXPECT_EQ(win.errors, std::vector<std::string>{"Unable to write to /config/quorb/Quorby.ini"});
    EXPECT_EQ(s.setupmode, 0);
    EXPECT_FALSE(win.isChecked(Control::Setupboard));
    EXPECT_FALSE(win.isVisible(Control::white));
    EXPECT_EQ(s.hintoff, 1);
    EXPECT_FALSE(win.isEnabled(Control::Hint1));
    EXPECT_FALSE(win.isEnabled(Control::Hintb));
    // Nothing after step 2.
    EXPECT_EQ(s.board, board);
    EXPECT_EQ(s.movenum, 2);
    // A new game enables this item only after the write, so here it stays disabled.
    EXPECT_FALSE(win.isEnabled(Control::Invertdiscs1));
    EXPECT_TRUE(win.calls("draw").empty());
    EXPECT_TRUE(win.calls("text").empty());
    // The error is the last thing the window is told; no step follows it.
    EXPECT_EQ(win.log.back(), "error Unable to write to /config/quorb/Quorby.ini");
}

// Invert discs and Switch colors -------------------------------------------

TEST_F(Controller, InvertedLayoutIsKeptByNewGameUntilInvertedAgain) {
    // Inverting swaps the owners of the four opening discs, so the counts stay 2 and 2 while the
    // legal cells change and the markers must move with them.
    start();
    q.invert();
    EXPECT_TRUE(win.isChecked(Control::Invertdiscs1));
    EXPECT_EQ(cellsShowing(2), (std::vector<int>{44, 55})); // the player's discs, dark
    EXPECT_EQ(cellsShowing(1), (std::vector<int>{45, 54}));
    EXPECT_EQ(s.hdiscs, 2);
    EXPECT_EQ(s.pdiscs, 2);
    EXPECT_EQ(cellsShowing(3), legalCells());
    // The layout is a setting that outlasts the game: a new game sets up the inverted opening, and
    // only a second invert brings the normal one back.
    q.newgame();
    EXPECT_EQ(s.board[cellIndex(4, 4)], kPlayer);
    EXPECT_EQ(s.board[cellIndex(5, 5)], kPlayer);
    EXPECT_EQ(cellsShowing(2), (std::vector<int>{44, 55}));
    q.invert();
    EXPECT_FALSE(win.isChecked(Control::Invertdiscs1));
    EXPECT_EQ(s.board[cellIndex(4, 4)], kComputer);
    EXPECT_EQ(cellsShowing(1), (std::vector<int>{44, 55}));
    q.newgame();
    EXPECT_EQ(s.board[cellIndex(4, 4)], kComputer);
}

TEST_F(Controller, InvertActsOnlyAtMoveZero) {
    start();
    press(4, 3);
    const Board board = s.board;
    win.log.clear();
    q.invert();
    EXPECT_EQ(s.board, board);
    // Not even the check mark may be touched, or it would disagree with the layout on the board.
    EXPECT_TRUE(win.log.empty());
}

TEST_F(Controller, SwitchColorsLetsTheComputerOpenAndDisablesBothItems) {
    start();
    const auto before = cellsShowing(1);
    q.chmove();
    EXPECT_EQ(s.hcolor, 2);
    EXPECT_EQ(s.pcolor, 1);
    // The computer owns the dark discs now and has played one more.
    EXPECT_EQ(s.movenum, 1);
    // The computer takes over the dark discs on 45 and 54 and plays 34, which flips 44 between 34
    // and 54. That makes four discs for it and leaves the player 55.
    EXPECT_EQ(s.hdiscs, 4);
    EXPECT_EQ(s.pdiscs, 1);
    EXPECT_EQ(s.board[cellIndex(3, 4)], kComputer);
    EXPECT_EQ(before, (std::vector<int>{44, 55}));
    EXPECT_EQ(cellsShowing(2), (std::vector<int>{34, 44, 45, 54}));
    EXPECT_EQ(cellsShowing(1), (std::vector<int>{55}));
    EXPECT_FALSE(win.isEnabled(Control::Invertdiscs1));
    EXPECT_FALSE(win.isEnabled(Control::Change_side));
    // Hint available, but nothing painted before move 2.
    EXPECT_EQ(s.hintoff, 0);
    EXPECT_TRUE(win.isEnabled(Control::Hintb));
    win.log.clear();
    q.hinton();
    EXPECT_TRUE(win.calls("draw").empty());
    // Neither command acts again in this game.
    const Board board = s.board;
    q.chmove();
    q.invert();
    EXPECT_EQ(s.board, board);
    // A new game gives the computer colour 1 again and enables both items.
    q.newgame();
    EXPECT_TRUE(win.isEnabled(Control::Invertdiscs1));
    EXPECT_TRUE(win.isEnabled(Control::Change_side));
    EXPECT_EQ(s.hcolor, 1);
}

TEST_F(Controller, SwitchColorsRepaintsTheSameColoursBeforeTheComputerMoves) {
    start();
    // The index computed below counts from the first draw call, so nothing may be logged before
    // it.
    win.log.clear();
    q.chmove();
    // Step 3's drawboard comes first, x outer and y inner: the owners have
    // changed but every cell shows the picture it showed before.
    auto drawn = [&](int x, int y) { return win.log[(x - 1) * 8 + (y - 1)]; };
    // Cell (4, 4) is entry 3 * 8 + 3 = 27. Cells are 48 pixels apart starting at 5, 16, which
    // gives 5 + 3 * 48 = 149 and 16 + 3 * 48 = 160.
    EXPECT_EQ(drawn(4, 4), "draw 1 149 160");
    EXPECT_EQ(drawn(5, 5), "draw 1 197 208");
    EXPECT_EQ(drawn(5, 4), "draw 2 197 160");
    EXPECT_EQ(drawn(4, 5), "draw 2 149 208");
}

// Show moves and the hint ------------------------------------------------------

TEST_F(Controller, ShowMovesOffRemovesMarkersAndOnMarksThePlayersCellsEvenOnTheComputersTurn) {
    start();
    press(4, 3);
    playFirstLegal();
    ASSERT_GE(s.movenum, 3);
    q.takeback();
    // Precondition of the test: stepping back must land where the player is not to move. There the
    // repaint shows no markers, yet switching the markers on shows the player's cells all the
    // same.
    ASSERT_EQ(s.ptomove[s.movenum], 0); // the computer's turn in this position
    EXPECT_TRUE(cellsShowing(3).empty());
    q.showmoves();
    EXPECT_EQ(s.showlegal, 0);
    EXPECT_FALSE(win.isChecked(Control::Showmoves1));
    EXPECT_TRUE(cellsShowing(3).empty());
    expectScreenShowsBoard(kPlain);
    q.showmoves();
    EXPECT_EQ(s.showlegal, 1);
    EXPECT_TRUE(win.isChecked(Control::Showmoves1));
    EXPECT_FALSE(legalCells().empty());
    EXPECT_EQ(cellsShowing(3), legalCells());
}

TEST_F(Controller, ShowMovesOffAlsoRemovesTheHintMarker) {
    start();
    press(4, 3);
    playFirstLegal();
    ASSERT_GE(s.movenum, 4);
    q.hinton();
    // Makes sure that a hint marker is there to be removed; without one the checks below would
    // hold for any handler.
    ASSERT_EQ(win.at(s.hintx, s.hinty), 4);
    q.showmoves();
    EXPECT_TRUE(cellsShowing(4).empty());
    EXPECT_TRUE(cellsShowing(3).empty());
}

TEST_F(Controller, HintIsPaintedOnlyFromMoveTwoAndOnlyWhileAvailable) {
    start();
    q.hinton(); // move 0, not available
    EXPECT_TRUE(cellsShowing(4).empty());
    press(4, 3);
    ASSERT_EQ(s.movenum, 2);
    ASSERT_EQ(s.hintoff, 0);
    q.hinton();
    EXPECT_EQ(cellsShowing(4), std::vector<int>{cellIndex(s.hintx, s.hinty)});
    // The hint exists on the screen only; the board keeps the cell empty.
    EXPECT_EQ(s.board[cellIndex(s.hintx, s.hinty)], kEmpty);

    // Plays on so that there is a later position to return to after stepping back.
    playFirstLegal();
    ASSERT_GE(s.movenum, 4);
    q.takeback(); // disables the hint
    EXPECT_EQ(s.hintoff, 1);
    EXPECT_TRUE(cellsShowing(4).empty());
    q.hinton();
    EXPECT_TRUE(cellsShowing(4).empty());
    q.forward(); // back to the latest position: still no hint
    q.hinton();
    EXPECT_TRUE(cellsShowing(4).empty());
}

TEST_F(Controller, AboutShowsTheBoxAndChangesNothing) {
    start();
    const Board board = s.board;
    q.about();
    EXPECT_EQ(win.aboutShown, 1);
    EXPECT_EQ(win.log, std::vector<std::string>{"about"});
    EXPECT_EQ(s.board, board);
}

TEST_F(Controller, BupdateRepaintsPlainCells) {
    start();
    // Markers must be showing first, or their absence after the repaint would prove nothing.
    ASSERT_FALSE(cellsShowing(3).empty());
    q.Bupdate();
    EXPECT_TRUE(cellsShowing(3).empty());
    expectScreenShowsBoard(kPlain);
}

// Mouse ----------------------------------------------------------------------

struct PixelCase {
    // X and Y are window pixels, x and y the cell expected for them.
    int X, Y, x, y;
};

void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.X << "," << c.Y;
}

class MousePixel : public Controller, public ::testing::WithParamInterface<PixelCase> {};

// Cell x starts at pixel 5 + 48 * (x - 1) and cell y at 16 + 48 * (y - 1). The result is stored
// even when it lies off the board, as 0, 9 or 10, so these cases check the arithmetic apart from
// the rules of play.
TEST_P(MousePixel, MapsToTheCellOfThePaintingRule) {
    start();
    q.mouseclick(GetParam().X, GetParam().Y);
    EXPECT_EQ(s.clickx, GetParam().x);
    EXPECT_EQ(s.clicky, GetParam().y);
}

// The pairs sit on both sides of a cell border: 52 is still cell 1 and 53 is cell 2, 388 is still
// cell 8 and 389 is 9.
INSTANTIATE_TEST_SUITE_P(Pixels, MousePixel,
                         ::testing::Values(PixelCase{0, 0, 0, 0}, PixelCase{4, 15, 0, 0},
                                           PixelCase{5, 16, 1, 1}, PixelCase{52, 63, 1, 1},
                                           PixelCase{53, 64, 2, 2}, PixelCase{148, 111, 3, 2},
                                           PixelCase{149, 112, 4, 3}, PixelCase{388, 399, 8, 8},
                                           PixelCase{389, 400, 9, 9}, PixelCase{395, 459, 9, 10}));

TEST_F(Controller, PressesOutsideThePlayingCellsChangeNothing) {
    start();
    const Board board = s.board;
    // One press beyond each edge, then the ends of the int range. The smallest int is written as a
    // difference because 2147483648 does not fit an int before the minus is applied.
    for (auto [X, Y] : std::initializer_list<std::pair<int, int>>{{0, 0},
                                                                  {395, 459},
                                                                  {389, 200},
                                                                  {200, 400},
                                                                  {4, 200},
                                                                  {200, 15},
                                                                  {-1000, -1000},
                                                                  {2147483647, 2147483647},
                                                                  {-2147483647 - 1, 100}}) {
        q.mouseclick(X, Y);
        EXPECT_EQ(s.board, board) << X << "," << Y;
        EXPECT_EQ(s.movenum, 0);
    }
}

TEST_F(Controller, ALegalPressPlaysAndTheComputerAnswersInTheSameHandler) {
    start();
    q.mouseclick(149, 112); // top-left pixel of cell (4, 3)
    EXPECT_EQ(s.board[cellIndex(4, 3)], kPlayer);
    EXPECT_EQ(s.movenum, 2);
    // Four opening discs and one from each side; flips change owners but not the sum.
    EXPECT_EQ(s.hdiscs + s.pdiscs, 6);
    EXPECT_EQ(s.hdiscs, countOnBoard(kComputer));
    EXPECT_EQ(s.pdiscs, countOnBoard(kPlayer));
    expectScreenShowsBoard(kMarkers);
    // Guards `back()`, which must not be called on an empty vector. The last value has to be 0, so
    // the bar does not stay part filled after the computer's move.
    ASSERT_FALSE(win.progress.empty());
    EXPECT_EQ(win.progress.back(), 0);
}

TEST_F(Controller, AnIllegalPressIsIgnored) {
    start();
    const Board board = s.board;
    win.log.clear();
    press(1, 1); // empty, flips nothing
    press(4, 4); // occupied
    EXPECT_EQ(s.board, board);
    // An ignored press repaints nothing either.
    EXPECT_TRUE(win.log.empty());
}

// PASS -------------------------------------------------------------------------

TEST_F(Controller, PassDoesNothingWhileThePlayerCanMove) {
    start();
    win.log.clear();
    q.passmove();
    EXPECT_TRUE(win.log.empty());
    EXPECT_EQ(s.movenum, 0);
}

TEST_F(Controller, PassHandsTheTurnToTheComputerWithoutASnapshot) {
    start();
    // The player (2) cannot flank the corner disc; the computer takes (3,1).
    setboard(s, {"12000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000",
                 "00000000"});
    // The position is set by hand, so the move number, the history length and `ppass`, which lets
    // PASS act, have to be set with it.
    s.movenum = 20;
    s.histlen = 20;
    s.ppass = 1;
    q.passmove();
    // The pass itself does not count: 20 becomes 21 through the computer's move alone. Its disc on
    // (3, 1) flips (2, 1), the player has none left, and the game ends at once.
    EXPECT_EQ(s.movenum, 21);
    EXPECT_EQ(s.board[cellIndex(3, 1)], kComputer);
    EXPECT_EQ(s.board[cellIndex(2, 1)], kComputer);
    EXPECT_EQ(s.hdiscs, 3);
    EXPECT_EQ(s.pdiscs, 0);
    EXPECT_EQ(win.textOf(Control::lblover), "quorb wins ");
}

// A whole game ---------------------------------------------------------------

TEST_F(Controller, AWholeGamePlayedThroughTheHandlersEndsWithTheResultLine) {
    start();
    q.chooselevel<8>(); // shallow search keeps the game quick
    // Runs until the result line holds something other than blanks. The limit of 200 turns, far
    // more than a game can have, ends the test if that line never comes.
    for (int turn = 0;
         turn < 200 && win.textOf(Control::lblover).find_first_not_of(' ') == std::string::npos;
         ++turn) {
        if (win.isVisible(Control::btnpass)) {
            q.passmove();
        } else {
            const auto legal = legalCells();
            ASSERT_FALSE(legal.empty()) << "no move and no PASS at move " << s.movenum;
            // The last legal cell, so the game differs from the computer's style.
            press(legal.back() / 10, legal.back() % 10);
        }
        // Checked every turn, so a running count that drifts from the board is caught at the move
        // that caused it.
        ASSERT_EQ(s.hdiscs, countOnBoard(kComputer));
        ASSERT_EQ(s.pdiscs, countOnBoard(kPlayer));
    }
    const std::string result = win.textOf(Control::lblover);
    const std::string expected = s.hdiscs > s.pdiscs   ? "quorb wins "
                                 : s.pdiscs > s.hdiscs ? "you win    "
                                                       : "it's a draw";
    EXPECT_EQ(result, expected);
    EXPECT_EQ(win.textOf(Control::lblhdisc), std::to_string(s.hdiscs));
    EXPECT_EQ(win.textOf(Control::lblpdisc), std::to_string(s.pdiscs));
    EXPECT_TRUE(legalCells().empty());
    EXPECT_LE(s.movenum, 60);
    // Each move adds one disc to the opening four and a pass adds none, so a full board of 64
    // means move 60. An early end keeps the same relation.
    EXPECT_EQ(s.movenum, s.hdiscs + s.pdiscs - 4);
    // Every position of the game can be stepped through and back.
    q.startpositionClick();
    // Stepping to the start stops at move 1, not at 0.
    EXPECT_EQ(s.movenum, 1);
    q.endpositionClick();
    EXPECT_EQ(s.movenum, s.histlen);
    // The disc count has to come back together with the board of the position stepped to.
    EXPECT_EQ(s.hdiscs, countOnBoard(kComputer));
}

} // namespace
} // namespace quorb::test
