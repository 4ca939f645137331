// Plies 3..16 not valued by gains alone: alpha-beta through the position
// table, each ply by its rule for this turn.
#include "engine/search.h"

#include <algorithm>
#include <initializer_list>

namespace quorb::inline QUORB_ISA {

using bits::lowestBit;
using bits::popcount;
using bits::toggle;
using order::kCornerMask;
using U64 = bits::U64;

namespace {

// Corners with their two C-cells.
struct CornerCells {
    U64 corner, cells;
};
constexpr CornerCells kCorners[4] = {
    {bits::maskOf(1, 1), bits::maskOf(1, 2) | bits::maskOf(2, 1)},
    {bits::maskOf(1, 8), bits::maskOf(1, 7) | bits::maskOf(2, 8)},
    {bits::maskOf(8, 1), bits::maskOf(8, 2) | bits::maskOf(7, 1)},
    {bits::maskOf(8, 8), bits::maskOf(8, 7) | bits::maskOf(7, 8)},
};

// Which of the four corners are occupied, as a number 0..15 in the order of
// kCorners: (1,1) bit 0, (1,8) bit 56, (8,1) bit 7, (8,8) bit 63.
int cornerIndex(U64 occupied) {
    return static_cast<int>((occupied & 1) | (occupied >> 55 & 2) | (occupied >> 5 & 4) |
                            (occupied >> 60 & 8));
}

// The C-cells beside the occupied corners, for every combination of corners.
struct CornerTable {
    U64 next[16];
};
constexpr CornerTable makeCornerTable() {
    CornerTable t{};
    for (int i = 0; i < 16; ++i)
        for (int c = 0; c < 4; ++c)
            if (i & (1 << c)) t.next[i] |= kCorners[c].cells;
    return t;
}
constexpr CornerTable kCornerCells = makeCornerTable();

} // namespace

int Search::prospects(U64 own, U64 opp) const {
    const U64 open = cand & ~(own | opp);
    int score = 0;
    int corner = 0;
    if (evalmode == 3) {
        score += popcount(bits::moves(own, opp) & open & weightOk);
        if (cornerTermInMobility) corner = 8;
    }
    if (evalmode == 2) {
        score += bits::frontierScore(opp, open);
        corner = 30;
    }
    if (corner) score -= corner * popcount(opp & kCornerCells.next[cornerIndex(own | opp)]);
    return score;
}

// The own value of the move at `bit` flipping `f` at ply k: its gain or
// weight, or, where the ply is evaluated, the weight less the opponent's
// prospects after it.
int Search::ownValue(int k, int bit, U64 f) {
    const PlyRule& r = rule[k];
    const int n = popcount(f);
    if (r.evaluated) {
        const U64 m = U64{1} << bit;
        U64& own = side(k);
        U64& opp = other(k);
        toggle(own, opp, f, m);
        const int value = weight[bit] - prospects(opp, own) - r.lessFlips * n;
        toggle(own, opp, f, m);
        return value;
    }
    const int value = r.gainOwn ? n + 1 : weight[bit];
    return r.lessGain ? value - (n + 1) : value;
}

// Value of ply k for the ply above, a best of -200 counting as 0. The caller
// needs it exactly inside (lo, hi); a result at or below lo means the true
// value is at most that result, a result at or above hi that it is at least it.
int Search::childValue(int k, int lo, int hi) {
    // The value is 0 (a best of -200) or above -200 at all events.
    if (hi <= -199) return -199;
    const int alpha = std::max(lo, kUnset - 1);
    const int v = plyValue(k, alpha, hi);
    if (v >= hi) return v;
    if (v > alpha) return v > kUnset ? v : 0;
    // At most alpha: either exactly -200, which counts as 0, or a true value
    // at or below lo.
    if (v <= kUnset) return 0;
    if (lo >= 0) return std::max(v, 0);
    // A ply valued by gains alone is never worth -200: its values stay
    // within the few dozen discs a line can gain.
    if (rule[k].pure) return v;
    if (plyValue(k, kUnset, kUnset + 1) <= kUnset) return 0;
    return v;
}

// Fail-soft alpha-beta over plies 3..16; the result lies in [-200, inf).
// Plies valued by gains alone, every ply from 12 on among them, go to the
// leaner gainValue.
int Search::plyValue(int k, int alpha, int beta) {
    if (split) cancelled();
    if (rule[k].pure) return gainValue(k, alpha, beta);
    ++nodes;
    deepest = std::max(deepest, k);
    U64& own = side(k);
    U64& opp = other(k);
    // A last ply costs less to search than to look up.
    if (rule[k].last) return lastPly(k, alpha, beta, bits::moves(own, opp) & cand);
    PositionTable::Entry* const two = places(k);
    __builtin_prefetch(two);
    const U64 legal = bits::moves(own, opp) & cand;
    const int empties = popcount(cand & ~(own | opp));
    int hintbit = -1;
    int known = 0;
    if (table.settles(two, h, p, k, alpha, beta, known, hintbit)) return known;
    int bestbit = 64;
    const int result = searchMoves(k, alpha, beta, legal, hintbit, bestbit);
    table.remember(two, h, p, k, empties, alpha, beta, result, bestbit);
    return result;
}

// A last ply: every legal move is worth its own value alone, nothing is
// searched below it; then the pass, where one is taken.
int Search::lastPly(int k, int alpha, int beta, U64 legal) {
    const PlyRule& r = rule[k];
    // Step 1: moves worth their square weights: the best weight is the value.
    if (legal && r.byWeight) return bestWeight(legal, beta);
    // Step 2: the moves' values, by the evaluation or not; the move last in
    // the candidate list is always valued, as -200 there brings a pass.
    int best = kUnset;
    int lastvalue = 0;
    if (legal)
        best = r.byFrontier ? lastEvaluated(k, alpha, beta, legal, lastvalue)
                            : lastValued(k, beta, legal, lastvalue);
    if (best >= beta) return best;
    // Step 3: the pass.
    return withPass(k, alpha, beta, legal, best, lastvalue);
}

// The best square weight among the legal moves, the first at or above beta
// ending the search. No move is made, no flip counted.
int Search::bestWeight(U64 legal, int beta) const {
    int best = kUnset;
    for (U64 l = legal; l; l &= l - 1) {
        const int b = lowestBit(l);
        if (weight[b] > best) {
            best = weight[b];
            if (best >= beta) break;
        }
    }
    return best;
}

// The best own value among the legal moves of a last ply; the first at or
// above beta is returned at once. Corners first: where one move settles a
// last ply, it is most often a corner.
int Search::lastValued(int k, int beta, U64 legal, int& lastvalue) {
    const U64 own = side(k);
    const U64 opp = other(k);
    int best = kUnset;
    const int lastbit = lastOfList(k, legal);
    for (const U64 group : {legal & kCornerMask, legal & ~kCornerMask}) {
        for (U64 l = group; l; l &= l - 1) {
            const U64 m = l & -l;
            const int b = lowestBit(m);
            const int value = ownValue(k, b, bits::flips(own, opp, m));
            if (b == lastbit) lastvalue = value;
            if (value >= beta) return value;
            if (value > best) best = value;
        }
    }
    return best;
}

// Of the cells of `cells`, all in the candidate list, the one furthest down
// the list.
int Search::lastInList(U64 cells) const {
    if (scanOrder) {
        // The list runs column by column: the furthest cell is the highest
        // bit once columns and rows are exchanged.
        const int t = 63 - std::countl_zero(bits::transposed(cells));
        return (t % 8) * 8 + t / 8;
    }
    int last = lowestBit(cells);
    for (U64 l = cells; l; l &= l - 1)
        if (candpos[lowestBit(l)] > candpos[last]) last = lowestBit(l);
    return last;
}

// The same for the legal moves `legal` of ply k, where only a ply that walks
// the candidate list needs it (for its pass); 64 for the others.
int Search::lastOfList(int k, U64 legal) const {
    return rule[k].walksCandidates ? lastInList(legal) : 64;
}

// A last ply valued by the evaluation in potential-mobility mode, which has
// legal moves. A move's value is its weight less the opponent's prospects
// after it; the opponent's part can only grow by the move's discs, so the
// prospects before the move, less what its own cell gave them, bound the
// value from above. A move whose bound cannot beat what the ply already
// needs is neither made nor scored. The move last in the candidate list
// is always scored, into `lastvalue`: exactly -200 there means a pass.
int Search::lastEvaluated(int k, int alpha, int beta, U64 legal, int& lastvalue) {
    U64& own = side(k);
    U64& opp = other(k);
    const U64 occupied = own | opp;
    const int before = bits::frontierScore(own, cand & ~occupied);
    const int lastbit = lastInList(legal);
    const int subFlips = rule[k].lessFlips;
    int best = kUnset;
    int bound = kUnset; // highest bound of a move not scored
    for (U64 l = legal; l; l &= l - 1) {
        const int b = lowestBit(l);
        if (b != lastbit) {
            const int touching = popcount(bits::neighbours(b) & own);
            const U64 after = occupied | U64{1} << b;
            const int corners = popcount(after & kCornerCells.next[cornerIndex(after)]);
            const int upper =
                weight[b] - (before - touching - (touching > 0)) + 30 * corners - subFlips;
            if (upper <= std::max(alpha, best)) {
                bound = std::max(bound, upper);
                continue;
            }
        }
        const int value = ownValue(k, b, bits::flipsAt(own, opp, b));
        if (b == lastbit) lastvalue = value;
        if (value > best) {
            best = value;
            if (best >= beta) return best;
        }
    }
    return std::max(best, bound);
}

// The value at ply k of a move searched below: fail-soft, exact inside the
// window the ply still needs, (alpha, beta) above the best so far. With
// `probe`, first ask only whether the move beats that best; most moves after
// the first do not, and that answer is cheaper.
int Search::moveValue(int k, const Move& mv, int alpha, int beta, int best, bool probe) {
    U64& own = side(k);
    U64& opp = other(k);
    toggle(own, opp, mv.flips, mv.bit);
    ++nodes;
    const int lo = mv.value - beta;
    const int hi = mv.value - std::max(alpha, best);
    int r = probe && hi - 1 > lo ? childValue(k + 1, hi - 1, hi) : lo;
    if (r < hi) r = childValue(k + 1, lo, hi);
    toggle(own, opp, mv.flips, mv.bit);
    return mv.value - r;
}

// A ply with plies below it: each legal move is searched, the likeliest best
// first, and the first at or above beta ends the ply; then the pass, where
// one is taken. `hintbit` is the table's best move here, -1 for none. The
// best move, 64 for none, goes to `bestbit`.
int Search::searchMoves(int k, int alpha, int beta, U64 legal, int hintbit, int& bestbit) {
    U64& own = side(k);
    U64& opp = other(k);
    int best = kUnset;
    bestbit = 64;
    const int lastbit = legal ? lastOfList(k, legal) : 64;
    int lastvalue = 0;
    // Step 1: the move the table or a sibling found best goes first, alone:
    // when it settles the ply, no other move needs a value.
    int first = -1;
    if (hintbit >= 0 && hintbit < 64 && (legal >> hintbit & 1))
        first = hintbit;
    else if (killer[k] < 64 && (legal >> killer[k] & 1))
        first = killer[k];
    if (first >= 0) {
        const U64 m = U64{1} << first;
        const U64 f = bits::flipsAt(own, opp, first);
        const Move mv{m, f, ownValue(k, first, f), 0};
        if (first == lastbit) lastvalue = mv.value;
        best = moveValue(k, mv, alpha, beta, best, false);
        bestbit = first;
        if (best >= beta) return best;
    }

    // Step 2: the other moves, valued and ordered.
    const U64 others = first >= 0 ? legal & ~(U64{1} << first) : legal;
    const int count = listMoves(k, others, lastbit, lastvalue);

    // Step 3: each searched in that order; a move that ends the ply is
    // tried first at the next sibling position.
    const Move* list = moves[k];
    for (int i = 0; i < count; ++i) {
        // Once one move is known not to settle the ply, the rest can be
        // shared.
        if (partner && k <= shareUpTo && (i > 0 || first >= 0) && count - i >= 2 &&
            splitMoves(k, alpha, beta, false, list + i, count - i, best, bestbit))
            break;
        const Move& mv = list[i];
        const int t = moveValue(k, mv, alpha, beta, best, i > 0 || first >= 0);
        if (t > best) {
            best = t;
            bestbit = lowestBit(mv.bit);
            if (best >= beta) break;
        }
    }
    if (best >= beta) {
        killer[k] = bestbit;
        return best;
    }

    // Step 4: the pass.
    return withPass(k, alpha, beta, legal, best, lastvalue);
}

// The moves of a ply with plies below it into its list, with their own
// values and ordering keys, highest key first; `lastvalue` takes the value
// of the move at `lastbit`, the legal move furthest down the candidate list.
// Returns the count.
int Search::listMoves(int k, U64 others, int lastbit, int& lastvalue) {
    const U64 own = side(k);
    const U64 opp = other(k);
    // Ordering by the replies left pays only where the next ply searches on.
    const bool byReplies = !rule[k + 1].last;
    Move* list = moves[k];
    int count = 0;
    // Corners first, so that among equal keys they come first.
    for (const U64 group : {others & kCornerMask, others & ~kCornerMask}) {
        for (U64 l = group; l; l &= l - 1) {
            const U64 m = l & -l;
            const int b = lowestBit(m);
            const U64 f = bits::flips(own, opp, m);
            const int value = ownValue(k, b, f);
            if (b == lastbit) lastvalue = value;
            const int key = byReplies ? order::replyKey(own, opp, f, m, cand, value) : value;
            list[count++] = {m, f, value, key};
        }
    }
    order::sortDescending(list, count, [](const Move& mv) { return mv.key; });
    return count;
}

// The pass after a ply's moves: always without a legal move; with moves only
// on plies that walk the candidate list, when the list's last legal move is
// worth -200. Returns the ply's value with the pass weighed in.
int Search::withPass(int k, int alpha, int beta, U64 legal, int best, int lastvalue) {
    const PlyRule& r = rule[k];
    const bool pass = r.passes && (!legal || (r.walksCandidates && lastvalue == kUnset));
    if (!pass) return best;
    const int pv = r.passvalue;
    const int t = pv - childValue(k + 1, pv - beta, pv - std::max(alpha, best));
    return t > best ? t : best;
}

int Search::splitMoveValue(int k, const Move& mv, int alpha, int beta, int best) {
    return moveValue(k, mv, alpha, beta, best, true);
}

} // namespace quorb::inline QUORB_ISA
