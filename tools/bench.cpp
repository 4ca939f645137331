#include "tools/bench.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <random>

#include "engine/computer.h"
#include "engine/eval.h"
#include "engine/schedule.h"
#include "game/rules.h"
#include "tools/turn_runner.h"

namespace quorb::tools {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void fnv(std::uint64_t& h, std::int64_t value) {
    auto v = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        h ^= (v >> (8 * i)) & 0xff;
        h *= kFnvPrime;
    }
}

struct TurnTime {
    double ms;
    int movenum;
};

// One game from the opening, driven through the same calls as the window.
class BenchGame {
  public:
    BenchGame(int level, bool computeropens, std::uint64_t seed) : rng(seed) {
        g.st.showlegal = 1;
        g.st.hintoff = 1;
        loadlevel(g.st, level);
        resetstate(g.st, false);
        if (computeropens) {
            // "Switch colors": the sides swap the centre discs and colours.
            initdiscs(g.st, g.st.board[cellIndex(5, 5)] == kComputer);
            g.st.hcolor = 2;
            g.st.pcolor = 1;
            computerturn();
        }
        while (!over() && playerturn()) computerturn();
    }

    std::vector<TurnTime> times;
    std::uint64_t nodes = 0;
    std::uint64_t checksum = kFnvOffset;

  private:
    HeadlessWindow win;
    Game g{win};
    Computer computer{g};
    std::mt19937_64 rng;
    bool ended = false;

    bool over() const { return ended; }

    void computerturn() {
        const int movenum = g.st.movenum;
        const TurnReport r = runturn(g, computer, win);
        times.push_back({r.ms, movenum});
        nodes += r.nodes;
        fnv(checksum, r.move);
        fnv(checksum, r.value.value_or(0));
        ended = r.outcome == "over";
    }

    // The player's move (a legal cell picked at random in scan order) or,
    // without one, the PASS button. False when neither applies.
    bool playerturn() {
        GameState& s = g.st;
        int moves[64];
        int count = 0;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                s.scancell = cellIndex(x, y);
                if (s.board[s.scancell] != kEmpty) continue;
                pscan(s);
                if (s.flipnext > 1) moves[count++] = s.scancell;
            }
        }
        if (count == 0) {
            if (s.ppass != 1) return false;
            lateweights(s);
            s.movecell = 0;
            return true;
        }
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
    for (int level = 4; level <= 9; ++level) {
        LevelFigures f;
        f.level = level;
        f.checksum = kFnvOffset;
        std::vector<TurnTime> times;
        for (int game = 0; game < options.games; ++game) {
            for (bool computeropens : {false, true}) {
                const std::uint64_t seed =
                    options.seed + 1000 * level + 2 * game + (computeropens ? 1 : 0);
                BenchGame b(level, computeropens, seed);
                times.insert(times.end(), b.times.begin(), b.times.end());
                f.nodes += b.nodes;
                fnv(f.checksum, static_cast<std::int64_t>(b.checksum));
                ++f.games;
                progress << "level " << level << " game " << f.games << ": " << b.times.size()
                         << " computer turns" << std::endl;
            }
        }
        f.turns = static_cast<int>(times.size());
        for (const TurnTime& t : times) {
            f.totalms += t.ms;
            if (t.ms > f.worstms) {
                f.worstms = t.ms;
                f.worstmovenum = t.movenum;
            }
        }
        if (!times.empty()) {
            std::vector<double> ms;
            for (const TurnTime& t : times) ms.push_back(t.ms);
            std::sort(ms.begin(), ms.end());
            const std::size_t n = ms.size();
            f.medianms = n % 2 == 1 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
        }
        out.push_back(f);
    }
    return out;
}

void writebench(std::ostream& out, const std::vector<LevelFigures>& figures) {
    out << "level games turns median_ms worst_ms worst_movenum nodes nodes_per_s checksum\n";
    for (const LevelFigures& f : figures) {
        char line[256];
        const double rate = f.totalms > 0 ? f.nodes / (f.totalms / 1000.0) : 0.0;
        std::snprintf(line, sizeof line, "%d %d %d %.3f %.3f %d %llu %.0f %016llx\n", f.level,
                      f.games, f.turns, f.medianms, f.worstms, f.worstmovenum,
                      static_cast<unsigned long long>(f.nodes), rate,
                      static_cast<unsigned long long>(f.checksum));
        out << line;
    }
}

} // namespace quorb::tools
