// Games as text: cells named "a1".."h8" (column x = a..h, row y = 1..8),
// transcripts of moves from the standard opening, and board texts.
//
// A transcript lists the moves from the standard opening (light on d4 and e5,
// dark on e4 and d5, dark first), letters in either case, blanks anywhere
// between moves. Passes may be left out (a side without a legal move passes
// and the other side plays on) or written as "pass" or "PA", in either case.
//
// A text that starts with '(' is a game record, SGF or GGF (records.h): one
// from the standard opening reads as a transcript, one from a set-up
// position as the board at its end.
//
// A board text gives the 64 cells a1, b1, ..., h1, a2, ..., h8 as X (dark),
// O (light) or - (empty), a space, and X or O for the side to move.
//
// Sides are the game's own (kComputer, kPlayer); `dark` says which of them
// holds the dark discs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/messages.h"
#include "game/state.h"

namespace quorb {

// The longest text read as a game, from a file, a pipe or the clipboard: a
// whole game in any layout is far smaller, so more is not a game.
inline constexpr std::size_t kMaxGameText = 64 * 1024;

// What the readers of game texts share.
namespace textchars {
constexpr int otherside(int side) {
    return kComputer + kPlayer - side;
}
constexpr bool isblank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
constexpr char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// Text quoted back to the user: anything but printable ASCII becomes '?', so
// a message never carries half a character.
std::string quoted(std::string_view text);
// Scans `cell` for `side`; true when it is a legal move there (the scan's
// fields then hold its flips).
bool scanmove(GameState& s, int side, int cell);
// A side's colour word in a message: dark or light.
messages::MessageId colourname(int side, int dark);
} // namespace textchars

// "d3" for cell (4, 3); cell is 10*x + y of a playing cell.
std::string cellname(int cell);

struct TextMove {
    int cell;
    int side;
};

// What a text held: a transcript or a board text, or why it is neither.
struct GameText {
    enum class Kind { transcript, board };
    Kind kind = Kind::transcript;
    std::vector<TextMove> moves; // a transcript's moves, each with the side that plays it
    Board board{};               // a board text's cells (playing cells only) in sides
    int tomove = 0;              // a board text's side to move
    std::optional<messages::Message> error; // none when the text was read
};

// Reads a transcript or a board text; every move of a transcript is checked
// against the rules.
GameText readgametext(std::string_view text, int dark);
// Why the text was not read, in English; "" when it was.
std::string errortext(const GameText& t);

// "d3c5f6...": the cells in order, no blanks.
std::string writetranscript(const std::vector<int>& cells);

// The 64 cells, a space and the side to move.
std::string writeboardtext(const Board& board, int tomove, int dark);

// The moves that lead from the standard opening through boards[0..count-1],
// each the position after one more move of the side whose turn it is; none
// when any of them is not.
std::optional<std::vector<int>> transcriptof(const Board* boards, int count, int dark);

// The side to play after `last` has moved: the other side when it has a legal
// move, else `last` when it has one, else 0.
int sideafter(GameState& s, int last);

} // namespace quorb
