/*
 * Plays seeded games without a real window and sums up the computer's turns per level. Each
 * BenchGame plays itself out in its constructor and leaves its times, nodes and checksum for
 * runbench to gather. One searcher serves every game of a run, while game state and random numbers
 * are fresh for each. The checksums cover the computer's moves and values, not its times, so
 * writecompare can tell whether two searches played alike however fast they were.
 */
#include "tools/bench_suite.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <random>

#include "engine/computer.h"
#include "engine/schedule.h"
#include "game/handover.h"
#include "game/rules.h"
#include "tools/plain_searcher.h"
#include "tools/turn_runner.h"

namespace quorb::tools {

namespace {

struct TurnTime {
    double ms;
    int movenum;
};

// One game from the opening, driven through the same calls as the window.
class BenchGame {
  public:
    // The whole game is over when this returns. The loop starts with the player, so a computer
    // that opens must take its first turn before it.
    BenchGame(int level, bool computeropens, std::uint64_t seed, Searcher& search,
              const BenchOptions& options)
        : computer(g, search), rng(seed) {
        computer.capnodes(options.maxnodes);
        g.st.showlegal = 1;
        g.st.hintoff = 1;
        loadlevel(g.st, level);
        resetstate(g.st, false);
        if (computeropens) {
            switchcolors(g);
            computerturn();
        }
        while (!over() && playerturn()) computerturn();
    }

    std::vector<TurnTime> times;
    std::uint64_t nodes = 0;
    std::uint64_t checksum = kFnvOffset;

  private:
    HeadlessWindow win;
    // Declaration order matters: the game is built on the window, and the computer on the game.
    Game g{win};
    Computer computer;
    std::mt19937_64 rng;
    bool ended = false;

    bool over() const { return ended; }

    void computerturn() {
        // Read before the turn runs, so the time is filed under the position that was searched.
        const int movenum = g.st.movenum;
        const TurnReport r = runturn(g, computer, win);
        times.push_back({r.ms, movenum});
        nodes += r.nodes;
        fnv(checksum, r.move);
        // A turn without a value hashes as 0, so each turn adds exactly two numbers.
        fnv(checksum, r.value.value_or(0));
        ended = r.outcome == "over";
    }

    // The player's move (a legal cell picked at random in scan order) or,
    // without one, the PASS button. False when neither applies.
    bool playerturn() {
        GameState& s = g.st;
        std::int32_t moves[64];
        const int count = legalcells(s, kPlayer, moves);
        if (count == 0) return playerpasses(s);
        // The generator is drawn on only here, so a seed repeats the game as long as the computer
        // answers alike. Cell 43 is clicked as x 4, y 3.
        const int cell = moves[rng() % static_cast<std::uint64_t>(count)];
        s.clickx = cell / 10;
        s.clicky = cell % 10;
        g.playermove();
        return s.pmoved == 1;
    }
};

} // namespace

std::vector<LevelFigures> runbench(const BenchOptions& options, std::ostream& progress) {
    std::vector<LevelFigures> out;
    PlainSearcher plain;
    // One search for every game, as the window keeps one from game to game:
    // its helper thread is made once for the run.
    KeptSearch kept;
    kept.fast.threads = options.threads;
    // The cast gives both branches a common type; the thread count reaches only the kept search.
    Searcher& search = options.plain ? static_cast<Searcher&>(plain) : kept;
    for (int level : levelNumbers()) {
        LevelFigures f;
        f.level = level;
        f.checksum = kFnvOffset;
        std::vector<TurnTime> times;
        for (int game = 0; game < options.games; ++game) {
            for (bool computeropens : {false, true}) {
                // With level 8, game 1 and the computer opening, this is the base seed plus 8003.
                // Up to 500 games per opening side, the levels' seeds don't overlap.
                const std::uint64_t seed =
                    options.seed + 1000 * level + 2 * game + (computeropens ? 1 : 0);
                BenchGame b(level, computeropens, seed, search, options);
                times.insert(times.end(), b.times.begin(), b.times.end());
                f.nodes += b.nodes;
                // Folded in playing order, so the same games in another order would give another
                // sum.
                fnv(f.checksum, static_cast<std::int64_t>(b.checksum));
                ++f.games;
                progress << "level " << level << " game " << f.games << ": " << b.times.size()
                         << " computer turns" << std::endl;
            }
        }
        f.turns = static_cast<int>(times.size());
        for (const TurnTime& t : times) {
            f.totalms += t.ms;
            // Of equally slow turns the first keeps its move number.
            if (t.ms > f.worstms) {
                f.worstms = t.ms;
                f.worstmovenum = t.movenum;
            }
        }
        // spreadOf needs ascending times, so a bare copy is sorted.
        std::vector<double> ms;
        for (const TurnTime& t : times) ms.push_back(t.ms);
        std::sort(ms.begin(), ms.end());
        const Spread spread = spreadOf(ms);
        f.medianms = spread.median;
        f.p99ms = spread.p99;
        out.push_back(f);
    }
    return out;
}

void writebench(std::ostream& out, const std::vector<LevelFigures>& figures) {
    out << "level games turns median_ms p99_ms worst_ms worst_movenum nodes nodes_per_s "
           "checksum\n";
    for (const LevelFigures& f : figures) {
        char line[256];
        // 50000 nodes in 250 ms make 200000 per second; without measured time the rate is 0.
        const double rate = f.totalms > 0 ? f.nodes / (f.totalms / 1000.0) : 0.0;
        std::snprintf(line, sizeof line, "%d %d %d %.3f %.3f %.3f %d %llu %.0f %016llx\n", f.level,
                      f.games, f.turns, f.medianms, f.p99ms, f.worstms, f.worstmovenum,
                      static_cast<unsigned long long>(f.nodes), rate,
                      static_cast<unsigned long long>(f.checksum));
        out << line;
    }
}

void writecompare(std::ostream& out, const std::vector<LevelFigures>& fast,
                  const std::vector<LevelFigures>& plain) {
    out << "level turns median_ms(fast plain ratio) p99_ms(fast plain) worst_ms(fast plain "
           "ratio) checksum(fast plain)\n";
    // Rows are paired by index, so both lists must hold the same levels in the same order; the
    // surplus of a longer one is dropped.
    for (std::size_t i = 0; i < fast.size() && i < plain.size(); ++i) {
        const LevelFigures& f = fast[i];
        const LevelFigures& p = plain[i];
        char line[320];
        // Ratios are plain over fast: 30 ms against 2 ms prints 15x, and a fast time of 0 prints
        // 0x.
        std::snprintf(line, sizeof line,
                      "%d %d %.3f %.3f %.0fx %.3f %.3f %.3f (at %d) %.3f (at %d) %.0fx %016llx "
                      "%016llx %s\n",
                      f.level, f.turns, f.medianms, p.medianms,
                      f.medianms > 0 ? p.medianms / f.medianms : 0.0, f.p99ms, p.p99ms, f.worstms,
                      f.worstmovenum, p.worstms, p.worstmovenum,
                      f.worstms > 0 ? p.worstms / f.worstms : 0.0,
                      static_cast<unsigned long long>(f.checksum),
                      static_cast<unsigned long long>(p.checksum),
                      f.checksum == p.checksum ? "same" : "DIFFERENT");
        out << line;
    }
}

} // namespace quorb::tools
