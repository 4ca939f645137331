/*
 * Finds the computer's move by playing lines out on the live board, the computer at odd plies and
 * the player at even ones. searchroot handles ply 1 and calls searchply, which hands each deeper
 * ply to searchside for the side to move. A move is worth its own value less the best value of the
 * ply below. Results pass between plies through plyvalue and plybest, so plybest[k + 1] must be
 * read before another call at that ply.
 */
#include "reference/refsearch.h"

#include "reference/mobility.h"
#include "reference/moves.h"

namespace quorb {

namespace {

constexpr std::int32_t kUnset = -200;
constexpr std::int32_t kRootStart = -2000;

// Prospects of the opponent of `side` after side's move.
template <int side> std::int32_t opponentprospects(GameState& s) {
    if constexpr (side == kComputer)
        pmobility(s);
    else
        hmobility(s);
    return s.mobscore;
}

} // namespace

bool RefSearch::lastply(int k) const {
    // Deeper plies read the schedule four entries back: ply 5 is last while movenum is at most
    // schedule[1], ply 6 while it is at most schedule[2].
    if (k <= 4) return false;
    if (k >= kMaxPly) return true;
    return st->movenum <= st->schedule[k - 4];
}

bool RefSearch::evaluated(int k) const {
    // The same test that makes the next ply last: ply 4 reads schedule[1], just as lastply(5)
    // does.
    if (k >= 4 && k <= 9) return st->movenum <= st->schedule[k - 3];
    if (k == 10 || k == 11) return st->movenum <= st->schedule[9];
    return false;
}

std::int32_t RefSearch::ownvalue(int k, int cell, int gain) const {
    // The callers pass s.flipnext as gain, one more than the discs turned, so the placed disc
    // counts too: 3 flips give a gain of 4.
    if (k >= 10) return gain;
    // Late in the game the weights give way to disc gains.
    std::int32_t a = st->movenum > st->schedule[9] ? gain : st->weights[cell];
    if (k <= 4 && st->movenum < 20) a -= gain;
    return a;
}

std::int32_t RefSearch::passvalue(int k) const {
    // Having to pass on its second move costs the computer dearly early on.
    if (k == 3 && st->movenum < 30) return -150;
    return 0;
}

template <int side> void RefSearch::copymove(int k, int cell) {
    Ply& p = plies[k];
    p.cell = cell;
    p.n = st->flipnext - 1;
    // Copied into the ply's own record because deeper scans overwrite s.fliplist before the caller
    // takes this move back.
    for (int i = 1; i <= p.n; ++i) p.flips[i] = st->fliplist[i];
    makemove<side>(*st, cell, p.flips.data(), p.n);
    ++nodes;
}

void RefSearch::searchply(int k, std::int32_t parentvalue, std::int32_t parentbest) {
    if (k % 2 == 1)
        searchside<kComputer>(k, parentvalue, parentbest);
    else
        searchside<kPlayer>(k, parentvalue, parentbest);
}

template <int side>
void RefSearch::searchside(int k, std::int32_t parentvalue, std::int32_t parentbest) {
    GameState& s = *st;
    // Once abandoned, no call goes deeper, but the loops already running still take back their
    // moves, so the board ends up restored.
    if (nodes > nodelimit) abandoned = true;
    if (abandoned) return;
    const std::int32_t P = parentvalue;
    const std::int32_t Q = parentbest;
    plyvalue[k] = kUnset;
    plybest[k] = kUnset;

    Ply& p = plies[k];
    const std::int32_t* cells = s.candlist.data();
    int count = s.candcount;
    if (k <= 6) {
        orderply(s, k, p.list);
        if (!p.list.full) {
            cells = p.list.cell.data();
            count = p.list.count;
        }
    }
    const bool last = lastply(k);

    for (int index = 1; index <= count; ++index) {
        const int c = cells[index];
        if (s.board[c] > 0 || !scanmove<side>(s, c)) {
            // occupied or illegal: straight to the pass test
        } else if (k >= 12 && last) {
            // Counted, not played: the gain is the whole value here.
            plyvalue[k] = s.flipnext;
            ++nodes;
            if (plyvalue[k] > plybest[k]) plybest[k] = plyvalue[k];
        } else {
            plyvalue[k] = ownvalue(k, c, s.flipnext);
            copymove<side>(k, c);
            if (evaluated(k)) {
                plyvalue[k] = s.weights[c] - opponentprospects<side>(s);
                if (k <= 9 && s.movenum < 20) plyvalue[k] -= p.n;
            }
            if (last) {
                if (plyvalue[k] > plybest[k]) plybest[k] = plyvalue[k];
                unmakemove<side>(s, c, p.flips.data(), p.n);
                // The parent's move would be worth less than its best, so the other replies cannot
                // matter: with P = 5 and Q = 2, a value of 4 leaves it 1. Setting index to
                // candcount ends the loop over an ordered list too, since that list is never
                // longer than candlist.
                if (P - plyvalue[k] < Q) index = s.candcount;
            } else {
                searchply(k + 1, plyvalue[k], plybest[k]);
                unmakemove<side>(s, c, p.flips.data(), p.n);
                if (plybest[k + 1] == kUnset) plybest[k + 1] = 0;
                if (plyvalue[k] - plybest[k + 1] > plybest[k]) {
                    plybest[k] = plyvalue[k] - plybest[k + 1];
                    // Noted as two digits, cell 34 as 3 and 4; searchroot copies them to the hint
                    // if its current move becomes the best.
                    if (k == 2) {
                        s.notedx = c / 10;
                        s.notedy = c % 10;
                    }
                }
                // Here a tie cuts as well: with P = 5 and Q = 2, a best of 3 leaves the parent 2,
                // which would not replace its best.
                if (P - plybest[k] <= Q) index = s.candcount;
            }
        }

        // The pass: only after the last candidate, and only if no move was valued.
        if (k < kMaxPly && index == s.candcount && plyvalue[k] == kUnset) {
            // A pass puts nothing on the board, so there is nothing to take back. It goes deeper
            // even at a last ply; if neither side can move, passes follow one another down to ply
            // 16, which takes none.
            plyvalue[k] = passvalue(k);
            ++nodes;
            searchply(k + 1, plyvalue[k], plybest[k]);
            if (plybest[k + 1] == kUnset) plybest[k + 1] = 0;
            if (plyvalue[k] - plybest[k + 1] > plybest[k]) {
                plybest[k] = plyvalue[k] - plybest[k + 1];
                if (k == 2) {
                    s.notedx = 1;
                    s.notedy = -1;
                }
            }
            if (P - plybest[k] <= Q) index = s.candcount;
        }
    }
}

std::int32_t RefSearch::searchroot(GameState& s, Progress* progress) {
    st = &s;
    nodes = 0;
    abandoned = false;
    plybest[1] = kRootStart;
    s.movecell = 0;

    Ply& root = plies[1];
    orderply(s, 1, root.list);
    const std::int32_t* cells = root.list.full ? s.candlist.data() : root.list.cell.data();
    const int count = root.list.full ? s.candcount : root.list.count;

    for (int index = 1; index <= count; ++index) {
        s.progress += 5;
        if (progress != nullptr) progress->show(s.progress);
        const int c = cells[index];
        if (s.board[c] > 0 || !scanmove<kComputer>(s, c)) continue;
        plyvalue[1] = ownvalue(1, c, s.flipnext);
        copymove<kComputer>(1, c);
        searchply(2, plyvalue[1], plybest[1]);
        unmakemove<kComputer>(s, c, root.flips.data(), root.n);
        if (plybest[2] == kUnset) plybest[2] = 0;
        // Only a strictly better value replaces the choice, so among equals the move orderply put
        // first stays.
        if (plyvalue[1] - plybest[2] > plybest[1]) {
            plybest[1] = plyvalue[1] - plybest[2];
            s.movecell = c;
            s.chosencount = root.n;
            for (int i = 1; i <= root.n; ++i) s.chosenflips[i] = root.flips[i];
            s.hintx = s.notedx;
            s.hinty = s.notedy;
        }
    }
    return plybest[1];
}

} // namespace quorb
