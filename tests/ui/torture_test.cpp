// A seeded random walk of user actions through the main window's handlers,
// checking the game's invariants after every action.
//
//   QUORB_TORTURE_SEED=<n>     replay one walk (the seed is printed on failure)
//   QUORB_TORTURE_ACTIONS=<n>  length of the walk (default 3000, kept short for CI)
//   QUORB_TORTURE_TRACE=1      print every turn of more than 20000 nodes
//
// Every turn searches as deep as its level asks, at all six levels, Master
// and Grand Master included; the level changes at random like everything
// else. The slowest turn is printed at the end, so a long walk doubles as a
// survey of how long real play can keep the window waiting.
//
// Record accesses outside 0..61 are caught twice: the sanitizer build checks
// the bounds of the record arrays, and the checks below look for the traces a
// stray write would leave (frames of record entries, turn flags, the field
// just below the turn flags).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "engine/schedule.h"
#include "game/rules.h"
#include "support/ui_window.h"
#include "ui/quorb.h"

namespace quorb::test {
namespace {

// No turn of the walk may search more nodes than this: well above the
// deepest turns real play reaches, far below a search that runs away.
constexpr std::uint64_t kNodeBudget = 200'000'000;

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    return std::strtoull(v, nullptr, 10);
}

// Corners, C-cells and X-cells: the only cells that ever carry a weight.
bool isCornerArea(int x, int y) {
    auto outer = [](int v) { return v <= 2 || v >= 7; };
    return outer(x) && outer(y);
}

class Walk {
  public:
    explicit Walk(std::uint64_t seed) : rng(seed) {}

    // Runs `count` actions; an empty string when every invariant held.
    std::string run(std::uint64_t count) {
        const int stored[] = {4, 5, 6, 7, 8, 9, 0, 12};
        store.stored = stored[pick(8)];
        if (restart() != "restart") return "construction failed";
        if (auto e = check("construction"); !e.empty()) return e;
        for (index = 0; index < count; ++index) {
            const auto wall0 = std::chrono::steady_clock::now();
            const std::clock_t cpu0 = std::clock();
            const std::string what = act();
            if (turn.started) {
                const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
                if (cpu >= slowest.cpu) {
                    slowest.cpu = cpu;
                    slowest.wall =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0)
                            .count();
                    slowest.nodes = prog->q.computer.lastnodes();
                    slowest.level = st().level;
                    slowest.movenum = turn.movenum;
                    slowest.empty = countEmpty(turn.before);
                    slowest.action = index;
                }
            }
            history.push_back(what);
            if (history.size() > 12) history.pop_front();
            if (auto e = check(what); !e.empty()) return e;
            prog->win.draws.clear();
            prog->win.progress.clear();
            // A sign of life on long walks.
            if ((index + 1) % 100000 == 0)
                std::cerr << index + 1 << " actions, " << turns << " turns, slowest " << slowest.cpu
                          << " s" << std::endl;
        }
        return {};
    }

    std::uint64_t index = 0;
    std::uint64_t turns = 0;
    std::uint64_t maxnodes = 0;
    std::uint64_t totalnodes = 0;
    std::deque<std::string> history;
    // The action whose computer turn took the most processor time.
    struct Slowest {
        double cpu = 0, wall = 0;
        std::uint64_t nodes = 0, action = 0;
        int level = 0, movenum = 0, empty = 0;
    } slowest;
    // How often the walk reached the states worth reaching.
    std::map<std::string, int> seen;

  private:
    std::mt19937_64 rng;
    MemorySettingsStore store;
    // One run of the program; closing it and starting it again makes a new
    // one that reads the level the last one stored.
    struct Program {
        explicit Program(SettingsStore& levels) : q(win, levels) {}
        RecordingWindow win;
        Quorb q;
    };
    std::unique_ptr<Program> prog;
    GameState& st() { return prog->q.st(); }
    const GameState& st() const { return prog->q.st(); }

    std::string restart() {
        prog = std::make_unique<Program>(store);
        turn = {};
        return prog->q.construct() ? "restart" : "restart failed";
    }

    // What the checks need to know about the action just taken.
    struct Turn {
        bool started = false; // the computer's turn may have run
        Board before{};       // the board it started from
        int movenum = 0;      // and the move number
    } turn;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(int percent) { return pick(100) < percent; }

    bool enabled(Control c) const { return prog->win.isEnabled(c); }
    bool visible(Control c) const { return prog->win.isVisible(c); }

