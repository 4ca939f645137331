// Plies 1 and 2, entry by entry, as the one-level-bound search runs them.
#include "engine/search.h"

#include <algorithm>

#include "game/rules.h"

namespace quorb::inline QUORB_ISA {

using bits::lowestBit;
using bits::popcount;
using bits::toggle;
using order::sortDescending;

// The two-ply probe that orders plies 1 and 2: each legal move keyed by its
// value less the opponent's best answer, with the probe's own early stop.
int Search::orderTwoPly(U64& own, U64& opp, Entry* list) {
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

// Ply 2 entry by entry, as the one-level-bound search runs it, so that its
// raises (and the reply they note) and its cut come out the same.
int Search::ply2(int parentValue, int parentBest, GameState& s) {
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
    int best = kUnset;
    for (bool exact = parentBest == -2000 || need <= kUnset;; exact = true)
        if (walkPly2(exact, full, count, parentValue, parentBest, s, best)) return best;
}

// One walk of ply 2 over `count` probe entries (or, `full`, the whole
// candidate list), exact or asking only which reply cuts. True when the
// walk settles the ply, its value then in `best`.
bool Search::walkPly2(bool exact, bool full, int count, int parentValue, int parentBest,
                      GameState& s, int& best) {
    const int need = parentValue - parentBest;
    int plyvalue = kUnset;
    best = kUnset;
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
    // Every entry, the reply where it is legal, then the pass test, which a
    // cut or the end of a full list brings on.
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
    return exact || settled;
}

std::int32_t Search::searchroot(GameState& s, Progress* progress) {
    nodes = 0;
    deepest = 1;
    shared = 0;
    again = 0;
    prepare(s);
    // A turn too small to share any ply does not wake the other thread
    // (ply 3 sees two cells fewer than the root).
    const bool mayShare = shareUpTo >= 3 || popcount(cand & ~(h | p)) - 2 >= shareGainsFrom;
    partner = mayShare ? partnerFor() : nullptr;
    partnerPrepared = false;
    turnState = &s;
    int count = orderTwoPly(h, p, rootlist);
    const bool full = count == 0;
    if (full) count = candcount;
    int best = -2000;
    s.movecell = 0;
    for (int index = 1; index <= count; ++index) {
        if (mayShare && !partner) makePartner();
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
    partnerDone();
    if (s.movecell != 0) {
        // The flipped cells in the order the move scan lists them.
        s.scancell = s.movecell;
        hscan(s);
        s.chosencount = s.flipnext - 1;
        for (int i = 1; i <= s.chosencount; ++i) s.chosenflips[i] = s.fliplist[i];
    }
    return best;
}

} // namespace quorb::inline QUORB_ISA
