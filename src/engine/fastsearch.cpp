#include "engine/fastsearch.h"

#include <algorithm>
#include <initializer_list>

#include "game/rules.h"

namespace quorb {

using bits::popcount;
using U64 = bits::U64;

namespace {

constexpr int kUnset = -200;
constexpr int kMobilityWeight = 4;
constexpr int kFloor = -32000;
// Below this many empty cells the position table costs more than it saves.
constexpr int kTableEmpties = 5;
// Up to this many empty cells, plies try every cell instead of finding moves.
constexpr int kFewEmpties = 4;
// Below this many, ordering the moves costs more than it saves.
constexpr int kOrderEmpties = 5;
// Plies valued by gains are shared between threads from this many empty
// cells on; smaller ones take less time than handing them over.
constexpr int kShareEmpties = 9;
// Other plies are shared with at least this many plies below them; with
// fewer, a turn is over in a millisecond or two anyway.
constexpr int kShareDepth = 4;
constexpr int kCeiling = 32000;
// Discs that can never flip tighten the bounds of plies valued by gains with
// this many empty cells, where a bound lies this close to the window. With
// more cells few discs are stable, and a bound that settles a ply there
// gives the plies above less to go on than searching it does.
constexpr int kStableEmpties = 3;
constexpr int kStableMaxEmpties = 12;
constexpr int kStableReach = 20;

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

// Makes a move, or takes it back: the mover gains the cell and the flipped
// discs, the other side loses the flipped discs.
void toggle(U64& mover, U64& other, U64 flipped, U64 cell) {
    mover ^= flipped | cell;
    other ^= flipped;
}

int lowestBit(U64 b) {
    return std::countr_zero(b);
}

constexpr U64 kCornerMask =
    kCorners[0].corner | kCorners[1].corner | kCorners[2].corner | kCorners[3].corner;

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

// Stable, highest key first; in place, no allocation.
template <typename T, typename Key> void sortDescending(T* a, int n, Key key) {
    for (int i = 1; i < n; ++i) {
        T x = a[i];
        int j = i - 1;
        while (j >= 0 && key(a[j]) < key(x)) {
            a[j + 1] = a[j];
            --j;
        }
        a[j + 1] = x;
    }
}

} // namespace

namespace {

std::size_t slotOf(U64 h, U64 p, int k) {
    // Every bit of both boards reaches the slot number.
    U64 x = h ^ (p * 0x9E3779B97F4A7C15ULL) ^ (static_cast<U64>(k) << 58);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDULL;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ULL;
    x ^= x >> 33;
    return static_cast<std::size_t>(x) & ((std::size_t{1} << FastSearch::kKnownBits) - 1);
}

} // namespace

void FastSearch::prepare(const GameState& s) {
    // Entries of earlier turns belong to other move numbers, weights and
    // candidate lists; a new turn number retires them all at once.
    ++turn;
    mn = s.movenum;
    evalmode = s.evalmode;
    const auto& t = s.schedule;
    gains = mn > t[9];
    cornerTermInMobility = mn <= t[9];
    h = bits::discsOf(s, kComputer);
    p = bits::discsOf(s, kPlayer);
    cand = weightOk = 0;
    for (int b = 0; b < 64; ++b) {
        const int c = bits::cellOf(b);
        weight[b] = s.weights[c];
        if (s.weights[c] >= -2) weightOk |= U64{1} << b;
        candpos[b] = 0;
    }
    candcount = s.candcount;
    for (int i = 1; i <= candcount; ++i) {
        const int c = s.candlist[i];
        const int b = bits::bitOf(c / 10, c % 10);
        candbits[i] = b;
        candpos[b] = i;
        cand |= U64{1} << b;
    }
    // Up to move 40 the list holds the empty cells column by column.
    scanOrder = true;
    for (int i = 2; i <= candcount; ++i)
        scanOrder &=
            candbits[i - 1] % 8 * 8 + candbits[i - 1] / 8 < candbits[i] % 8 * 8 + candbits[i] / 8;
    unsetWeight = false;
    for (int b = 0; b < 64; ++b) unsetWeight |= weight[b] == kUnset;
    for (int& b : killer) b = 64;
    prepareRules(s);
}

// The ply table of the computer's turn, at this move number and schedule.
void FastSearch::prepareRules(const GameState& s) {
    const auto& t = s.schedule;
    for (int k = 1; k <= 16; ++k) {
        PlyRule& r = rule[k];
        r = PlyRule{};
        r.last = k == 16 || (k >= 5 && mn <= t[k - 4]);
        r.evaluated = (k >= 4 && k <= 9 && mn <= t[k - 3]) || ((k == 10 || k == 11) && mn <= t[9]);
        r.gainOwn = k >= 10 || gains;
        r.lessGain = k <= 4 && mn < 20;
        r.lessFlips = k <= 9 && mn < 20;
        r.byWeight = r.last && !r.gainOwn && !r.evaluated && !unsetWeight;
        r.byFrontier = r.last && r.evaluated && evalmode == 2;
        r.walksCandidates = k >= 7;
        r.passes = k < 16;
        r.passvalue = k == 3 && mn < 30 ? -150 : 0;
    }
    // From which ply down every move is worth its disc gain and every pass 0.
    rule[17] = PlyRule{};
    rule[17].pure = true;
    for (int k = 16; k >= 1; --k) {
        PlyRule& r = rule[k];
        r.pure = rule[k + 1].pure && k >= 3 && r.gainOwn && !r.lessGain && !r.evaluated &&
                 r.passvalue == 0;
    }
    // Plies shared between threads: enough plies below for the handing over
    // to pay.
    int lastply = 3;
    while (lastply < 16 && !rule[lastply].last && !rule[lastply].pure) ++lastply;
    shareUpTo = lastply - kShareDepth;
    // Plies valued by gains are shared only in turns valued by gains from
    // ply 3 on; elsewhere (the level-8 pass cascades) sharing multiplied
    // the nodes.
    shareGainsFrom = rule[3].pure ? kShareEmpties : 65;
}

int FastSearch::prospects(U64 own, U64 opp) const {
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

// The two-ply probe that orders plies 1 and 2: each legal move keyed by its
// value less the opponent's best answer, with the probe's own early stop.
int FastSearch::orderTwoPly(U64& own, U64& opp, Entry* list) {
    const int sub = mn < 20;
    int count = 0;
    int probeBest = kUnset;
    for (int i = 1; i <= candcount; ++i) {
        const int b = candbits[i];
        const U64 m = U64{1} << b;
        if ((own | opp) & m) continue;
        const U64 f = bits::flips(own, opp, m);
        if (!f) continue;
        toggle(own, opp, f, m);
        const int a = weight[b] - prospects(opp, own) - sub * popcount(f);
        int bestAnswer = kUnset;
        for (int j = 1; j <= candcount; ++j) {
            const int d = candbits[j];
            const U64 dm = U64{1} << d;
            if ((own | opp) & dm) continue;
            const U64 g = bits::flips(opp, own, dm);
            if (!g) continue;
            toggle(opp, own, g, dm);
            const int r = weight[d] - prospects(own, opp) - sub * popcount(g);
            toggle(opp, own, g, dm);
            if (r > bestAnswer) bestAnswer = r;
            if (a - r < probeBest) break;
        }
        toggle(own, opp, f, m);
        if (bestAnswer == kUnset) bestAnswer = 0;
        const int key = a - bestAnswer;
        if (key > probeBest) probeBest = key;
        list[count++] = {b, key};
    }
    sortDescending(list, count, [](const Entry& e) { return e.key; });
    return count;
}

// Value of ply k for the ply above, a best of -200 counting as 0. The caller
// needs it exactly inside (lo, hi); a result at or below lo means the true
// value is at most that result, a result at or above hi that it is at least it.
int FastSearch::childValue(int k, int lo, int hi) {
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

// The two places in the table where the current position at ply k can be.
FastSearch::Known* FastSearch::places(int k) const {
    return &known[slotOf(h, p, k) & ~std::size_t{1}];
}

// The entry for the current position at ply k in this turn, if any, of its
// two places; see remember.
FastSearch::Known* FastSearch::lookup(Known* two, int k) const {
    for (Known* e = two; e != two + 2; ++e)
        if (e->turn == turn && e->ply == k && e->h == h && e->p == p) return e;
    return nullptr;
}

// Keeps what a search of ply k found: exact, a lower bound (at or above
// beta) or an upper bound (at or below alpha). Of the two places, an entry
// of an earlier turn or of a smaller search gives way.
void FastSearch::remember(Known* two, int k, int empties, int alpha, int beta, int value,
                          int bestbit) {
    Known* e = lookup(two, k);
    if (!e) {
        Known& a = two[0];
        Known& b = two[1];
        e = a.turn != turn ? &a : b.turn != turn ? &b : a.size <= b.size ? &a : &b;
    }
    e->h = h;
    e->p = p;
    e->turn = turn;
    e->ply = static_cast<std::uint8_t>(k);
    e->size = static_cast<std::uint8_t>(empties);
    e->bestbit = static_cast<std::uint8_t>(bestbit);
    e->lower = static_cast<std::int16_t>(value > alpha ? value : kFloor);
    e->upper = static_cast<std::int16_t>(value < beta ? value : kCeiling);
}

// Fail-soft alpha-beta over plies 3..16; the result lies in [-200, inf).
// Plies valued by gains alone, every ply from 12 on among them, go to the
// leaner gainValue.
int FastSearch::plyValue(int k, int alpha, int beta) {
    if (split) cancelled();
    if (rule[k].pure) return gainValue(k, alpha, beta);
    ++nodes;
    deepest = std::max(deepest, k);
    U64& own = side(k);
    U64& opp = other(k);
    // A last ply costs less to search than to look up.
    if (rule[k].last) return lastPly(k, alpha, beta, bits::moves(own, opp) & cand);
    Known* const two = places(k);
    __builtin_prefetch(two);
    const U64 legal = bits::moves(own, opp) & cand;
    const int empties = popcount(cand & ~(own | opp));
    int hintbit = -1;
    if (const Known* e = lookup(two, k)) {
        if (e->lower >= beta) return e->lower;
        if (e->upper <= alpha) return e->upper;
        if (e->lower == e->upper) return e->lower;
        hintbit = e->bestbit;
    }
    int bestbit = 64;
    const int result = searchMoves(k, alpha, beta, legal, hintbit, bestbit);
    remember(two, k, empties, alpha, beta, result, bestbit);
    return result;
}

// The own value of the move at `bit` flipping `f` at ply k: its gain or
// weight, or, where the ply is evaluated, the weight less the opponent's
// prospects after it.
int FastSearch::ownValue(int k, int bit, U64 f) {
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

// A last ply: every legal move is worth its own value alone, nothing is
// searched below it; then the pass, where one is taken.
int FastSearch::lastPly(int k, int alpha, int beta, U64 legal) {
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
int FastSearch::bestWeight(U64 legal, int beta) const {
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
int FastSearch::lastValued(int k, int beta, U64 legal, int& lastvalue) {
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

// The value at ply k of a move searched below: fail-soft, exact inside the
// window the ply still needs, (alpha, beta) above the best so far. With
// `probe`, first ask only whether the move beats that best; most moves after
// the first do not, and that answer is cheaper.
int FastSearch::moveValue(int k, const Move& mv, int alpha, int beta, int best, bool probe) {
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
int FastSearch::searchMoves(int k, int alpha, int beta, U64 legal, int hintbit, int& bestbit) {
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
        if (mate && k <= shareUpTo && (i > 0 || first >= 0) && count - i >= 2 &&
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
int FastSearch::listMoves(int k, U64 others, int lastbit, int& lastvalue) {
    U64& own = side(k);
    U64& opp = other(k);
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
            int key = value;
            if (byReplies) {
                // Replies first that leave the opponent few moves.
                toggle(own, opp, f, m);
                key = value - kMobilityWeight * popcount(bits::moves(opp, own) & cand);
                toggle(own, opp, f, m);
            }
            list[count++] = {m, f, value, key};
        }
    }
    sortDescending(list, count, [](const Move& mv) { return mv.key; });
    return count;
}

// The pass after a ply's moves: always without a legal move; with moves only
// on plies that walk the candidate list, when the list's last legal move is
// worth -200. Returns the ply's value with the pass weighed in.
int FastSearch::withPass(int k, int alpha, int beta, U64 legal, int best, int lastvalue) {
    const PlyRule& r = rule[k];
    const bool pass = r.passes && (!legal || (r.walksCandidates && lastvalue == kUnset));
    if (!pass) return best;
    const int pv = r.passvalue;
    const int t = pv - childValue(k + 1, pv - beta, pv - std::max(alpha, best));
    return t > best ? t : best;
}

// A ply below which every move is worth its gain and every pass 0. Values
// stay far from -200 here, so this is a plain negamax; only ply 16 without
// a move keeps its best at -200, which counts as 0 for ply 15.
int FastSearch::gainChild(int k, int lo, int hi) {
    if (k < 16) return gainValue(k, lo, hi);
    ++nodes;
    deepest = 16;
    const U64 own = p, opp = h;
    const U64 open = cand & ~(own | opp);
    // With few cells left, trying each is cheaper than finding the moves.
    const U64 tries = popcount(open) <= kFewEmpties ? open : bits::moves(own, opp) & open;
    int best = 0;
    int bound = 0; // the most a move not counted can gain
    for (U64 l = tries; l; l &= l - 1) {
        const int b = lowestBit(l);
        // A move flips only discs on its own lines. Most moves cannot gain
        // enough to matter, and then their flips need no count.
        const int most = popcount(opp & bits::lines(b)) + 1;
        if (most <= std::max(lo, best)) {
            bound = std::max(bound, most);
            continue;
        }
        const int g = popcount(bits::flipsAt(own, opp, b));
        if (g + 1 > best && g > 0) {
            best = g + 1;
            if (best >= hi) break;
        }
    }
    // Above lo the best is exact; at or below it, a bound that covers the
    // moves not counted.
    return best > lo ? best : std::max(best, bound);
}

// Ply k (below 16) of the plies valued by disc gains alone: fail-soft
// negamax with bounds from the discs, the table and move ordering.
int FastSearch::gainValue(int k, int alpha, int beta) {
    if (split) cancelled();
    ++nodes;
    deepest = std::max(deepest, k);
    U64& own = side(k);
    U64& opp = other(k);
    const U64 open = cand & ~(own | opp);
    // Step 1: with no cell left both sides pass down to ply 16: worth 0.
    // With one left the value follows at once from who can take it.
    if (!open) return 0;
    if (!(open & (open - 1))) return oneCell(k, open);

    // Step 2: bounds from the discs. Along any line the own side gains, in
    // all, the opponent's discs now plus its own moves less the opponent's
    // discs at the end; from the other side, it loses at most its own discs
    // plus the opponent's moves. The moves are bounded by the plies left
    // down to ply 16.
    const int empties = popcount(open);
    const int plies = 17 - k;
    int upper = popcount(opp) + std::min((plies + 1) / 2, empties);
    if (upper <= alpha) return upper;
    int lower = -popcount(own) - std::min(plies / 2, empties);
    if (lower >= beta) return lower;
    // Discs that can never flip stay where they are to the end: they come
    // off the bounds. Worth finding only where the window is near a bound.
    if (empties >= kStableEmpties && empties <= kStableMaxEmpties) {
        const U64 occupied = own | opp;
        if (upper - alpha <= kStableReach) {
            upper -= popcount(bits::stableDiscs(opp, occupied));
            if (upper <= alpha) return upper;
        }
        if (beta - lower <= kStableReach) {
            lower += popcount(bits::stableDiscs(own, occupied));
            if (lower >= beta) return lower;
        }
    }

    // Step 3: with few cells left, each is tried in turn.
    if (empties <= kFewEmpties) return fewEmpties(k, alpha, beta, open);

    // Step 4: the legal moves; without one, the pass. The table entry is far
    // away in memory; ask for it before the moves.
    const bool table = empties >= kTableEmpties && k < 15;
    Known* const two = table ? places(k) : nullptr;
    if (table) __builtin_prefetch(two);
    const U64 legal = bits::moves(own, opp) & cand;
    if (!legal) return -gainChild(k + 1, -beta, -alpha); // a pass; k < 16 here

    // Step 5: a last ply is worth its best gain.
    if (rule[k].last) return bestGain(k, legal, beta);

    // Step 6: what the table knows: a bound that settles the ply, or the
    // move that was best here before.
    int hintbit = 64;
    if (table) {
        if (const Known* e = lookup(two, k)) {
            if (e->lower >= beta) return e->lower;
            if (e->upper <= alpha) return e->upper;
            if (e->lower == e->upper) return e->lower;
            hintbit = e->bestbit;
        }
    }

    // Step 7: above ply 16 a move is worth at most its gain (ply 16 counts 0
    // or more against it): the move that settled a sibling most often
    // settles this one too; try it before counting every move's flips.
    const bool gainBound = k == 15;
    int best = kUnset;
    int bestbit = 64;
    U64 others = legal;
    if (gainBound && killer[k] < 64 && (legal >> killer[k] & 1)) {
        bestbit = killer[k];
        best = gainMove(k, alpha, beta, bestbit);
        if (best >= beta) return best;
        others &= ~(U64{1} << bestbit);
    }

    // Step 8: the other moves, ordered, then searched in that order.
    // With two plies or fewer below, ordering costs more than it saves.
    const bool order = empties >= kOrderEmpties && k < 14;
    // Whether the plies left can fill the board: the search then plays the
    // game out, and replies right beside the move count extra against it.
    const bool toTheEnd = empties <= 17 - k;
    const int count = listGains(k, others, hintbit, order, toTheEnd, gainBound);
    const bool share = mate && empties >= shareGainsFrom;
    searchGains(k, alpha, beta, count, gainBound, share, best, bestbit);

    // Step 9: what was found, for siblings and for later visits.
    if (gainBound && best >= beta) killer[k] = bestbit;
    if (table) remember(two, k, empties, alpha, beta, best, bestbit);
    return best;
}

// The value at ply k of the legal move at `bit`, valued by gains: its gain
// less what the next ply makes of it, searched in the window (alpha, beta).
int FastSearch::gainMove(int k, int alpha, int beta, int bit) {
    U64& own = side(k);
    U64& opp = other(k);
    const U64 m = U64{1} << bit;
    const U64 f = bits::flipsAt(own, opp, bit);
    const int g = popcount(f) + 1;
    toggle(own, opp, f, m);
    const int value = g - gainChild(k + 1, g - beta, g - alpha);
    toggle(own, opp, f, m);
    return value;
}

// The value of a ply valued by gains with one empty cell: the side's gain
// if it can take the cell, else the opponent's gain against it, else 0.
int FastSearch::oneCell(int k, U64 cell) {
    const U64 own = side(k);
    const U64 opp = other(k);
    const U64 f = bits::flips(own, opp, cell);
    if (f) return popcount(f) + 1;
    deepest = std::max(deepest, k + 1);
    const U64 g = bits::flips(opp, own, cell);
    if (g) return -(popcount(g) + 1);
    return 0;
}

// The best gain among the legal moves of a last ply valued by gains; the
// first at or above beta ends the search.
int FastSearch::bestGain(int k, U64 legal, int beta) {
    const U64 own = side(k);
    const U64 opp = other(k);
    int best = kUnset;
    for (U64 l = legal; l; l &= l - 1) {
        const int g = popcount(bits::flipsAt(own, opp, lowestBit(l))) + 1;
        if (g > best) {
            best = g;
            if (best >= beta) break;
        }
    }
    return best;
}

// The moves of a ply valued by gains into its list with their gains, in the
// order they are searched: biggest gain first above ply 16 (gainBound), the
// table's move first, or, where `order` asks, the moves that leave the
// opponent few replies first. Returns the count.
int FastSearch::listGains(int k, U64 others, int hintbit, bool order, bool toTheEnd,
                          bool gainBound) {
    const U64 own = side(k);
    const U64 opp = other(k);
    Move* list = moves[k];
    int count = 0;
    for (U64 l = others; l; l &= l - 1) {
        const U64 m = l & -l;
        const int b = lowestBit(m);
        const U64 f = bits::flipsAt(own, opp, b);
        int key = 0;
        if (b == hintbit) {
            key = kCeiling;
        } else if (order) {
            // Moves first that leave the opponent few replies, corners
            // counting twice.
            const U64 replies = bits::moves(opp & ~f, own | f | m) & cand;
            key = -2 * popcount(replies) - popcount(replies & kCornerMask);
            if (toTheEnd) key = 2 * key - popcount(replies & bits::neighbours(b));
        }
        list[count++] = {m, f, popcount(f) + 1, key};
    }
    if (gainBound)
        sortDescending(list, count, [](const Move& mv) { return mv.value; });
    else if (order || hintbit != 64)
        sortDescending(list, count, [](const Move& mv) { return mv.key; });
    return count;
}

// Searches the listed moves of a ply valued by gains in order, raising
// `best` (and `bestbit`); the first at or above beta ends it. After the
// first move each is only asked whether it is better; with gainBound the
// search stops once no gain left can beat the best.
void FastSearch::searchGains(int k, int alpha, int beta, int count, bool gainBound, bool share,
                             int& best, int& bestbit) {
    const Move* list = moves[k];
    for (int i = 0; i < count; ++i) {
        const Move& mv = list[i];
        const bool probe = i > 0 || bestbit != 64;
        // Once one move is known not to settle the ply, the rest can be
        // shared.
        if (share && probe && count - i >= 2 &&
            splitMoves(k, alpha, beta, true, &mv, count - i, best, bestbit))
            break;
        if (gainBound && mv.value <= std::max(alpha, best)) {
            best = std::max(best, mv.value);
            break;
        }
        const int t = gainMoveValue(k, mv, alpha, beta, best, probe);
        if (t > best) {
            best = t;
            bestbit = lowestBit(mv.bit);
            if (best >= beta) break;
        }
    }
}

// The value at ply k, valued by gains, of the listed move `mv`, in the
// window (alpha, beta) above the best so far; with `probe`, first asking
// only whether it beats that best.
int FastSearch::gainMoveValue(int k, const Move& mv, int alpha, int beta, int best, bool probe) {
    U64& own = side(k);
    U64& opp = other(k);
    const int a = std::max(alpha, best);
    toggle(own, opp, mv.flips, mv.bit);
    int r;
    if (probe && beta - a > 1) {
        r = gainChild(k + 1, mv.value - a - 1, mv.value - a);
        if (r < mv.value - a) r = gainChild(k + 1, mv.value - beta, mv.value - a);
    } else {
        r = gainChild(k + 1, mv.value - beta, mv.value - a);
    }
    toggle(own, opp, mv.flips, mv.bit);
    return mv.value - r;
}

// A move of a ply shared with the other thread, after the ply's first.
int FastSearch::sharedMoveValue(bool gains, int k, const Move& mv, int alpha, int beta, int best) {
    return gains ? gainMoveValue(k, mv, alpha, beta, best, true)
                 : moveValue(k, mv, alpha, beta, best, true);
}

// The same with only a few cells left: each is tried in turn, no table, no
// ordering, no move generation.
int FastSearch::fewEmpties(int k, int alpha, int beta, U64 open) {
    U64& own = side(k);
    U64& opp = other(k);
    // Every cell's flips first: found side by side, they come sooner than
    // one after the other with the search in between.
    U64 flipped[kFewEmpties];
    int n = 0;
    for (U64 l = open; l; l &= l - 1) flipped[n++] = bits::flipsAt(own, opp, lowestBit(l));
    int best = kUnset;
    n = 0;
    for (U64 l = open; l; l &= l - 1) {
        const U64 m = l & -l;
        const U64 f = flipped[n++];
        if (!f) continue;
        const int g = popcount(f) + 1;
        int t = g;
        if (!rule[k].last) {
            const int a = std::max(alpha, best);
            toggle(own, opp, f, m);
            t -= gainChild(k + 1, g - beta, g - a);
            toggle(own, opp, f, m);
        }
        if (t > best) {
            best = t;
            if (best >= beta) return best;
        }
    }
    if (best == kUnset) return -gainChild(k + 1, -beta, -alpha); // a pass; k < 16 here
    return best;
}

// Of the cells of `cells`, all in the candidate list, the one furthest down
// the list.
int FastSearch::lastInList(U64 cells) const {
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
int FastSearch::lastOfList(int k, U64 legal) const {
    return rule[k].walksCandidates ? lastInList(legal) : 64;
}

// A last ply valued by the evaluation in potential-mobility mode, which has
// legal moves. A move's value is its weight less the opponent's prospects
// after it; the opponent's part can only grow by the move's discs, so the
// prospects before the move, less what its own cell gave them, bound the
// value from above. A move whose bound cannot beat what the ply already
// needs is neither made nor scored. The move last in the candidate list
// is always scored, into `lastvalue`: exactly -200 there means a pass.
int FastSearch::lastEvaluated(int k, int alpha, int beta, U64 legal, int& lastvalue) {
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

// Ply 2 entry by entry, as the one-level-bound search runs it, so that its
// raises (and the reply they note) and its cut come out the same.
int FastSearch::ply2(int parentValue, int parentBest, GameState& s) {
    deepest = std::max(deepest, 2);
    // Step 1: the replies in the probe's order; the whole candidate list
    // when the player has none.
    int count = orderTwoPly(p, h, ply2list);
    const bool full = count == 0;
    if (full) count = candcount;
    // Step 2: a first walk asks only which reply cuts; where that settles
    // the ply it is done. Step 3: otherwise a second walk values every reply
    // exactly. The ply is cut at the first reply whose value reaches `need`, and that
    // reply is the last to raise the best: the replies before it stay below
    // `need`. Which reply cuts therefore follows from one cheap test per
    // reply; only a ply that is not cut needs every reply's exact value.
    // A cut reply valued -200 is followed by the pass, which needs them too.
    const int need = parentValue - parentBest;
    for (bool exact = parentBest == -2000 || need <= kUnset;; exact = true) {
        int plyvalue = kUnset;
        int best = kUnset;
        bool settled = false;
        auto consider = [&](int value, int notex, int notey) {
            int lo = value - need;
            int r;
            if (exact) {
                const int hi = value - best;
                // A cut by a reply worth -200 is followed by the pass, which
                // is weighed against this reply's exact value.
                lo = value == kUnset ? kFloor : std::min(lo, hi - 1);
                // Most replies after the first do not raise the best; asking
                // only that is much cheaper than their value.
                r = best > kUnset && hi - 1 > lo ? childValue(3, hi - 1, hi) : lo;
                if (r < hi) r = childValue(3, lo, hi);
            } else {
                r = childValue(3, lo, lo + 1);
                if (r > lo) return false;
                settled = value != kUnset || notey == -1;
                if (!settled) return true;
            }
            if (value - r > best) {
                best = value - r;
                s.notedx = notex;
                s.notedy = notey;
            }
            return parentValue - best <= parentBest;
        };
        // Each walk: every entry, the reply where it is legal, then the
        // pass test, which a cut or the end of a full list brings on.
        for (int index = 1; index <= count; ++index) {
            const int b = full ? candbits[index] : ply2list[index - 1].bit;
            const U64 m = U64{1} << b;
            const U64 f = (h | p) & m ? 0 : bits::flips(p, h, m);
            if (f) {
                plyvalue = ownValue(2, b, f);
                toggle(p, h, f, m);
                ++nodes;
                const bool cut = consider(plyvalue, b % 8 + 1, b / 8 + 1);
                toggle(p, h, f, m);
                if (cut && !exact && !settled) break;
                if (cut) index = candcount;
            }
            if (index == candcount && plyvalue == kUnset) {
                plyvalue = rule[2].passvalue;
                ++nodes;
                // A pass is noted as column 1, row -1.
                if (consider(plyvalue, 1, -1)) index = candcount;
            }
            if (!exact && index == candcount) break;
        }
        if (exact || settled) return best;
    }
}

std::int32_t FastSearch::searchroot(GameState& s, Progress* progress) {
    nodes = 0;
    deepest = 1;
    shared = 0;
    prepare(s);
    // A turn too small to share any ply does not wake the other thread
    // (ply 3 sees two cells fewer than the root).
    const bool mayShare = shareUpTo >= 3 || popcount(cand & ~(h | p)) - 2 >= shareGainsFrom;
    mate = mayShare ? mateFor(s) : nullptr;
    int count = orderTwoPly(h, p, rootlist);
    const bool full = count == 0;
    if (full) count = candcount;
    int best = -2000;
    s.movecell = 0;
    for (int index = 1; index <= count; ++index) {
        s.progress += 5;
        if (progress) progress->show(s.progress);
        const int b = full ? candbits[index] : rootlist[index - 1].bit;
        const U64 m = U64{1} << b;
        if ((h | p) & m) continue;
        const U64 f = bits::flips(h, p, m);
        if (!f) continue;
        const int value = ownValue(1, b, f);
        toggle(h, p, f, m);
        ++nodes;
        int reply = ply2(value, best, s);
        toggle(h, p, f, m);
        if (reply == kUnset) reply = 0;
        if (value - reply > best) {
            best = value - reply;
            s.movecell = bits::cellOf(b);
            s.hintx = s.notedx;
            s.hinty = s.notedy;
        }
    }
    if (mate) {
        nodes = nodes + mate->nodes;
        deepest = std::max(deepest, mate->deepest);
        shared += mate->shared;
    }
    if (s.movecell != 0) {
        // The flipped cells in the order the move scan lists them.
        s.scancell = s.movecell;
        hscan(s);
        s.chosencount = s.flipnext - 1;
        for (int i = 1; i <= s.chosencount; ++i) s.chosenflips[i] = s.fliplist[i];
    }
    return best;
}

} // namespace quorb