    static int countEmpty(const Board& b) {
        int n = 0;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) n += b[cellIndex(x, y)] == kEmpty;
        return n;
    }

    int depthAt(int m) {
        const int shown = st().movenum;
        st().movenum = m;
        const int depth = searchdepth(st());
        st().movenum = shown;
        return depth;
    }

    // Legal moves of both sides on board b: how bushy a search from it is.
    std::pair<int, int> mobility(const Board& b) {
        GameState probe;
        probe.board = b;
        int h = 0, p = 0;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                if (b[cellIndex(x, y)] != kEmpty) continue;
                probe.scancell = cellIndex(x, y);
                hscan(probe);
                h += probe.flipnext > 1;
                pscan(probe);
                p += probe.flipnext > 1;
            }
        }
        return {h, p};
    }

    int empties() const { return 64 - st().hdiscs - st().pdiscs; }

    std::string press(int X, int Y) {
        turn = {};
        turn.started = st().setupmode == 0;
        const int before = st().movenum;
        prog->q.mouseclick(X, Y);
        if (turn.started) {
            if (st().pmoved == 1) {
                turn.movenum = before + 1;
                turn.before = st().histboard[before + 1];
            } else {
                turn.started = false;
            }
        }
        return "press " + std::to_string(X) + "," + std::to_string(Y);
    }

    std::string pressCell(int x, int y) {
        return press(cellLeft(x) + pick(48), cellTop(y) + pick(48));
    }

    std::string pressLegal() {
        std::vector<int> legal;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                if (st().board[cellIndex(x, y)] != kEmpty) continue;
                st().scancell = cellIndex(x, y);
                pscan(st());
                if (st().flipnext > 1) legal.push_back(cellIndex(x, y));
            }
        }
        if (legal.empty()) return pressCell(1 + pick(8), 1 + pick(8));
        const int c = legal[pick(static_cast<int>(legal.size()))];
        return pressCell(c / 10, c % 10);
    }

    std::string passmove() {
        turn = {};
        if (st().ppass == 1) turn = {true, st().board, st().movenum};
        prog->q.passmove();
        return "PASS";
    }

    std::string chmove() {
        turn = {};
        if (st().movenum < 1) {
            GameState copy = st();
            initdiscs(copy, copy.board[cellIndex(5, 5)] == kComputer);
            turn = {true, copy.board, st().movenum};
        }
        prog->q.chmove();
        return "Switch colors";
    }

    std::string handover(bool white) {
        // The entry the hand-over stores its position in.
        const int m = std::max(-1, std::min(st().movenum, 60 - empties())) + 1;
        ++seen[m != st().movenum + 1 ? "hand-over clamped" : "hand-over"];
        if (white) {
            prog->q.whiteClick();
        } else {
            prog->q.blackClick();
        }
        turn = {true, st().histboard[m], m};
        return white ? "White m" : "Black m";
    }

    // Setup presses in a row, so odd positions actually get built: mixed
    // edits, or long runs that mostly empty or mostly fill the board.
    std::string setupBurst() {
        std::ostringstream out;
        const int mode = pick(3);
        const int n = mode == 0 ? 1 + pick(12) : 10 + pick(60);
        out << (mode == 0 ? "setup edits:" : mode == 1 ? "setup erase:" : "setup fill:");
        for (int i = 0; i < n; ++i) {
            int piece = pick(3);
            if (mode == 1 && chance(90)) piece = kEmpty;
            if (mode == 2 && chance(90)) piece = 1 + pick(2);
            switch (piece) {
            case kEmpty:
                prog->q.putnothingClick();
                break;
            case kComputer:
                prog->q.putwhiteClick();
                break;
            default:
                prog->q.putblackClick();
                break;
            }
            const int x = 1 + pick(8), y = 1 + pick(8);
            prog->q.mouseclick(cellLeft(x) + pick(48), cellTop(y) + pick(48));
            out << ' ' << st().setuppiece << '@' << x << y;
        }
        turn = {};
        return out.str();
    }

    std::string act() {
        turn = {};
        const bool setup = st().setupmode == 1;
        switch (pick(40)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            return pressLegal();
        case 8:
        case 9:
            return pressCell(1 + pick(8), 1 + pick(8));
        case 10:
            return press(pick(500) - 50, pick(560) - 50);
        case 11:
        case 12:
            if (visible(Control::btnpass)) return passmove();
            return pressLegal();
        case 13:
            if (chance(10)) store.failWrites = true;
            prog->q.newgame();
            store.failWrites = false;
            return "New game";
        case 14:
            if (enabled(Control::Change_side)) return chmove();
            return "Switch colors (disabled)";
        case 15:
            if (enabled(Control::Invertdiscs1)) prog->q.invert();
            return "Invert discs";
        case 16:
            prog->q.showmoves();
            return "Show moves";
        case 17:
            if (enabled(Control::Hint1)) prog->q.hinton();
            return "Hint";
        case 18:
            prog->q.Bupdate();
            return "paint";
        case 19:
            if (chance(5)) return restart();
            prog->q.about();
            return "About";
        case 20:
        case 21:
            prog->q.takeback();
            return "Take back";
        case 22:
            prog->q.forward();
            return "Forward";
        case 23:
            prog->q.startpositionClick();
            return "|<";
        case 24:
            prog->q.endpositionClick();
            return ">|";
        case 25:
            // Every level alike: the deep ones are the ones worth trying.
            switch (pick(6)) {
            case 0:
                prog->q.chooselevel<8>();
                return "Fun1 ";
            case 1:
                prog->q.chooselevel<9>();
                return "Fun2";
            case 2:
                prog->q.chooselevel<4>();
                return "Amateur";
            case 3:
                prog->q.chooselevel<5>();
                return "Expert";
            case 4:
                prog->q.chooselevel<6>();
                return "Master";
            default:
                prog->q.chooselevel<7>();
                return "Grand Master   ";
            }
        case 26:
        case 27:
            prog->q.SetupboardClick();
            return "Setup Board";
        case 28:
        case 29:
        case 30:
        case 31:
        case 32:
            if (setup) return setupBurst();
            return pressLegal();
        case 33:
        case 34:
            if (setup) return handover(true);
            return pressLegal();
        case 35:
        case 36:
            if (setup) return handover(false);
            return pressLegal();
        case 37:
            if (setup) {
                prog->q.putwhiteClick();
                return "putwhite";
            }
            return pressLegal();
        case 38:
            if (setup) {
                prog->q.putblackClick();
                return "putblack";
            }
            return pressLegal();
        default:
            if (setup) {
                prog->q.putnothingClick();
                return "putnothing";
            }
            return pressLegal();
        }
    }

    // Every invariant; an empty string when all hold.
    std::string check(const std::string& what) {
        std::ostringstream err;
        auto fail = [&](const std::string& m) {
            if (err.tellp() == 0) err << "after " << what << ": ";
            err << m << "; ";
        };
        int h = 0, p = 0;
        for (int i = 0; i < 100; ++i) {
            const int x = i / 10, y = i % 10;
            const int v = st().board[i];
            if (isPlayingCell(x, y)) {
                if (v != kEmpty && v != kComputer && v != kPlayer)
                    fail("cell " + std::to_string(i) + " holds " + std::to_string(v));
                h += v == kComputer;
                p += v == kPlayer;
                if (!isCornerArea(x, y) && st().weights[i] != 0)
                    fail("weight on plain cell " + std::to_string(i));
            } else if (v != kBorder) {
                fail("frame cell " + std::to_string(i) + " holds " + std::to_string(v));
            }
        }
        if (h != st().hdiscs || p != st().pdiscs)
            fail("counts " + std::to_string(st().hdiscs) + "/" + std::to_string(st().pdiscs) +
                 " but the board holds " + std::to_string(h) + "/" + std::to_string(p));
        if (st().histlen < 0 || st().histlen > kLastEntry)
            fail("histlen " + std::to_string(st().histlen));
        for (int m = 0; m < kRecordSize; ++m) {
            for (int i = 0; i < 100; ++i) {
                const int x = i / 10, y = i % 10;
                const int v = st().histboard[m][i];
                if (!isPlayingCell(x, y) && v != kBorder) {
                    fail("record entry " + std::to_string(m) + " lost its frame");
                    break;
                }
                if (isPlayingCell(x, y) && v != kEmpty && v != kComputer && v != kPlayer) {
                    fail("record entry " + std::to_string(m) + " holds " + std::to_string(v));
                    break;
                }
            }
            if (st().ptomove[m] > 1)
                fail("ptomove[" + std::to_string(m) + "] is " + std::to_string(st().ptomove[m]));
        }
        // The field just before the turn flags: a write to ptomove[-1] lands here.
        if (st().setuppiece < 0 || st().setuppiece > 2)
            fail("setuppiece " + std::to_string(st().setuppiece));
        if (!((st().hcolor == 1 && st().pcolor == 2) || (st().hcolor == 2 && st().pcolor == 1)))
            fail("colours " + std::to_string(st().hcolor) + "/" + std::to_string(st().pcolor));
        if (st().hintoff > 1 || st().setupmode > 1 || (st().showlegal != 0 && st().showlegal != 1))
            fail("flag out of range");
        if (prog->win.isEnabled(Control::Hint1) != (st().hintoff == 0) ||
            prog->win.isEnabled(Control::Hintb) != (st().hintoff == 0))
            fail("hint controls disagree with hintoff");
        if (prog->win.isChecked(Control::Setupboard) != (st().setupmode == 1) ||
            prog->win.isVisible(Control::white) != (st().setupmode == 1))
            fail("setup controls disagree with setupmode");
        if (prog->win.isChecked(Control::Showmoves1) != (st().showlegal == 1))
            fail("Show moves check mark disagrees");
        if (prog->win.textOf(Control::lblhdisc) != std::to_string(st().hdiscs) ||
            prog->win.textOf(Control::lblpdisc) != std::to_string(st().pdiscs))
            fail("count labels show " + prog->win.textOf(Control::lblhdisc) + "/" +
                 prog->win.textOf(Control::lblpdisc));
        if (turn.started) checkTurn(fail);
        if (st().movenum < 0) ++seen["movenum below 0"];
        if (st().movenum > kLastEntry) ++seen["movenum above 61"];
        if (st().movenum > st().hdiscs + st().pdiscs) ++seen["movenum above the disc count"];
        if (turn.started && st().hpass == 1) ++seen["computer passed"];
        if (turn.started &&
            prog->win.textOf(Control::lblover).find_first_not_of(' ') != std::string::npos)
            ++seen["game over shown"];
        if (st().histlen == kLastEntry) ++seen["record full"];
        return err.str();
    }

    // The computer's turn changed the board by its move alone: the search
    // left every cell as it found it.
    template <class Fail> void checkTurn(Fail&& fail) {
        ++turns;
        maxnodes = std::max(maxnodes, prog->q.computer.lastnodes());
        totalnodes += prog->q.computer.lastnodes();
        if (std::getenv("QUORB_TORTURE_TRACE") && prog->q.computer.lastnodes() > 20000) {
            auto [hm, pm] = mobility(turn.before);
            std::cout << "nodes " << prog->q.computer.lastnodes() << " level " << st().level
                      << " move " << turn.movenum << " empty " << countEmpty(turn.before)
                      << " depth " << depthAt(turn.movenum) << " mob " << hm << " " << pm
                      << " sched";
            for (int i = 1; i <= 11; ++i) std::cout << ' ' << st().schedule[i];
            std::cout << "\n";
            for (int y = 1; y <= 8; ++y) {
                for (int x = 1; x <= 8; ++x) std::cout << turn.before[cellIndex(x, y)];
                std::cout << "\n";
            }
        }
        if (prog->q.computer.lastnodes() > kNodeBudget)
            fail("turn searched " + std::to_string(prog->q.computer.lastnodes()) +
                 " nodes at level " + std::to_string(st().level) + ", move " +
                 std::to_string(turn.movenum) + ", " + std::to_string(countEmpty(turn.before)) +
                 " empty cells, depth " + std::to_string(depthAt(turn.movenum)));
        if (st().movenum != turn.movenum + 1) {
            if (st().board != turn.before) fail("a turn without a move changed the board");
            return;
        }
        Board expected = turn.before;
        if (st().movecell <= 0 || st().movecell >= 100 || expected[st().movecell] != kEmpty) {
            fail("the computer played on a taken cell " + std::to_string(st().movecell));
            return;
        }
        expected[st().movecell] = kComputer;
        for (int i = 1; i <= st().chosencount; ++i) {
            const int c = st().chosenflips[i];
            if (expected[c] != kPlayer) fail("flipped a cell that was not the player's");
            expected[c] = kComputer;
        }
        if (st().board != expected) fail("the board differs from the turn's move and flips");
        if (st().histboard[st().movenum] != st().board)
            fail("the turn's snapshot differs from the board");
    }
};

