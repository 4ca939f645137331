/*
 * Tries the empty cells column by column with the move scans to find where a side may move. The
 * scans share the fields of GameState, so a cell must be scanned again before placescanned is used
 * on it.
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
                // blocked counts the directions that flip nothing, so any value below 8 means a
                // legal move.
                s.legalmap[x][y] = s.blocked != 8 ? 1 : 0;
            }
        }
    }
}

int legalcells(GameState& s, int side, std::int32_t* cells) {
    int count = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            s.scancell = cellIndex(x, y);
            if (s.board[s.scancell] != kEmpty) continue;
            side == kPlayer ? pscan(s) : hscan(s);
            // Entries from count onwards are left unwritten.
            if (s.blocked != 8) cells[count++] = s.scancell;
        }
    }
    return count;
}

} // namespace quorb
