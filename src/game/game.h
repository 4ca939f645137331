// The game model seen through the window: painting what the state asks for,
// the game record with its navigation, and the player's move.
#pragma once

#include "game/state.h"
#include "game/window.h"

namespace quorb {

// Client pixel of the top-left corner of cell (x, y).
constexpr int cellLeft(int x) {
    return 48 * x - 43;
}
constexpr int cellTop(int y) {
    return 48 * y - 32;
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
};

} // namespace quorb
