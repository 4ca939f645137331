// The turn's facts and ply rules, fixed before the search starts.
#include "engine/search.h"

namespace quorb::inline QUORB_ISA {

namespace {

// Plies valued by gains are shared between threads from this many empty
// cells on; smaller ones take less time than handing them over.
constexpr int kShareEmpties = 9;
// Other plies are shared with at least this many plies below them; with
// fewer, a turn is over in a millisecond or two anyway.
constexpr int kShareDepth = 4;

} // namespace

void Search::prepare(const GameState& s) {
    // Entries of earlier turns belong to other move numbers, weights and
    // candidate lists; a new turn number retires them all at once.
    table.newTurn();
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
void Search::prepareRules(const GameState& s) {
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

} // namespace quorb::inline QUORB_ISA
