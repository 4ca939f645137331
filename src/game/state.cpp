#include "game/state.h"

#include "game/weights.h"

namespace quorb {

GameState::GameState() {
    // A record entry that was never written must still read as a board with
    // its frame: restoring it gives an empty position that every walk can
    // handle, not a board without a border.
    for (auto& b : histboard) {
        for (int i = 0; i < 10; ++i) {
            b[cellIndex(0, i)] = kBorder;
            b[cellIndex(i, 9)] = kBorder;
            b[cellIndex(i, 0)] = kBorder;
            b[cellIndex(9, i)] = kBorder;
        }
    }
}

void clearboard(GameState& s) {
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) s.board[cellIndex(x, y)] = kEmpty;
    }
    setweights(s, WeightStage::none);
    for (int i = 0; i <= 9; ++i) {
        s.board[cellIndex(0, i)] = kBorder;
        s.board[cellIndex(i, 9)] = kBorder;
        s.board[cellIndex(i, 0)] = kBorder;
        s.board[cellIndex(9, i)] = kBorder;
    }
}

void initdiscs(GameState& s, bool inverted) {
    const int diag = inverted ? kPlayer : kComputer;
    const int anti = inverted ? kComputer : kPlayer;
    s.board[cellIndex(4, 4)] = diag;
    s.board[cellIndex(5, 5)] = diag;
    s.board[cellIndex(5, 4)] = anti;
    s.board[cellIndex(4, 5)] = anti;
}

void setboard(GameState& s, const BoardRows& rows) {
    fillboard(s, [&](int x, int y) { return rows[y - 1][x - 1] - '0'; });
}

void resetstate(GameState& s, bool inverted) {
    s.hcolor = 1;
    s.pcolor = 2;
    s.hdiscs = 2;
    s.pdiscs = 2;
    s.histlen = 0;
    s.hpass = 0;
    s.ppass = 0;
    s.movenum = 0;
    clearboard(s);
    initweights(s);
    initdiscs(s, inverted);
}

} // namespace quorb
