// Two people at one board and the computer against itself, through the
// controller: whole games in each mode, the demo's choices against the
// designed turn, navigation, copy and paste, and the mode remembered.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/computer.h"
#include "engine/schedule.h"
#include "game/notation.h"
#include "support/controller_fixture.h"

namespace quorb::test {
namespace {

// One move of a game: who placed where; a cell of 0 is a pass.
struct Move {
    int side;
    int cell;
};

std::vector<int> legalOf(GameState& s, int side) {
    std::array<std::int32_t, 64> cells{};
    const int n = legalcells(s, side, cells.data());
    return {cells.begin(), cells.begin() + n};
}

// A random game by the rules alone, side 2 first (or side 1 after "Switch
// colors"), kept when it has what `want` asks for.
struct Want {
    bool pass = false;   // a side passes somewhere
    bool locked = false; // ends with empty cells and nobody to move
    bool full = false;   // ends on a full board
};

std::vector<Move> randomGame(unsigned seed, bool switched, Want want) {
    for (unsigned tries = 0;; ++tries) {
        std::mt19937 rng(seed * 7919u + tries);
        GameState s;
        resetstate(s, false);
        if (switched) initdiscs(s, true);
        std::vector<Move> moves;
        int side = switched ? kComputer : kPlayer;
        bool passed = false;
        while (!gameover(s)) {
            const auto legal = legalOf(s, side);
            if (legal.empty()) {
                moves.push_back({side, 0});
                passed = true;
            } else {
                const int cell = legal[rng() % legal.size()];
                playcell(s, side, cell);
                moves.push_back({side, cell});
            }
            side = kComputer + kPlayer - side;
        }
        const bool full = s.hdiscs + s.pdiscs == 64;
        const bool locked = !full && s.hdiscs > 0 && s.pdiscs > 0;
        if ((!want.pass || passed) && (!want.locked || locked) && (!want.full || full))
            return moves;
    }
}

class Modes : public Controller {
  protected:
    // The result line as the colours read: the winner's count first.
    std::string colourResult() const {
        const int dark = s.hcolor == 2 ? s.hdiscs : s.pdiscs;
        const int light = s.hcolor == 2 ? s.pdiscs : s.hdiscs;
        if (dark > light)
            return "Black wins " + std::to_string(dark) + " to " + std::to_string(light);
        if (light > dark)
            return "White wins " + std::to_string(light) + " to " + std::to_string(dark);
        return "Draw, " + std::to_string(dark) + " to " + std::to_string(light);
    }

    // Plays `moves` in two-player mode by presses and PASS, checking each
    // step against the rules on a board of the test's own.
    void playTwoPlayers(const std::vector<Move>& moves) {
        GameState ref;
        ref.board = s.board;
        ref.hdiscs = s.hdiscs;
        ref.pdiscs = s.pdiscs;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const Move& m = moves[i];
            SCOPED_TRACE("move " + std::to_string(i) + " side " + std::to_string(m.side) +
                         " cell " + std::to_string(m.cell));
            if (m.cell == 0) {
                // Side 1's pass is the turn's own; side 2 presses PASS.
                if (m.side == kPlayer) {
                    ASSERT_TRUE(win.isVisible(Control::btnpass));
                    ASSERT_EQ(q.sideup(), kPlayer);
                    q.passmove();
                    EXPECT_FALSE(win.isVisible(Control::btnpass));
                }
                continue;
            }
            ASSERT_EQ(q.sideup(), m.side);
            // A press on an occupied cell does nothing, whoever is to move.
            const int before = s.movenum;
            press(4, 4);
            ASSERT_EQ(s.movenum, before);
            press(m.cell / 10, m.cell % 10);
            ASSERT_EQ(s.movenum, before + 1);
            playcell(ref, m.side, m.cell);
            ASSERT_EQ(s.board, ref.board);
            ASSERT_EQ(s.hdiscs, ref.hdiscs);
            ASSERT_EQ(s.pdiscs, ref.pdiscs);
        }
        EXPECT_EQ(q.sideup(), 0);
        EXPECT_TRUE(gameover(s));
        EXPECT_TRUE(q.game.shownturns().last().ended);
        EXPECT_EQ(win.textOf(Control::lblover), colourResult());
    }

