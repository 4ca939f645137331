#include "game/handover.h"

#include "game/weights.h"

namespace quorb {

// The four-cell swap of "Switch colors" and "Invert discs".
void swapcentre(GameState& s) {
    constexpr int kCentre[] = {cellIndex(4, 4), cellIndex(5, 5), cellIndex(5, 4), cellIndex(4, 5)};
    // In the opening this only trades owners; in a position built in setup
    // mode the four cells may gain discs, and the counts follow the board.
    for (int c : kCentre) {
        s.hdiscs -= s.board[c] == kComputer;
        s.pdiscs -= s.board[c] == kPlayer;
    }
    initdiscs(s, s.board[cellIndex(5, 5)] == kComputer);
    for (int c : kCentre) {
        s.hdiscs += s.board[c] == kComputer;
        s.pdiscs += s.board[c] == kPlayer;
    }
}

bool playerpasses(GameState& s) {
    if (s.ppass != 1) return false;
    lateweights(s);
    s.movecell = 0;
    return true;
}

bool switchcolors(Game& game) {
    GameState& s = game.st;
    if (s.movenum >= 1) return false;
    swapcentre(s);
    s.hcolor = 2;
    s.pcolor = 1;
    game.drawboard();
    return true;
}

} // namespace quorb
