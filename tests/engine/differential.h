// Positions for comparing the bitboard search with the plain one, and the
// comparison itself.
#pragma once

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/fastsearch.h"
#include "engine/positions.h"
#include "engine/schedule.h"
#include "engine/turn.h"
#include "game/rules.h"
#include "reference/refsearch.h"

namespace quorb::test {

// What a search leaves for the turn and for the next turn.
struct Outcome {
    std::int32_t value, movecell, chosencount, hintx, hinty, notedx, notedy, progress;
    std::array<std::int32_t, 20> flips;
    Board board;
    bool operator==(const Outcome&) const = default;
};

inline Outcome outcomeOf(const GameState& s, std::int32_t value) {
    Outcome o{value,    s.movecell, s.chosencount, s.hintx, s.hinty,
              s.notedx, s.notedy,   s.progress,    {},      s.board};
    for (int i = 1; i <= s.chosencount && s.movecell != 0; ++i) o.flips[i] = s.chosenflips[i];
    return o;
}

// The position in the text form `quorb-engine move` reads, with what that
// leaves out; weights in no stage are listed cell by cell instead.
inline std::string describe(const GameState& s) {
    std::ostringstream out;
    std::string why;
    const std::optional<Position> p = positionof(s, &why);
    out << "# evalmode " << s.evalmode << '\n';
    if (p) {
        out << positiontext(*p);
    } else {
        out << "# " << why << '\n' << positiontext(positionof(s, WeightStage::none));
    }
    return out.str();
}

inline std::string describe(const Outcome& o) {
    std::ostringstream out;
    out << "value " << o.value << " move " << o.movecell << " flips " << o.chosencount << " hint "
        << o.hintx << "," << o.hinty << " noted " << o.notedx << "," << o.notedy << " progress "
        << o.progress;
    return out.str();
}

// Runs both searches on the prepared position s (candidate list, evalmode and
// weights in place). Returns false when the plain search gave up.
struct Comparison {
    bool compared = false;
    // The bitboard search alone and with its plies shared between two threads,
    // and alone in the build every x86-64 processor runs.
    Outcome plain{}, fast{}, shared{}, baseline{};
    std::uint64_t plainNodes = 0, fastNodes = 0, baselineNodes = 0;
    int deepest = 0; // deepest ply the plain search reached
    int sharedPlies = 0;
};

inline Comparison compareSearches(const GameState& prepared, std::uint64_t nodelimit) {
    Comparison c;
    static GameState a, b, t; // large; one copy each is enough
    a = prepared;
    b = prepared;
    t = prepared;
    static RefSearch ref;
    ref = RefSearch{};
    ref.nodelimit = nodelimit;
    const std::int32_t va = ref.searchroot(a, nullptr);
    c.plainNodes = ref.nodes;
    for (int k = 1; k <= kMaxPly; ++k)
        if (ref.plyvalue[k] != 0) c.deepest = k;
    if (ref.abandoned) return c;
    static FastSearch fast, twice; // their position tables are allocated once
    static FastSearch baseline(Build::baseline);
    fast.threads = 1;
    twice.threads = 2; // even on one processor
    baseline.threads = 1;
    fast.nodes = 0;
    const std::int32_t vb = fast.searchroot(b, nullptr);
    c.fastNodes = fast.nodes;
    const std::int32_t vt = twice.searchroot(t, nullptr);
    c.sharedPlies = twice.shared;
    static GameState base;
    base = prepared;
    baseline.nodes = 0;
    const std::int32_t vbase = baseline.searchroot(base, nullptr);
    c.baselineNodes = baseline.nodes;
    c.compared = true;
    c.plain = outcomeOf(a, va);
    c.fast = outcomeOf(b, vb);
    c.shared = outcomeOf(t, vt);
    c.baseline = outcomeOf(base, vbase);
    return c;
}

// Prepares a computer turn the way the turn does before its search.
inline void prepareSearch(GameState& s) {
    setevalmode(s);
    prepareturn(s);
}

// A level as it can stand in the schedule: 4..9, with level 8 either as at
// start-up (70 then zeros) or reached from another level.
inline void loadRandomLevel(GameState& s, std::mt19937_64& rng) {
    s.schedule = {};
    const int level = 4 + static_cast<int>(rng() % 7);
    if (level == 10) { // level 8 reached from another level
        loadlevel(s, 4 + static_cast<int>(rng() % 6));
        loadlevel(s, 8);
    } else {
        loadlevel(s, level);
    }
}

} // namespace quorb::test
