// The one game-state record and its reset operations.
//
// Cell coding: 0 empty, 1 the computer's disc, 2 the player's disc, 5 border.
// Cell (x, y), x the column 1..8 from the left and y the row 1..8 from the top,
// lives at index 10*x + y; the frame around the 8x8 area always holds 5, so
// every walk in any of the eight directions stops on it without a bounds test.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace quorb {

inline constexpr int kEmpty = 0;
inline constexpr int kComputer = 1;
inline constexpr int kPlayer = 2;
inline constexpr int kBorder = 5;

// Entries 0..61 of the game record: 60 discs plus one hand-over from setup
// mode, plus the opening position.
inline constexpr int kRecordSize = 62;
inline constexpr int kLastEntry = kRecordSize - 1;

constexpr int cellIndex(int x, int y) {
    return 10 * x + y;
}
constexpr bool isPlayingCell(int x, int y) {
    return x >= 1 && x <= 8 && y >= 1 && y <= 8;
}
constexpr bool inRecord(int m) {
    return m >= 0 && m <= kLastEntry;
}
// The highest movenum a computer's turn can start from with `empties` empty
// cells: every disc still to come needs its own record entry. The setup
// hand-over brings movenum down into this range; with fewer than three
// discs it can only start from 0.
constexpr int highestmovenum(int empties) {
    return std::max(0, kLastEntry - empties);
}

using Board = std::array<std::int32_t, 100>;

struct GameState {
    // Thresholds of the current level, used as schedule[1]..schedule[11].
    std::array<std::int32_t, 12> schedule{};
    // 1 when the computer (h) or the player (p) passed on its last turn.
    std::int32_t hpass = 0;
    std::int32_t ppass = 0;
    // Move number of the shown position: one more per disc placed; the
    // index into the game record.
    std::int32_t movenum = 0;
    // Disc counts of the computer and the player, kept up to date by every
    // change of the board.
    std::int32_t hdiscs = 0;
    std::int32_t pdiscs = 0;
    // Result of a move scan: 1 + the number of flips in fliplist (1: none).
    std::int32_t flipnext = 0;
    // Result of pmobility and hmobility: one side's prospects.
    std::int32_t mobscore = 0;
    // Input of a move scan: the cell tried.
    std::int32_t scancell = 0;
    // Result of a move scan: directions that flip nothing (8: illegal).
    std::int32_t blocked = 0;
    // The move just made: the player's cell in playermove, the computer's
    // choice after its search; 0 for none.
    std::int32_t movecell = 0;
    // Result of playermove: 1 when a disc was placed.
    std::int32_t pmoved = 0;
    // Picture of each side's discs: 1 light, 2 dark.
    std::int32_t hcolor = 0;
    std::int32_t pcolor = 0;
    // Input of playermove and setup presses: the cell pressed.
    std::int32_t clickx = 0;
    std::int32_t clicky = 0;
    // The last recorded move number; Forward and ">|" stop there.
    std::int32_t histlen = 0;
    // Cells by index 10 * x + y, frame included (see above).
    Board board{};
    // Square weights of the cells, same indexing.
    Board weights{};
    // How many cells candlist holds.
    std::int32_t candcount = 0;
    // Positions 1..candcount; at most 64 cells can be empty.
    std::array<std::int32_t, 70> candlist{};
    // Positions 1..flipnext-1; no move flips more than 19 discs.
    std::array<std::int32_t, 30> fliplist{};
    // The hint cell the latest search left; (1, -1) after a pass.
    std::int32_t hintx = 0;
    std::int32_t hinty = 0;
    // [x][y] 1 where the player may move, rebuilt by drawlegal.
    std::int32_t legalmap[9][9]{};
    // 1 while "Show moves" marks the player's legal cells.
    std::int32_t showlegal = 0;
    // 1 while no hint is available (Hint and "?" disabled).
    std::uint8_t hintoff = 0;
    // 1 while setup mode is on.
    std::uint8_t setupmode = 0;
    // Evaluation the search uses: 2 potential mobility, 3 mobility.
    std::int32_t evalmode = 0;
    // The level from the settings file or the Level menu; 4..9 have a
    // schedule.
    std::int32_t level = 0;
    // What a press puts in setup mode: kEmpty, kComputer or kPlayer.
    std::int32_t setuppiece = 0;

    // The game record: one snapshot per move number 0..61.
    std::array<std::uint8_t, kRecordSize> ptomove{};
    std::int32_t histdiscs[kRecordSize][2]{};
    Board histboard[kRecordSize]{};
    Board histweights[kRecordSize]{};

    // Results of the computer's search.
    std::array<std::int32_t, 20> chosenflips{};
    std::int32_t chosencount = 0;
    // Reply that last raised the best value at ply 2; survives between turns.
    std::int32_t notedx = 0;
    std::int32_t notedy = 0;
    // Raised by 5 per root-list entry during a search.
    std::int32_t progress = 0;

    GameState();
};

// Empties the 64 playing cells of board and weights and writes the frame.
void clearboard(GameState& s);
// Puts the four opening discs in the centre; counts are not touched.
void initdiscs(GameState& s, bool inverted);
// The game-state part of a new game.
void resetstate(GameState& s, bool inverted);

// Any position: clearboard, then every playing cell from cell(x, y), asked
// in scan order (x outer, y inner), and the two counts from what it gave.
template <typename Cell> void fillboard(GameState& s, Cell cell) {
    clearboard(s);
    s.hdiscs = s.pdiscs = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int v = cell(x, y);
            s.board[cellIndex(x, y)] = v;
            s.hdiscs += v == kComputer;
            s.pdiscs += v == kPlayer;
        }
    }
}

// Rows y = 1..8 of a board, each eight characters '0', '1' or '2' for x = 1..8.
using BoardRows = std::array<std::string_view, 8>;

// fillboard from rows.
void setboard(GameState& s, const BoardRows& rows);

} // namespace quorb
