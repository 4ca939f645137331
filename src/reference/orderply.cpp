/*
 * Rates each legal move of one side by playing it on the live board, measuring mobility and taking
 * it back, then sorts the moves by key. The first three plies also try the opponent's replies to
 * each move. Every scan overwrites the shared flip list and every mobility call overwrites
 * mobscore, so their results are used or copied before the next such call.
 */
#include "reference/orderply.h"

#include <utility>

#include "reference/mobility.h"
#include "reference/moves.h"

namespace quorb {

namespace {

// Prospects of a side: pmobility for the player, hmobility for the computer.
template <int side> int prospects(GameState& s) {
    if constexpr (side == kPlayer)
        pmobility(s);
    else
        hmobility(s);
    return s.mobscore;
}

void append(OrderedList& list, int cell, int key) {
    ++list.count;
    list.cell[list.count] = cell;
    list.key[list.count] = key;
}

// The move and its opponent's best answer. S moves, O answers.
template <int S> void twoplyprobe(GameState& s, OrderedList& list) {
    constexpr int O = otherside(S);
    const int mn = s.movenum;
    int probebest = -200;
    // Filled from index 1, so there is room for 19 discs, the most one move can turn: from cell
    // (4, 4), 5 each along the row, the column and one diagonal, and 4 on the other.
    std::int32_t flips[20];
    for (int i = 1; i <= s.candcount; ++i) {
        const int c = s.candlist[i];
        if (s.board[c] > 0 || !scanmove<S>(s, c)) continue;
        const int n = s.flipnext - 1;
        // The reply scans below overwrite s.fliplist, and taking c back at the end still needs its
        // discs.
        for (int f = 1; f <= n; ++f) flips[f] = s.fliplist[f];
        makemove<S>(s, c, flips, n);
        int a = s.weights[c] - prospects<O>(s);
        if (mn < 20) a -= n;
        int bestanswer = -200;
        for (int j = 1; j <= s.candcount; ++j) {
            const int d = s.candlist[j];
            if (s.board[d] > 0 || !scanmove<O>(s, d)) continue;
            const int m = s.flipnext - 1;
            makemove<O>(s, d, s.fliplist.data(), m);
            int r = s.weights[d] - prospects<S>(s);
            if (mn < 20) r -= m;
            // This move can no longer beat the best key: finish this answer, then stop.
            const bool last = a - r < probebest;
            if (r > bestanswer) bestanswer = r;
            unmakemove<O>(s, d, s.fliplist.data(), m);
            // With a = 10 and probebest = 6, a reply worth 5 holds the key to 5 at most. The move
            // is still listed, with a key that is only an upper bound.
            if (last) break;
        }
        unmakemove<S>(s, c, flips, n);
        // Without a legal reply the key is a alone.
        if (bestanswer == -200) bestanswer = 0;
        const int key = a - bestanswer;
        if (key > probebest) probebest = key;
        append(list, c, key);
    }
}

// The move alone: O's prospects after it against S's own.
template <int S> void oneplyprobe(GameState& s, OrderedList& list) {
    constexpr int O = otherside(S);
    for (int i = 1; i <= s.candcount; ++i) {
        const int c = s.candlist[i];
        if (s.board[c] > 0 || !scanmove<S>(s, c)) continue;
        const int n = s.flipnext - 1;
        makemove<S>(s, c, s.fliplist.data(), n);
        int key = s.weights[c] - prospects<O>(s);
        key += prospects<S>(s);
        if (s.movenum < 20) key -= n;
        unmakemove<S>(s, c, s.fliplist.data(), n);
        append(list, c, key);
    }
}

// Highest key first; equal keys keep their order.
void sortlist(OrderedList& list) {
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 1; i <= list.count - 1; ++i) {
            // The comparison must stay strict: exchanging equal keys would reorder them and the
            // passes would never end.
            if (list.key[i] < list.key[i + 1]) {
                std::swap(list.cell[i], list.cell[i + 1]);
                std::swap(list.key[i], list.key[i + 1]);
                exchanged = true;
            }
        }
    }
}

} // namespace

void orderply(GameState& s, int k, OrderedList& list) {
    list.count = 0;
    switch (k) {
    case 1:
    case 3:
        twoplyprobe<kComputer>(s, list);
        break;
    case 2:
        twoplyprobe<kPlayer>(s, list);
        break;
    case 5:
        oneplyprobe<kComputer>(s, list);
        break;
    default:
        oneplyprobe<kPlayer>(s, list);
        break; // plies 4 and 6
    }
    sortlist(list);
    list.full = list.count == 0;
}

} // namespace quorb
