// Every message about a game read from text or from a file, in one place.
// Placeholders %1, %2, %3 are filled by fillmessage (and by QString::arg
// once the texts go through a translator).
#pragma once

#include <initializer_list>
#include <string>

namespace quorb::messages {

inline constexpr const char* kEmptyText = "The text is empty: there is no game in it.";
inline constexpr const char* kNeither =
    "The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of "
    "X, O or -, a space, and X or O for the side to move).";
inline constexpr const char* kNotACell =
    "Move %1, \"%2\", is not a cell: columns run from a to h and rows from 1 to 8.";
inline constexpr const char* kIllegal = "Move %1, %2, is illegal for %3.";
inline constexpr const char* kAfterEnd =
    "Move %1, %2, comes after the end of the game: neither side can move.";
inline constexpr const char* kDark = "dark (X)";
inline constexpr const char* kLight = "light (O)";
inline constexpr const char* kBoardLength =
    "A board text has 64 cells and then the side to move; this one has %1 cells before the side.";
inline constexpr const char* kBoardLengthNoSide =
    "A board text has 64 cells and then the side to move; this one has %1 cells and no side.";
inline constexpr const char* kBoardNoSide =
    "The board text does not say whose move it is: add a space and X or O.";
inline constexpr const char* kBoardCell =
    "Cell %1 of the board text is \"%2\": a cell is X, O or -.";
inline constexpr const char* kBoardSide =
    "The board text ends in \"%1\": the side to move is X or O.";
inline constexpr const char* kCannotRead = "Cannot read %1: %2.";
inline constexpr const char* kTooLong = "%1 is too long to hold a game.";
inline constexpr const char* kNothingCame =
    "Nothing came from %1 within a second, so no game was read.";
inline constexpr const char* kPasteTooLong = "The text on the clipboard is too long for a game.";
inline constexpr const char* kNotTranscript = "A transcript of moves is needed, not a board text.";

// The message with %1, %2, ... replaced by the arguments in order.
std::string fillmessage(const char* message, std::initializer_list<std::string> args);

} // namespace quorb::messages
