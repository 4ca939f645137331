#include "tools/bench_hard.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <ostream>
#include <random>
#include <span>
#include <sstream>

#include "engine/bits.h"
#include "engine/fastsearch.h"
#include "engine/position_reader.h"
#include "engine/positions.h"
#include "engine/schedule.h"
#include "engine/turn.h"
#include "game/rules.h"
#include "game/weights.h"
#include "tools/tail_positions.h"

namespace quorb::tools {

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
// (ties at random), or, one time in four, any of them; `t` is scratch.
int starving(const GameState& s, const std::int32_t* cells, int count, std::mt19937_64& rng,
             GameState& t) {
    if (rng() % 4 == 0) return cells[rng() % static_cast<std::uint64_t>(count)];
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

// The set's groups, one function each, on one search whose position
// table is made once for the run, and on game states of the set's own.
class HardSet {
  public:
    HardSet(const BenchOptions& options, std::ostream& progress)
        : seed(options.seed), progress(progress) {
        search->nodes.cap = options.maxnodes;
        search->threads = options.threads;
    }

    // Every level at the move numbers where it searches deepest: the last
    // ones before disc counting starts, and the first ones after.
    HardFigures deepest() {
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
                    group.add(s, searchtimed(*search, s));
                }
            }
            progress << "hard: level " << level << " done" << std::endl;
        }
        return group.done();
    }

    // Level 8 as at start-up with a computer pass at ply 5 in the search,
    // which carries it on through every deeper ply.
    HardFigures passes() {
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
            addcascade(group);
            found += group.size() - before;
        }
        progress << "hard: level 8 passes done" << std::endl;
        return group.done();
    }

    // Level 8 games from the opening in which the player, three moves in
    // four, leaves the computer as few moves as it can: the turns whose
    // search passes at ply 5.
    HardFigures starved() {
        HardGroup group("level 8 games, computer starved");
        for (int game = 0; game < 300; ++game) {
            std::mt19937_64 rng(seed * 11 + game);
            s = GameState{};
            loadlevel(s, 8);
            resetstate(s, false);
            initweights(s);
            const int first = rng() % 2 == 0 ? kComputer : kPlayer;
            playon(s, first, 60, [&](int side, const std::int32_t* cells, int count) {
                if (side == kPlayer) return starving(s, cells, count, rng, scratch);
                addcascade(group);
                return s.movecell;
            });
        }
        progress << "hard: starved level 8 games done" << std::endl;
        return group.done();
    }

    // Level 8 as at start-up on boards set up from a random game of 10 to 45
    // moves: a computer short of moves there makes the longest cascades.
    HardFigures playedout() {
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
            addcascade(group);
        }
        progress << "hard: played-out level 8 boards done" << std::endl;
        return group.done();
    }

    // Sparse boards from setup mode: few discs, many legal moves.
    HardFigures sparse() {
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
            group.add(s, searchtimed(*search, s));
        }
        progress << "hard: sparse boards done" << std::endl;
        return group.done();
    }

    // The slowest turns of random play at every level.
    HardFigures tail() {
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
            group.add(s, searchtimed(*search, s));
        }
        progress << "hard: slowest of random play done" << std::endl;
        return group.done();
    }

  private:
    std::uint64_t seed;
    std::ostream& progress;
    std::unique_ptr<FastSearch> search = std::make_unique<FastSearch>();
    // The position searched, and a copy of it; held here, not on the stack.
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    std::unique_ptr<GameState> spare = std::make_unique<GameState>();
    GameState& s = *state;
    GameState& scratch = *spare;

    // Searches s and keeps it in the group when its tree holds a computer
    // pass at ply 5, which at level 8 as at start-up carries the search on
    // through every deeper ply. The test looks at the whole tree, so the
    // group is the same whatever the search prunes.
    void addcascade(HardGroup& group) {
        scratch = s;
        const bool cascade =
            passesatfive(bits::discsOf(s, kComputer), bits::discsOf(s, kPlayer), 1);
        const Timed t = searchtimed(*search, s);
        if (cascade) group.add(scratch, t);
    }
};

} // namespace

std::vector<HardFigures> runhardset(const BenchOptions& options, std::ostream& progress) {
    HardSet set(options, progress);
    std::vector<HardFigures> out;
    out.push_back(set.deepest());
    out.push_back(set.passes());
    out.push_back(set.starved());
    out.push_back(set.playedout());
    out.push_back(set.sparse());
    out.push_back(set.tail());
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

} // namespace quorb::tools
