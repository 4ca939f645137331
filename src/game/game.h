// The game model seen through the window: painting what the state asks for,
// the game record with its navigation, and the player's move.
#pragma once

#include "game/state.h"
#include "game/window.h"

namespace quorb {

// The board on the window's client area, in client pixels: cell (1, 1)
// starts at (kBoardLeft, kBoardTop) and each cell is kCellPitch further on.
// The cells' pictures are one pixel larger, so neighbours share their frame.
inline constexpr int kCellPitch = 48;
inline constexpr int kBoardLeft = 5;
inline constexpr int kBoardTop = 16;

// Client pixel of the top-left corner of cell (x, y).
constexpr int cellLeft(int x) {
    return kBoardLeft + kCellPitch * (x - 1);
}
constexpr int cellTop(int y) {
    return kBoardTop + kCellPitch * (y - 1);
}
// The column or row a client pixel lies in, counted as the cells go on past
// the board (0 and 9 are just outside it); wide, so no pixel overflows.
constexpr int cellColumn(long long x) {
    return static_cast<int>((x - kBoardLeft + kCellPitch) / kCellPitch);
}
constexpr int cellRow(long long y) {
    return static_cast<int>((y - kBoardTop + kCellPitch) / kCellPitch);
}

class Game {
  public:
    explicit Game(Window& window) : win(window) {}

    GameState st;
    Window& win;

    // Painting.
    void drawboard(); // all 64 cells, then both count labels
    void drawlegal(); // rebuild legalmap, then mark it while showlegal is 1
    void hinton();    // hint marker, when one is available and movenum >= 2
    void Bupdate() { drawboard(); }
    void showcounts(); // both count labels

    // Game record.
    void recordmove();
    void restore(int m);
    // Navigation commands; each does nothing when its condition fails.
    void takeback();
    void forward();
    void startpositionClick();
    void endpositionClick();

    // Applies (clickx, clicky) as the player's move; pmoved tells whether it did.
    void playermove();

    // Sets the hint availability together with its menu item and button.
    void sethint(bool available);

    // What the computer's turn shows; the engine goes through these and
    // never touches the window itself.
    void showprogress(int position);     // the progress bar
    void setcolorcommands(bool enabled); // "Invert discs" and "Switch colors"
    void showpass(bool shown);           // the PASS button
    void showresult();                   // both counts, then who won, from the counts

    // What the board marks on cell (x, y), for screen readers: one of the
    // player's legal moves while "Show moves" is on and the shown position is
    // the player's to play, and the hint marker until the board is repainted.
    bool legalshown(int x, int y) const;
    bool hintshown(int x, int y) const;

  private:
    // Cell the hint marker was last painted on; 0 once drawboard covers it.
    int hintcell = 0;
};

} // namespace quorb
