// Plies valued by disc gains alone: negamax with bounds from the discs.
#include "engine/search.h"

#include <algorithm>

namespace quorb::inline QUORB_ISA {

using bits::lowestBit;
using bits::popcount;
using bits::toggle;
using U64 = bits::U64;

namespace {

// Below this many empty cells the position table costs more than it saves.
constexpr int kTableEmpties = 5;
// Up to this many empty cells, plies try every cell instead of finding moves.
constexpr int kFewEmpties = 4;
// Below this many, ordering the moves costs more than it saves.
constexpr int kOrderEmpties = 5;
// Discs that can never flip tighten the bounds of plies valued by gains with
// this many empty cells, where a bound lies this close to the window. With
// more cells few discs are stable, and a bound that settles a ply there
// gives the plies above less to go on than searching it does.
constexpr int kStableEmpties = 3;
constexpr int kStableMaxEmpties = 12;
constexpr int kStableReach = 20;

} // namespace

// A ply below which every move is worth its gain and every pass 0. Values
// stay far from -200 here, so this is a plain negamax; only ply 16 without
// a move keeps its best at -200, which counts as 0 for ply 15.
int Search::gainChild(int k, int lo, int hi) {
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
int Search::gainValue(int k, int alpha, int beta) {
    if (split) cancelled();
    ++nodes;
    deepest = std::max(deepest, k);
    const U64 open = cand & ~(side(k) | other(k));
    // Step 1: with no cell left both sides pass down to ply 16: worth 0.
    // With one left the value follows at once from who can take it.
    if (!open) return 0;
    if (!(open & (open - 1))) return oneCell(k, open);
    // Step 2: bounds from the discs.
    int bound = 0;
    if (boundedByDiscs(k, alpha, beta, open, bound)) return bound;
    // Step 3: with few cells left, each is tried in turn.
    const int empties = popcount(open);
    if (empties <= kFewEmpties) return fewEmpties(k, alpha, beta, open);
    // Step 4: the moves.
    return searchGainPly(k, alpha, beta, empties);
}

// Bounds from the discs. Along any line the own side gains, in all, the
// opponent's discs now plus its own moves less the opponent's discs at the
// end; from the other side, it loses at most its own discs plus the
// opponent's moves. The moves are bounded by the plies left down to ply 16.
// True, the bound in `bound`, where one settles ply k in (alpha, beta).
bool Search::boundedByDiscs(int k, int alpha, int beta, U64 open, int& bound) {
    const U64 own = side(k);
    const U64 opp = other(k);
    const int empties = popcount(open);
    const int plies = 17 - k;
    int upper = popcount(opp) + std::min((plies + 1) / 2, empties);
    bound = upper;
    if (upper <= alpha) return true;
    int lower = -popcount(own) - std::min(plies / 2, empties);
    bound = lower;
    if (lower >= beta) return true;
    // Discs that can never flip stay where they are to the end: they come
    // off the bounds. Worth finding only where the window is near a bound.
    if (empties >= kStableEmpties && empties <= kStableMaxEmpties) {
        const U64 occupied = own | opp;
        if (upper - alpha <= kStableReach) {
            upper -= popcount(bits::stableDiscs(opp, occupied));
            bound = upper;
            if (upper <= alpha) return true;
        }
        if (beta - lower <= kStableReach) {
            lower += popcount(bits::stableDiscs(own, occupied));
            bound = lower;
            if (lower >= beta) return true;
        }
    }
    return false;
}

// The moves of ply k, valued by gains, with `empties` cells left (more than
// kFewEmpties): the table's bound or move, the killer, the rest ordered;
// what was found goes back to the table.
int Search::searchGainPly(int k, int alpha, int beta, int empties) {
    // Step 1: the legal moves; without one, the pass. The table entry is far
    // away in memory; ask for it before the moves.
    const bool useTable = empties >= kTableEmpties && k < 15;
    PositionTable::Entry* const two = useTable ? places(k) : nullptr;
    if (useTable) __builtin_prefetch(two);
    const U64 legal = bits::moves(side(k), other(k)) & cand;
    if (!legal) return -gainChild(k + 1, -beta, -alpha); // a pass; k < 16 here

    // Step 2: a last ply is worth its best gain.
    if (rule[k].last) return bestGain(k, legal, beta);

    // Step 3: what the table knows: a bound that settles the ply, or the
    // move that was best here before.
    int hintbit = 64;
    int known = 0;
    if (useTable && table.settles(two, h, p, k, alpha, beta, known, hintbit)) return known;

    // Step 4: above ply 16 a move is worth at most its gain (ply 16 counts 0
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

    // Step 5: the other moves, ordered, then searched in that order.
    // With two plies or fewer below, ordering costs more than it saves.
    const bool ordered = empties >= kOrderEmpties && k < 14;
    // Whether the plies left can fill the board: the search then plays the
    // game out, and replies right beside the move count extra against it.
    const bool toTheEnd = empties <= 17 - k;
    const int count = listGains(k, others, hintbit, ordered, toTheEnd, gainBound);
    const bool share = partner && empties >= shareGainsFrom;
    searchGains(k, alpha, beta, count, gainBound, share, best, bestbit);

    // Step 6: what was found, for siblings and for later visits.
    if (gainBound && best >= beta) killer[k] = bestbit;
    if (useTable) table.remember(two, h, p, k, empties, alpha, beta, best, bestbit);
    return best;
}

// The value at ply k of the legal move at `bit`, valued by gains: its gain
// less what the next ply makes of it, searched in the window (alpha, beta).
int Search::gainMove(int k, int alpha, int beta, int bit) {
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
int Search::oneCell(int k, U64 cell) {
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
int Search::bestGain(int k, U64 legal, int beta) {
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
// table's move first, or, where `ordered` asks, the moves that leave the
// opponent few replies first. Returns the count.
int Search::listGains(int k, U64 others, int hintbit, bool ordered, bool toTheEnd, bool gainBound) {
    const U64 own = side(k);
    const U64 opp = other(k);
    Move* list = moves[k];
    int count = 0;
    for (U64 l = others; l; l &= l - 1) {
        const U64 m = l & -l;
        const int b = lowestBit(m);
        const U64 f = bits::flipsAt(own, opp, b);
        const int key = b == hintbit ? kCeiling
                        : ordered    ? order::gainKey(own, opp, f, b, cand, toTheEnd)
                                     : 0;
        list[count++] = {m, f, popcount(f) + 1, key};
    }
    if (gainBound)
        order::sortDescending(list, count, [](const Move& mv) { return mv.value; });
    else if (ordered || hintbit != 64)
        order::sortDescending(list, count, [](const Move& mv) { return mv.key; });
    return count;
}

// Searches the listed moves of a ply valued by gains in order, raising
// `best` (and `bestbit`); the first at or above beta ends it. After the
// first move each is only asked whether it is better; with gainBound the
// search stops once no gain left can beat the best.
void Search::searchGains(int k, int alpha, int beta, int count, bool gainBound, bool share,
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
int Search::gainMoveValue(int k, const Move& mv, int alpha, int beta, int best, bool probe) {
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

// The same with only a few cells left: each is tried in turn, no table, no
// ordering, no move generation.
int Search::fewEmpties(int k, int alpha, int beta, U64 open) {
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

int Search::splitGainValue(int k, const Move& mv, int alpha, int beta, int best) {
    return gainMoveValue(k, mv, alpha, beta, best, true);
}

} // namespace quorb::inline QUORB_ISA
