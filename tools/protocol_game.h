// The game a protocol session plays (GTP, NBoard): the board by colour, the
// moves with their passes, and the computer's choice for the side to move.
//
// Black (dark) moves first. Every move is checked by the game's rules. The
// computer's choice is the game's own turn in the position as `quorb-engine
// move` reads it: the colour asked for holds the computer's discs, the other
// colour the player's, movenum is the number of discs beyond the opening four
// (as for a board set up in the window), and the level is the session's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/positions.h"
#include "game/records.h"
#include "tools/turn_runner.h"

namespace quorb::tools {

enum class Colour { black, white };

constexpr Colour othercolour(Colour c) {
    return c == Colour::black ? Colour::white : Colour::black;
}

// "black" or "white".
const char* colourword(Colour c);

// A level by number (4..9) or by name ("Fun1", "grand master", "GrandMaster",
// any case); none when it is neither.
std::optional<int> parselevel(std::string_view text);
// The level's name as the Level menu shows it, trailing blanks removed.
std::string levelname(int level);

class ProtocolGame {
  public:
    // The black side is the player's in the game's own terms, the white the
    // computer's; only the computer's choice swaps them for its position.
    static constexpr int kBlack = kPlayer;
    static constexpr int kWhite = kComputer;
    static constexpr int sideof(Colour c) { return c == Colour::black ? kBlack : kWhite; }

    ProtocolGame();
    ~ProtocolGame();
    ProtocolGame(const ProtocolGame&) = delete;
    ProtocolGame& operator=(const ProtocolGame&) = delete;

    // The standard opening, black to move.
    void clear();
    // Starts from a read record and plays its moves.
    void load(const GameRecord& r);

    // The colour whose turn it is; none when neither side can move.
    std::optional<Colour> tomove() const;
    bool haslegalmove(Colour c) const;
    bool islegal(Colour c, int cell) const;
    bool over() const { return !tomove(); }
    // The colour whose turn it is by alternation alone: the one that did not
    // play or pass last.
    Colour nextcolour() const { return othercolour(*current().last); }

    // Plays a legal move, or a pass (cell 0) of a side without one; false,
    // changing nothing, for anything else. A colour that is not to move may
    // play only when the side to move has no move (its pass is implied).
    bool play(Colour c, int cell);
    // Takes back the last move or pass; false when there is none.
    bool undo();

    // The position the computer's choice for `c` is taken in.
    Position positionfor(Colour c) const;
    // The computer's turn for `c` there (it has a legal move); nothing is played.
    TurnReport choose(Colour c);

    int discs(Colour c) const;
    // The score as GTP gives it, "B+12", "W+3" or "0": the empty cells go
    // to the winner.
    std::string score() const;
    int movesplayed() const { return static_cast<int>(moves.size()); }
    // The record of the game so far, black as dark.
    GameRecord record() const;
    // The cell's content: 0 empty, or the side.
    int at(int cell) const { return current().board[cell]; }

    int level = 4;
    std::uint64_t cap = NodeCount::kNoCap;
    void usethreads(int n) { search.fast.threads = n; }

  private:
    struct Snapshot {
        Board board{};
        std::optional<Colour> last; // who played or passed last
    };
    Board startboard{};
    Colour startcolour = Colour::black;
    std::vector<Snapshot> history; // history[0] the start, one more per move
    std::vector<TextMove> moves;   // cell 0 for a pass
    KeptSearch search;
    // The current board for the rules' scans, on the heap: it is large.
    struct Scratch;
    std::unique_ptr<Scratch> scratch;

    const Snapshot& current() const { return history.back(); }
};

// Cell of a vertex such as "F5" or "f5"; 0 when it is none.
int parsevertex(std::string_view v);
// "F5".
std::string vertexname(int cell);

} // namespace quorb::tools
