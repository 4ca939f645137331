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

// One turn as a value, made where it happens: the player's move here in
// playermove, a pass in the controller, the computer's turn in the engine.
// Who moved, the disc placed with the discs it turned over, or a pass; and
// whether the game ended with it, and how.
struct Turn {
    int side = 0;      // kComputer or kPlayer; 0 for no turn
    int cell = 0;      // the disc placed, 10 * x + y; 0 for none
    int flipcount = 0; // flips[0..flipcount)
    // The discs turned over, in scan order (x outer, y inner); no move
    // turns more than 18.
    std::array<int, 20> flips{};
    bool ended = false;           // nobody can move after it
    Result result = Result::draw; // the result, when ended
    bool operator==(const Turn&) const = default;
    // The side could not move and passed the turn on.
    bool passed() const { return side != 0 && cell == 0 && !ended; }
};

// The turns that led to one position of the record: the disc placed to
// reach it, and what came after in the same position (a pass, the end).
struct PositionTurns {
    Turn placed;
    Turn after;
    // The turn a reader of the position hears about: the later of the two.
    const Turn& last() const { return after.side != 0 ? after : placed; }
};

// The move just scanned for `side` at scancell, as a turn.
Turn scannedturn(const GameState& s, int side);

// Who won, from the counts.
Result resultof(const GameState& s);
// The same with the sides named by their colours and the counts, the
// winner's first: "Black wins 36 to 28".
messages::Message colourresultof(const GameState& s);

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

    // Every turn as it is made: kept under the move number of the position
    // it leaves (a placement after its snapshot), so navigation and pastes
    // know what led to any position. `turnsmade` counts them.
    void noteturn(const Turn& t);
    // The same for a turn replayed from a text: recorded, but not news.
    void recordturn(const Turn& t);
    // A position reached without a turn (a new game, a setup or a board
    // text handed over): nothing led to it.
    void clearturns(int m);
    const PositionTurns& turnsat(int m) const;
    // What led to the shown position; empty outside the record.
    const PositionTurns& shownturns() const { return turnsat(st.movenum); }
    const Turn& latestturn() const { return latest; }
    int turnsmade() const { return made; }
    // Turn number k (1 for the first made), while it is among the last few;
    // null otherwise. One handler makes two at most.
    const Turn* turnmade(int k) const {
        return k >= 1 && k <= made && made - k < static_cast<int>(recent.size())
                   ? &recent[k % recent.size()]
                   : nullptr;
    }
    // How many of the turns made were the computer's, and its latest.
    int computerturns() const { return computermade; }
    const Turn& latestcomputerturn() const { return computerlatest; }

  private:
    std::array<PositionTurns, kRecordSize> turns{};
    Turn latest;
    Turn computerlatest;
    std::array<Turn, 4> recent{};
    int made = 0;
    int computermade = 0;
    // Cell the hint marker was last painted on; 0 once drawboard covers it.
    int hintcell = 0;
};

} // namespace quorb
