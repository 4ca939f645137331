// Game records as other Othello programs save them: SGF as Quarry writes it
// (GM[2], SZ[8], moves such as B[fe], column then row as letters a..h, a
// set-up position in AB, AW and PL) and GGF as NBoard and the game servers
// write it (GM[Othello], BO[8 <64 cells> <side>], moves such as B[F5/0.5/2]
// and passes as PA).
//
// Only the main line is read: at a branch, the first variation. Every move is
// checked against the rules; a side without a legal move may pass in silence
// (the other side plays on) or say so with an empty move, "tt" or "PA".
//
// Sides are the game's own (kComputer, kPlayer); `dark` says which of them
// holds the dark (black) discs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/messages.h"
#include "game/notation.h"
#include "game/state.h"

namespace quorb {

// What a record held: where its game starts and what was played from there,
// or why it could not be read.
struct GameRecord {
    Board start{};       // playing cells in sides
    int starttomove = 0; // side to move at the start
    // Each move with the side that plays it; cell 0 is a pass the record says.
    std::vector<TextMove> moves;
    std::optional<messages::Message> error;

    // The start is the standard opening with dark to move.
    bool standardstart(int dark) const;
};

// True when the text, after blanks, starts a record: '('.
bool isrecordtext(std::string_view text);

// Reads an SGF or GGF record; tells which by its GM property (2 or Othello)
// or, without one, by a BO property (GGF).
GameRecord readrecord(std::string_view text, int dark);

// A transcript or a board text (notation.h) as a record: its moves from the
// standard opening, or its board as the start; its error, if any, kept.
GameRecord recordofgametext(const GameText& t, int dark);

// The position at the end of a record's moves and the side to move there (0
// when neither side can move). The record must have been read without error.
struct RecordEnd {
    Board board{};
    int tomove = 0;
};
RecordEnd recordend(const GameRecord& r);

// What the writers put in a record's header besides the moves.
struct RecordInfo {
    std::string black = "?"; // the players' names
    std::string white = "?";
    std::string application; // "Quorb:1.2"
};

// The record in SGF, Quarry's way: passes left out, the result from the discs
// when neither side can move.
std::string writesgf(const GameRecord& r, int dark, const RecordInfo& info);
// The record in GGF, NBoard's way: passes written as PA.
std::string writeggf(const GameRecord& r, int dark, const RecordInfo& info);

} // namespace quorb
