// Move rules on the bordered board: the two move scans, the player's pass
// test and the map of the player's legal moves.
#pragma once

#include "game/state.h"

namespace quorb {

// The eight directions in scan order: down, down-right, down-left, left,
// right, up-right, up, up-left.
inline constexpr int kDirections[8] = {1, 11, -9, -10, 10, 9, -1, -11};

// Tests a move at s.scancell for the side `own` against `opp` and fills
// fliplist, flipnext and blocked. Grouped by direction, nearest disc first.
template <int own, int opp> inline void scan(GameState& s) {
    const int cell = s.scancell;
    const auto& b = s.board;
    int next = 1;
    int blocked = 0;
    for (int d : kDirections) {
        const int mark = next;
        int k = cell + d;
        if (b[k] != opp) {
            ++blocked;
            continue;
        }
        for (;;) {
            s.fliplist[next++] = k;
            k += d;
            if (b[k] == own) break;
            if (b[k] != opp) {
                next = mark;
                ++blocked;
                break;
            }
        }
    }
    s.flipnext = next;
    s.blocked = blocked;
}

// The computer's move scan.
inline void hscan(GameState& s) {
    scan<kComputer, kPlayer>(s);
}
// The player's move scan.
inline void pscan(GameState& s) {
    scan<kPlayer, kComputer>(s);
}

// The board is full or a side has no disc left: nobody can move again,
// whoever is to move.
constexpr bool gameended(const GameState& s) {
    return s.hdiscs + s.pdiscs == 64 || s.hdiscs == 0 || s.pdiscs == 0;
}

// Whether `side` may move on playing cell `cell`; reads the board only.
bool legalat(const GameState& s, int side, int cell);
// Whether `side` has a legal move; reads the board only, writes nothing.
bool canmove(const GameState& s, int side);

// Nobody can move again in the shown position: the board is full, a side
// has no disc left, or neither side has a legal move.
bool gameover(const GameState& s);

// Whose turn the shown position is, as the game plays it: the player's at
// the opening, where the record says so, or where the player must press
// PASS; otherwise the computer's. Copies nothing and writes nothing.
int sidetomove(const GameState& s);

// ppass := 1 when the player has no legal move, else 0. Visits all 64 cells.
void checkppass(GameState& s);

// First half of drawlegal: legalmap[x][y] := 1 where the player may move.
void rebuildlegalmap(GameState& s);

// The cells where `side` may move, in scan order, into cells[0..]; returns
// how many (at most 64). Leaves the scan fields of the last cell tried.
int legalcells(GameState& s, int side, std::int32_t* cells);

// Places `side` on the cell just scanned for it (a legal move): the disc,
// the flipped discs from `fliplist`, and both disc counts.
inline void placescanned(GameState& s, int side) {
    const int n = s.flipnext - 1;
    for (int i = 1; i <= n; ++i) s.board[s.fliplist[i]] = side;
    s.board[s.scancell] = side;
    (side == kPlayer ? s.pdiscs : s.hdiscs) += n + 1;
    (side == kPlayer ? s.hdiscs : s.pdiscs) -= n;
}

// Plays `side` on `cell` (a legal move) and counts one more move; for
// building positions outside the game's own flow.
inline void playcell(GameState& s, int side, int cell) {
    s.scancell = cell;
    side == kPlayer ? pscan(s) : hscan(s);
    placescanned(s, side);
    s.movenum += 1;
}

} // namespace quorb
