/*
 * Answers who may move where, in two ways. legalat and the functions built on it walk the const
 * board and leave the state alone, while legalcells, checkppass and rebuildlegalmap run the move
 * scans and overwrite scancell and the flip fields, so they must not come between a scan and its
 * placescanned.
 */
#include "game/rules.h"

namespace quorb {

void checkppass(GameState& s) {
    // Every cell is visited, not just up to the first legal move.
    std::int32_t cells[64];
    s.ppass = legalcells(s, kPlayer, cells) == 0 ? 1 : 0;
}

void rebuildlegalmap(GameState& s) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) s.legalmap[x][y] = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            s.scancell = cellIndex(x, y);
            if (s.board[s.scancell] != kEmpty) {
                s.legalmap[x][y] = 0;
            } else {
                pscan(s);
                // Each direction without flips adds one to `blocked`, so 8 means the move turns
                // nothing.
                s.legalmap[x][y] = s.blocked != 8 ? 1 : 0;
            }
        }
    }
}

bool legalat(const GameState& s, int side, int cell) {
    const int opp = kComputer + kPlayer - side;
    const auto& b = s.board;
    if (b[cell] != kEmpty) return false;
    for (int d : kDirections) {
        // For dark on d3 (43) in the opening, direction 1 meets light on 44, then dark on 45:
        // legal. The border ends a run that finds no own disc.
        int k = cell + d;
        if (b[k] != opp) continue;
        while (b[k] == opp) k += d;
        if (b[k] == side) return true;
    }
    return false;
}

bool canmove(const GameState& s, int side) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (legalat(s, side, cellIndex(x, y))) return true;
    return false;
}

bool gameover(const GameState& s) {
    return gameended(s) || (!canmove(s, kPlayer) && !canmove(s, kComputer));
}

int sidetomove(const GameState& s) {
    // The range test must precede the ptomove lookup.
    if (s.movenum <= 0 || !inRecord(s.movenum) || s.ptomove[s.movenum] == 1) return kPlayer;
    return canmove(s, kPlayer) ? kComputer : kPlayer;
}

int legalcells(GameState& s, int side, std::int32_t* cells) {
    int count = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            s.scancell = cellIndex(x, y);
            if (s.board[s.scancell] != kEmpty) continue;
            side == kPlayer ? pscan(s) : hscan(s);
            if (s.blocked != 8) cells[count++] = s.scancell;
        }
    }
    return count;
}

} // namespace quorb
