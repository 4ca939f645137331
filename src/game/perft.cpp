/*
 * Counts positions by playing each legal move on the one shared board, recursing for the other
 * side and taking the move back. Only the board is restored: the scan fields keep the values of
 * the last scan, and the disc counts are never touched.
 */
#include "game/perft.h"

#include "game/rules.h"

namespace quorb {

namespace {

bool scanFor(GameState& s, int side) {
    if (side == kPlayer)
        pscan(s);
    else
        hscan(s);
    return s.blocked != 8;
}

bool hasMove(GameState& s, int side) {
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            s.scancell = cellIndex(x, y);
            if (s.board[s.scancell] == kEmpty && scanFor(s, side)) return true;
        }
    }
    return false;
}

std::uint64_t walk(GameState& s, int side, int depth) {
    if (depth == 0) return 1;
    const int other = kComputer + kPlayer - side;
    std::uint64_t leaves = 0;
    bool moved = false;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int c = cellIndex(x, y);
            s.scancell = c;
            if (s.board[c] != kEmpty || !scanFor(s, side)) continue;
            moved = true;
            int flips[20];
            const int n = s.flipnext - 1;
            // The recursion scans again and overwrites fliplist, so the undo needs its own copy.
            for (int i = 0; i < n; ++i) flips[i] = s.fliplist[i + 1];
            s.board[c] = side;
            for (int i = 0; i < n; ++i) s.board[flips[i]] = side;
            leaves += walk(s, other, depth - 1);
            // Every flipped disc belonged to the opponent before the move.
            for (int i = 0; i < n; ++i) s.board[flips[i]] = other;
            s.board[c] = kEmpty;
        }
    }
    // hasMove keeps two passes from following each other; when neither side can move, leaves stays
    // 0.
    if (!moved && hasMove(s, other)) leaves = walk(s, other, depth - 1);
    return leaves;
}

} // namespace

std::uint64_t perft(GameState& s, int depth) {
    return walk(s, kPlayer, depth);
}

} // namespace quorb