    // Runs the demo to its end (or `most` steps), checking every move
    // against the designed turn: side 1's on a copy of the game, side 2's on
    // the game with the roles exchanged by hand.
    int runDemo(int most = 200) {
        int steps = 0;
        int compared[3] = {};
        while (q.demorunning() && steps < most) {
            const int up = q.sideup();
            const int expected = up != 0 ? designedChoice(up) : -1;
            const int before = s.movenum;
            q.demostep();
            ++steps;
            if (expected > 0) {
                const Turn& t = q.game.shownturns().placed;
                EXPECT_EQ(s.movenum, before + 1);
                EXPECT_EQ(t.side, up);
                EXPECT_EQ(t.cell, expected) << "step " << steps;
                ++compared[up];
            }
        }
        // Both sides' moves were held to the designed turn.
        EXPECT_GT(compared[kComputer], 10);
        EXPECT_GT(compared[kPlayer], 10);
        return steps;
    }

    // What the designed turn chooses for `side` in the live position: side
    // 2's with the roles exchanged, in the demo's second computer's state
    // (its weights, schedule, noted reply) or, for the hint, in the game's.
    int designedChoice(int side, bool demo = true) {
        if (s.ppass == 1 && side == kPlayer) return -1; // a pass, then the reply
        NoWindow none;
        Game other(none);
        Computer turn(other);
        GameState& t = other.st;
        if (side == kComputer) {
            t = s;
        } else {
            t = demo ? q.demostate() : s;
            for (int i = 0; i < 100; ++i) {
                const int v = s.board[i];
                t.board[i] = v == kComputer ? kPlayer : v == kPlayer ? kComputer : v;
            }
            t.hdiscs = s.pdiscs;
            t.pdiscs = s.hdiscs;
            t.hpass = s.ppass;
            t.ppass = s.hpass;
            t.hcolor = s.pcolor;
            t.pcolor = s.hcolor;
            t.movenum = s.movenum;
        }
        turn.computermove();
        return other.latestturn().cell;
    }
};

// A table of whole two-player games: both colours first, passes, a locked
// ending, a full board.
struct TwoPlayerGame {
    const char* name;
    unsigned seed;
    bool switched;
    Want want;
};

const TwoPlayerGame kTwoPlayerGames[] = {
    {"dark first", 1, false, {}},
    {"after Switch colors", 2, true, {}},
    {"with a pass", 3, false, {.pass = true}},
    {"with a pass, switched", 4, true, {.pass = true}},
    {"locked ending", 5, false, {.locked = true}},
    {"full board", 6, false, {.full = true}},
    {"full board, switched", 7, true, {.full = true}},
};

TEST_F(Modes, TwoPlayersPlayWholeGames) {
    for (const TwoPlayerGame& g : kTwoPlayerGames) {
        SCOPED_TRACE(g.name);
        start();
        q.Twoplayers1Click();
        q.newgame();
        if (g.switched) {
            q.chmove();
            // Nobody moved yet: side 1's person moves first, in dark.
            EXPECT_EQ(s.movenum, 0);
            EXPECT_EQ(s.hcolor, 2);
            EXPECT_FALSE(win.isEnabled(Control::Change_side));
        }
        playTwoPlayers(randomGame(g.seed, g.switched, g.want));
        EXPECT_FALSE(win.isVisible(Control::btnpass));
    }
}

TEST_F(Modes, TwoPlayersMarkTheMovesOfWhoeverIsToMove) {
    start();
    q.Twoplayers1Click();
    press(4, 3); // dark, side 2
    ASSERT_EQ(q.sideup(), kComputer);
    std::vector<int> legal = legalOf(s, kComputer);
    for (int c : legal) EXPECT_EQ(win.at(c / 10, c % 10), 3) << c;
    EXPECT_EQ(cellsShowing(3).size(), legal.size());
    // "Show moves" off and on again marks the same cells.
    q.showmoves();
    EXPECT_TRUE(cellsShowing(3).empty());
    q.showmoves();
    EXPECT_EQ(cellsShowing(3), legal);
    press(legal.front() / 10, legal.front() % 10);
    ASSERT_EQ(q.sideup(), kPlayer);
    expectScreenShowsBoard(kMarkers);
}

TEST_F(Modes, TwoPlayerHintIsTheComputersMoveForWhoeverIsToMove) {
    start();
    q.Twoplayers1Click();
    // Four moves, so the hint is available (the first turn of side 1 made it so).
    for (const Move& m : randomGame(11, false, {})) {
        if (s.movenum >= 4) break;
        press(m.cell / 10, m.cell % 10);
    }
    for (int round = 0; round < 2; ++round) {
        const int up = q.sideup();
        ASSERT_NE(up, 0);
        const int expected = designedChoice(up, false);
        const GameState before = s;
        win.log.clear();
        q.hinton();
        EXPECT_EQ(cellIndex(s.hintx, s.hinty), expected);
        EXPECT_EQ(win.at(s.hintx, s.hinty), 4);
        // The hint changes nothing of the game.
        EXPECT_EQ(s.board, before.board);
        EXPECT_EQ(s.movenum, before.movenum);
        EXPECT_EQ(s.histboard[s.movenum], before.histboard[s.movenum]);
        press(expected / 10, expected % 10);
    }
}

TEST_F(Modes, SwitchingBackGivesTheComputerItsSideWithTheDesignedTurn) {
    start();
    q.Twoplayers1Click();
    press(4, 3);
    ASSERT_EQ(q.sideup(), kComputer);
    GameState copy = s;
    NoWindow none;
    Game other(none);
    other.st = copy;
    Computer(other).computermove();
    q.Versus1Click();
    EXPECT_EQ(q.mode(), Mode::computer);
    EXPECT_EQ(s.board, other.st.board);
    EXPECT_EQ(s.hintx, other.st.hintx);
    EXPECT_EQ(s.hinty, other.st.hinty);
    EXPECT_EQ(q.sideup(), kPlayer);
}

TEST_F(Modes, TwoPlayersStepBackAndPlayOnFromThere) {
    start();
    q.Twoplayers1Click();
    const std::vector<Move> game = randomGame(31, false, {});
    for (std::size_t i = 0; i < 8; ++i) press(game[i].cell / 10, game[i].cell % 10);
    ASSERT_EQ(s.movenum, 8);
    const Board at7 = s.histboard[7];
    q.takeback();
    EXPECT_EQ(s.movenum, 7);
    EXPECT_EQ(s.board, at7);
    // Dark made move 7: light is to move there, by a press of its own.
    ASSERT_EQ(q.sideup(), kComputer);
    const std::vector<int> light = legalOf(s, kComputer);
    ASSERT_FALSE(light.empty());
    const int other = light.back() != game[7].cell ? light.back() : light.front();
    press(other / 10, other % 10);
    EXPECT_EQ(s.movenum, 8);
    EXPECT_EQ(s.histlen, 8);
    EXPECT_EQ(q.game.shownturns().placed.cell, other);
    q.forward();
    EXPECT_EQ(s.movenum, 8) << "the old line is gone";
    q.startpositionClick();
    EXPECT_EQ(s.movenum, 1);
    EXPECT_EQ(q.sideup(), kComputer);
    q.endpositionClick();
    EXPECT_EQ(s.movenum, 8);
    EXPECT_EQ(q.sideup(), kPlayer);
}

TEST_F(Modes, WithTwoPlayersTheHandOverGivesSideOneToItsPerson) {
    start();
    q.Twoplayers1Click();
    q.SetupboardClick();
    q.whiteClick();
    // Recorded as the designed hand-over records it, and nobody moved yet.
    EXPECT_EQ(s.movenum, 1);
    EXPECT_EQ(s.hdiscs + s.pdiscs, 4);
    ASSERT_EQ(q.sideup(), kComputer);
    EXPECT_FALSE(win.isVisible(Control::btnpass));
    press(5, 3); // light takes e3 and turns e4
    EXPECT_EQ(s.movenum, 2);
    EXPECT_EQ(s.board[cellIndex(5, 4)], kComputer);
    EXPECT_EQ(q.sideup(), kPlayer);
}

struct DemoLevels {
    int first;  // side 1, the Level menu's
    int second; // side 2, the demo's own
};

const DemoLevels kDemoLevels[] = {{4, 4}, {8, 9}, {9, 5}, {5, 8}};

TEST_F(Modes, TheDemoPlaysWholeGamesWithTheDesignedTurnForEachSide) {
    for (const DemoLevels& l : kDemoLevels) {
        SCOPED_TRACE("levels " + std::to_string(l.first) + " and " + std::to_string(l.second));
        start(l.first);
        win.demoLevels = {l.second, l.first}; // dark (side 2), light (side 1)
        q.Demo1Click();
        ASSERT_TRUE(q.demorunning());
        EXPECT_EQ(s.level, l.first);
        EXPECT_EQ(q.demolevel(), l.second);
        // The second computer searches with its own level's thresholds.
        GameState fresh;
        loadlevel(fresh, l.second);
        EXPECT_EQ(q.demostate().schedule, fresh.schedule);
        const int steps = runDemo();
        EXPECT_FALSE(q.demorunning());
        EXPECT_LT(steps, 200);
        EXPECT_TRUE(gameover(s));
        EXPECT_EQ(win.textOf(Control::lblover), colourResult());
        // The record holds the whole game: back to the start and forward again.
        const int last = s.movenum;
        const Board final = s.board;
        q.startpositionClick();
        EXPECT_EQ(s.movenum, 1);
        q.endpositionClick();
        EXPECT_EQ(s.movenum, last);
        EXPECT_EQ(s.board, final);
        // And it copies as the moves from the opening.
        const std::string text = q.copygame();
        EXPECT_EQ(text.size(), 2u * static_cast<std::size_t>(last)) << text;
    }
}

TEST_F(Modes, TheDemoStoppedMidMoveLeavesAGameToStepThroughAndResume) {
    start();
    q.Demo1Click();
    q.demostep(); // dark, side 2
    q.demostep(); // light, side 1
    q.demostep(); // dark again
    q.stopdemo();
    ASSERT_EQ(s.movenum, 3);
    // Stopped between the two halves of an exchange: side 1 is to move.
    EXPECT_EQ(q.sideup(), kComputer);
    EXPECT_EQ(s.ptomove[3], 0);
    const Board at3 = s.board;
    q.demostep();
    EXPECT_EQ(s.movenum, 3) << "a stopped demo plays nothing";
    press(1, 1);
    EXPECT_EQ(s.board, at3) << "presses play nothing in the demo";
    const std::string moves = q.copygame();
    EXPECT_EQ(moves.size(), 6u);
    q.takeback();
    EXPECT_EQ(s.movenum, 2);
    q.forward();
    EXPECT_EQ(s.board, at3);
    // Picked again, the demo goes on from here.
    q.Demo1Click();
    ASSERT_TRUE(q.demorunning());
    q.demostep();
    EXPECT_EQ(s.movenum, 4);
    EXPECT_EQ(q.copygame().substr(0, 6), moves);
}

TEST_F(Modes, ADeclinedDemoChangesNothing) {
    start();
    win.declineDemo = true;
    q.Demo1Click();
    EXPECT_FALSE(q.demorunning());
    EXPECT_EQ(q.mode(), Mode::computer);
    EXPECT_FALSE(store.options.count("Mode"));
}

TEST_F(Modes, CopyAndPasteInEachMode) {
    const std::vector<Move> game = randomGame(21, false, {});
    for (Mode mode : {Mode::computer, Mode::twoplayers, Mode::demo}) {
        SCOPED_TRACE(static_cast<int>(mode));
        start();
        // Ten moves by two players, then the mode under test.
        q.Twoplayers1Click();
        for (const Move& m : game) {
            if (s.movenum == 10) break;
            if (m.cell == 0) {
                if (m.side == kPlayer) q.passmove();
                continue;
            }
            press(m.cell / 10, m.cell % 10);
        }
        ASSERT_EQ(s.movenum, 10);
        const std::string text = q.copygame();
        const Board at10 = s.board;
        if (mode == Mode::computer) q.Versus1Click();
        if (mode == Mode::demo) {
            q.Demo1Click();
            q.stopdemo();
        }
        q.newgame();
        ASSERT_TRUE(q.pastegame(text));
        q.stopdemo();
        // The computer answers a paste with side 1 to move, as it always has.
        if (mode == Mode::twoplayers) {
            EXPECT_EQ(s.movenum, 10);
            EXPECT_EQ(s.board, at10);
            EXPECT_EQ(q.sideup(), kPlayer);
        } else {
            EXPECT_GE(s.movenum, 10);
            EXPECT_EQ(s.histboard[10], at10);
        }
        EXPECT_EQ(q.copygame().substr(0, text.size()), text);
    }
}

TEST_F(Modes, TheModeIsRememberedAndAnythingElseIsTheDesignedGame) {
    start();
    EXPECT_EQ(q.mode(), Mode::computer);
    EXPECT_FALSE(win.isChecked(Control::Versus1));
    q.Twoplayers1Click();
    EXPECT_TRUE(win.isChecked(Control::Twoplayers1));
    EXPECT_EQ(store.options.at("Mode"), 1);
    {
        LoggingWindow next;
        Quorb again{next, store};
        ASSERT_TRUE(again.construct());
        EXPECT_EQ(again.mode(), Mode::twoplayers);
        EXPECT_TRUE(next.isChecked(Control::Twoplayers1));
    }
    for (int bad : {-1, 3, 2147483647}) {
        store.options["Mode"] = bad;
        LoggingWindow next;
        Quorb again{next, store};
        ASSERT_TRUE(again.construct());
        EXPECT_EQ(again.mode(), Mode::computer) << bad;
        EXPECT_FALSE(again.demorunning());
    }
    store.options["Mode"] = 2;
    store.options["DemoLevel"] = 12;
    LoggingWindow next;
    Quorb again{next, store};
    ASSERT_TRUE(again.construct());
    EXPECT_EQ(again.mode(), Mode::demo);
    EXPECT_TRUE(again.demorunning()) << "a demo left running goes on";
    EXPECT_EQ(again.demolevel(), kDefaultLevel);
}

TEST(ColourResult, NamesTheWinnerByColourFirst) {
    struct Case {
        int hcolor, hdiscs, pdiscs;
        const char* text;
    };
    const Case cases[] = {
        {1, 28, 36, "Black wins 36 to 28"}, {2, 28, 36, "White wins 36 to 28"},
        {1, 40, 0, "White wins 40 to 0"},   {2, 40, 0, "Black wins 40 to 0"},
        {1, 32, 32, "Draw, 32 to 32"},
    };
    for (const Case& c : cases) {
        GameState s;
        s.hcolor = c.hcolor;
        s.pcolor = 3 - c.hcolor;
        s.hdiscs = c.hdiscs;
        s.pdiscs = c.pdiscs;
        EXPECT_EQ(messages::english(colourresultof(s)), c.text);
    }
}

} // namespace
} // namespace quorb::test
