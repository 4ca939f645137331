#include "tools/bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>

#include "engine/bits.h"
#include "engine/computer.h"
#include "engine/fastsearch.h"
#include "engine/position_reader.h"
#include "engine/positions.h"
#include "engine/schedule.h"
#include "engine/turn.h"
#include "game/rules.h"
#include "game/weights.h"
#include "tools/plain_searcher.h"
#include "tools/tail_positions.h"
#include "tools/turn_runner.h"
#include "ui/quorb.h"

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

// The median and the 99th percentile of times sorted from low to high.
struct Spread {
    double median = 0, p99 = 0;
};
Spread spreadOf(const std::vector<double>& sorted) {
    const std::size_t n = sorted.size();
    if (n == 0) return {};
    return {n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2,
            sorted[n * 99 / 100]};
}

struct TurnTime {
    double ms;
    int movenum;
};

// One game from the opening, driven through the same calls as the window.
class BenchGame {
  public:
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
    Game g{win};
    Computer computer;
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
        std::int32_t moves[64];
        const int count = legalcells(s, kPlayer, moves);
        if (count == 0) return playerpasses(s);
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
    Searcher& search = options.plain ? static_cast<Searcher&>(plain) : kept;
    for (int level : levelNumbers()) {
        LevelFigures f;
        f.level = level;
        f.checksum = kFnvOffset;
        std::vector<TurnTime> times;
        for (int game = 0; game < options.games; ++game) {
            for (bool computeropens : {false, true}) {
                const std::uint64_t seed =
                    options.seed + 1000 * level + 2 * game + (computeropens ? 1 : 0);
                BenchGame b(level, computeropens, seed, search, options);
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
    for (std::size_t i = 0; i < fast.size() && i < plain.size(); ++i) {
        const LevelFigures& f = fast[i];
        const LevelFigures& p = plain[i];
        char line[320];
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

namespace {

// The move number after which a level counts discs: its schedule[9], or,
// for a level that keeps that threshold from the level before (8), the
// latest of any level.
int countingafter(const Level& level) {
    if (level.written >= 9) return level.thresholds[8];
    int latest = 0;
    for (const Level& l : levels()) {
        if (l.written >= 9) latest = std::max(latest, l.thresholds[8]);
    }
    return latest;
}

// One hard position: board from a seeded fill, the rest as play leaves it.
struct HardPosition {
    GameState s;
    int level = 0;
};

void fill(GameState& s, std::mt19937_64& rng, int discs, int computershare) {
    int cells[64];
    for (int i = 0; i < 64; ++i) cells[i] = cellIndex(i / 8 + 1, i % 8 + 1);
    for (int i = 63; i > 0; --i)
        std::swap(cells[i], cells[rng() % static_cast<std::uint64_t>(i + 1)]);
    int value[100]{};
    for (int i = 0; i < discs; ++i) {
        const bool computer = static_cast<int>(rng() % 100) < computershare;
        value[cells[i]] = computer ? kComputer : kPlayer;
    }
    fillboard(s, [&](int x, int y) { return value[cellIndex(x, y)]; });
    initweights(s);
}

// Of the player's legal cells, one that leaves the computer fewest moves
// (ties at random), or, one time in four, any of them.
int starving(const GameState& s, const std::int32_t* cells, int count, std::mt19937_64& rng) {
    if (rng() % 4 == 0) return cells[rng() % static_cast<std::uint64_t>(count)];
    static GameState t;
    int best = cells[0];
    std::uint64_t fewest = ~std::uint64_t{0};
    for (int i = 0; i < count; ++i) {
        t = s;
        playcell(t, kPlayer, cells[i]);
        std::int32_t replies[64];
        const std::uint64_t key =
            4 * static_cast<std::uint64_t>(legalcells(t, kComputer, replies)) + rng() % 4;
        if (key < fewest) {
            fewest = key;
            best = cells[i];
        }
    }
    return best;
}

// Plays on from s, side `first` to move, until `moves` moves are made or
// neither side can move; `choose(side, cells, count)` picks each move from
// the side's legal cells.
template <typename Choose> void playon(GameState& s, int first, int moves, Choose choose) {
    int side = first;
    for (int made = 0, passes = 0; made < moves && passes < 2; side = 3 - side) {
        std::int32_t cells[64];
        const int count = legalcells(s, side, cells);
        if (count == 0) {
            ++passes;
            continue;
        }
        passes = 0;
        playcell(s, side, choose(side, cells, count));
        ++made;
    }
}

struct Timed {
    double ms;
    std::uint64_t nodes;
    int deepest;
};

Timed searchtimed(FastSearch& search, GameState& s) {
    setevalmode(s);
    prepareturn(s);
    const auto start = std::chrono::steady_clock::now();
    search.searchroot(s, nullptr);
    const auto stop = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(stop - start).count(), search.nodes,
            search.deepest};
}

// The position as `quorb-engine move` reads it, to replay it alone. The
// reply noted in an earlier turn only shows in the hint; it is left out.
std::string asinput(const GameState& s) {
    std::string why;
    std::optional<Position> p = positionof(s, &why);
    if (!p) return "# " + why + "\n";
    p->notedx = p->notedy = 0;
    return positiontext(*p);
}

class HardGroup {
  public:
    explicit HardGroup(std::string name) { f.group = std::move(name); }

    void add(const GameState& s, const Timed& t) {
        times.push_back(t.ms);
        f.mostnodes = std::max(f.mostnodes, t.nodes);
        f.nodes += t.nodes;
        if (t.ms >= f.worstms) {
            f.worstms = t.ms;
            f.worst = "level " + std::to_string(s.level) + " movenum " + std::to_string(s.movenum) +
                      " empty " + std::to_string(64 - s.hdiscs - s.pdiscs);
            f.worstinput = asinput(s);
        }
    }

    int size() const { return static_cast<int>(times.size()); }

    HardFigures done() {
        f.positions = static_cast<int>(times.size());
        std::sort(times.begin(), times.end());
        const Spread spread = spreadOf(times);
        f.medianms = spread.median;
        f.p99ms = spread.p99;
        f.over100 =
            static_cast<int>(times.end() - std::upper_bound(times.begin(), times.end(), 100.0));
        return f;
    }

  private:
    HardFigures f;
    std::vector<double> times;
};

// Whether some line of the computer's move and three more plies (a side
// without a move passing) leaves the computer without a move at ply 5.
bool passesatfive(bits::U64 own, bits::U64 opp, int ply) {
    const bits::U64 legal = bits::moves(own, opp);
    if (ply == 5) return legal == 0;
    if (legal == 0) return ply > 1 && passesatfive(opp, own, ply + 1);
    for (bits::U64 l = legal; l; l &= l - 1) {
        const bits::U64 m = l & (0 - l);
        const bits::U64 f = bits::flips(own, opp, m);
        if (passesatfive(opp ^ f, own | f | m, ply + 1)) return true;
    }
    return false;
}

// Searches s and keeps it in the group when its tree holds a computer pass
// at ply 5, which at level 8 as at start-up carries the search on through
// every deeper ply. The test looks at the whole tree, so the group is the
// same whatever the search prunes.
void addcascade(HardGroup& group, FastSearch& search, GameState& s) {
    static GameState before;
    before = s;
    const bool cascade = passesatfive(bits::discsOf(s, kComputer), bits::discsOf(s, kPlayer), 1);
    const Timed t = searchtimed(search, s);
    if (cascade) group.add(before, t);
}

} // namespace

std::vector<HardFigures> runhardset(const BenchOptions& options, std::ostream& progress) {
    static FastSearch search; // its position table is allocated once
    search.nodes.cap = options.maxnodes;
    search.threads = options.threads;
    const std::uint64_t seed = options.seed;
    static GameState s;
    std::vector<HardFigures> out;

    // Every level at the move numbers where it searches deepest: the last
    // ones before disc counting starts, and the first ones after.
    {
        HardGroup group("deepest move numbers");
        for (int level : levelNumbers()) {
            const int counting = countingafter(*levelOf(level));
            for (int movenum = counting - 1; movenum <= counting + 2; ++movenum) {
                for (int i = 0; i < 25; ++i) {
                    std::mt19937_64 rng(seed + 100000 * level + 1000 * movenum + i);
                    s = GameState{};
                    loadlevel(s, level);
                    fill(s, rng, movenum + 4, 30 + static_cast<int>(rng() % 40));
                    s.movenum = movenum;
                    if (s.hdiscs == 0 || s.pdiscs == 0) continue;
                    group.add(s, searchtimed(search, s));
                }
            }
            progress << "hard: level " << level << " done" << std::endl;
        }
        out.push_back(group.done());
    }

    // Level 8 as at start-up with a computer pass at ply 5 in the search,
    // which carries it on through every deeper ply.
    {
        HardGroup group("level 8 ply-5 pass");
        int found = 0;
        for (int i = 0; i < 40000 && found < 150; ++i) {
            std::mt19937_64 rng(seed * 3 + i);
            s = GameState{};
            loadlevel(s, 8);
            const int discs = 20 + static_cast<int>(rng() % 25);
            fill(s, rng, discs, 5 + static_cast<int>(rng() % 30));
            s.movenum = discs - 4;
            if (s.hdiscs == 0 || s.pdiscs == 0) continue;
            const int before = group.size();
            addcascade(group, search, s);
            found += group.size() - before;
        }
        progress << "hard: level 8 passes done" << std::endl;
        out.push_back(group.done());
    }

    // Level 8 games from the opening in which the player, three moves in
    // four, leaves the computer as few moves as it can: the turns whose
    // search passes at ply 5.
    {
        HardGroup group("level 8 games, computer starved");
        for (int game = 0; game < 300; ++game) {
            std::mt19937_64 rng(seed * 11 + game);
            s = GameState{};
            loadlevel(s, 8);
            resetstate(s, false);
            initweights(s);
            const int first = rng() % 2 == 0 ? kComputer : kPlayer;
            playon(s, first, 60, [&](int side, const std::int32_t* cells, int count) {
                if (side == kPlayer) return starving(s, cells, count, rng);
                addcascade(group, search, s);
                return s.movecell;
            });
        }
        progress << "hard: starved level 8 games done" << std::endl;
        out.push_back(group.done());
    }

    // Level 8 as at start-up on boards set up from a random game of 10 to 45
    // moves: a computer short of moves there makes the longest cascades.
    {
        HardGroup group("level 8 ply-5 pass, played-out boards");
        for (int i = 0; i < 6000; ++i) {
            std::mt19937_64 rng(seed * 13 + i);
            s = GameState{};
            resetstate(s, false);
            playon(s, kPlayer, 10 + static_cast<int>(rng() % 36),
                   [&](int, const std::int32_t* cells, int count) {
                       return cells[rng() % static_cast<std::uint64_t>(count)];
                   });
            loadlevel(s, 8);
            initweights(s);
            addcascade(group, search, s);
        }
        progress << "hard: played-out level 8 boards done" << std::endl;
        out.push_back(group.done());
    }

    // Sparse boards from setup mode: few discs, many legal moves.
    {
        HardGroup group("many legal moves");
        for (int i = 0; i < 300; ++i) {
            std::mt19937_64 rng(seed * 5 + i);
            s = GameState{};
            const std::span<const int> numbers = levelNumbers();
            const int level = numbers[rng() % numbers.size()];
            loadlevel(s, level);
            const int discs = 10 + static_cast<int>(rng() % 20);
            fill(s, rng, discs, 50);
            s.movenum = std::max(0, discs - 4);
            if (s.hdiscs == 0 || s.pdiscs == 0) continue;
            group.add(s, searchtimed(search, s));
        }
        progress << "hard: sparse boards done" << std::endl;
        out.push_back(group.done());
    }

    // The slowest turns of random play at every level.
    {
        HardGroup group("random play, slowest");
        std::istringstream text(kTailPositions);
        PositionReader reader(text);
        for (ParsedPosition p; reader.next(p);) {
            if (!p.error.empty()) {
                progress << "hard: a tail position is refused: " << p.error << std::endl;
                continue;
            }
            s = GameState{};
            setposition(s, p.position);
            group.add(s, searchtimed(search, s));
        }
        progress << "hard: slowest of random play done" << std::endl;
        out.push_back(group.done());
    }
    return out;
}

void writehard(std::ostream& out, const std::vector<HardFigures>& figures) {
    out << "group: positions median_ms p99_ms worst_ms over_100ms nodes most_nodes "
           "worst_position\n";
    for (const HardFigures& f : figures) {
        char line[360];
        std::snprintf(line, sizeof line, "%s: %d %.3f %.3f %.3f %d %llu %llu %s\n", f.group.c_str(),
                      f.positions, f.medianms, f.p99ms, f.worstms, f.over100,
                      static_cast<unsigned long long>(f.nodes),
                      static_cast<unsigned long long>(f.mostnodes), f.worst.c_str());
        out << line;
    }
    for (const HardFigures& f : figures)
        out << "\n# slowest of " << f.group << "\n" << f.worstinput;
}

namespace {

// One line of a side-by-side table: a level or a group.
struct Row {
    std::string name;
    double medianms, p99ms, worstms;
    std::uint64_t checksum; // 0 where there is none
};

struct Run {
    std::vector<Row> rows;
    double seconds = 0;
};

Run timedrun(const BenchOptions& options, bool hard, std::ostream& progress) {
    Run r;
    const auto start = std::chrono::steady_clock::now();
    if (hard) {
        for (const HardFigures& f : runhardset(options, progress))
            r.rows.push_back({f.group, f.medianms, f.p99ms, f.worstms, 0});
    } else {
        for (const LevelFigures& f : runbench(options, progress))
            r.rows.push_back({std::to_string(f.level), f.medianms, f.p99ms, f.worstms, f.checksum});
    }
    const auto stop = std::chrono::steady_clock::now();
    r.seconds = std::chrono::duration<double>(stop - start).count();
    return r;
}

double ratio(double two, double one) {
    return one > 0 ? two / one : 0.0;
}

} // namespace

void writethreads(std::ostream& out, BenchOptions options, bool hard, std::ostream& progress) {
    for (int round = 1; round <= 2; ++round) {
        options.threads = 1;
        const Run one = timedrun(options, hard, progress);
        options.threads = 2;
        const Run two = timedrun(options, hard, progress);
        out << (round > 1 ? "\n" : "") << "round " << round
            << ": one thread against two (ratio two/one)\n"
            << (hard ? "group:" : "level")
            << " median_ms(1 2 ratio) p99_ms(1 2 ratio) worst_ms(1 2 ratio) checksums\n";
        for (std::size_t i = 0; i < one.rows.size() && i < two.rows.size(); ++i) {
            const Row& a = one.rows[i];
            const Row& b = two.rows[i];
            char line[360];
            std::snprintf(line, sizeof line,
                          "%s%s %.3f %.3f %.2f %.3f %.3f %.2f %.3f %.3f %.2f %s\n", a.name.c_str(),
                          hard ? ":" : "", a.medianms, b.medianms, ratio(b.medianms, a.medianms),
                          a.p99ms, b.p99ms, ratio(b.p99ms, a.p99ms), a.worstms, b.worstms,
                          ratio(b.worstms, a.worstms),
                          hard                       ? "-"
                          : a.checksum == b.checksum ? "same"
                                                     : "DIFFERENT");
            out << line;
        }
        char line[160];
        std::snprintf(line, sizeof line, "whole run s: %.3f %.3f %.2f\n", one.seconds, two.seconds,
                      ratio(two.seconds, one.seconds));
        out << line << std::flush;
    }
}

} // namespace quorb::tools