TEST(Torture, RandomUserActionsKeepEveryInvariant) {
    // A fixed default keeps CI reproducible; other seeds come from outside.
    const std::uint64_t seed = envNumber("QUORB_TORTURE_SEED", 20261214);
    const std::uint64_t count = envNumber("QUORB_TORTURE_ACTIONS", 3000);
    const auto t0 = std::chrono::steady_clock::now();
    Walk walk(seed);
    const std::string error = walk.run(count);
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::ostringstream recent;
    for (const auto& h : walk.history) recent << "\n  " << h;
    ASSERT_TRUE(error.empty()) << error << "\nseed " << seed << ", action " << walk.index
                               << " (replay: QUORB_TORTURE_SEED=" << seed
                               << " QUORB_TORTURE_ACTIONS=" << walk.index + 1 << ")"
                               << "\nlast actions:" << recent.str();
    std::cout << "seed " << seed << ": " << count << " actions, " << walk.turns
              << " computer turns, " << walk.totalnodes << " nodes, at most " << walk.maxnodes
              << " in one, " << secs << " s\n"
              << "slowest turn: " << walk.slowest.cpu << " s processor (" << walk.slowest.wall
              << " s wall), action " << walk.slowest.action << ", level " << walk.slowest.level
              << ", move " << walk.slowest.movenum << ", " << walk.slowest.empty << " empty cells, "
              << walk.slowest.nodes << " nodes\n";
    for (const auto& [what, n] : walk.seen) std::cout << "  " << what << ": " << n << "\n";
}

} // namespace
} // namespace quorb::test
