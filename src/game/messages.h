// Every message and result text the game asks its window to show, each
// listed once, in English. The game hands its window the text's identity and
// its arguments; the window formats it (translated, in the Qt window). The
// English is for windows without translations and for the command line.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

// Marks a text for the translation tools (lupdate reads it as
// QT_TRANSLATE_NOOP); the text itself stays as it is.
#define QUORB_TR(context, text) text
// The same for a text whose %1 is a count: translated with the language's
// plural forms (lupdate reads it as QT_TRANSLATE_N_NOOP).
#define QUORB_TR_N(context, text) text

// Expansions of the rows of QUORB_MESSAGES and QUORB_RESULTS (below) and of
// other tables of the same form, X(id, text): the ids, and the texts.
#define QUORB_ROW_ID(id, ...) id,
#define QUORB_ROW_TEXT(id, text) text,

namespace quorb::messages {

// The messages about a game read from text or from a file, and the settings
// message. Placeholders %1, %2, %3 are filled in with the arguments in order.
// clang-format off
#define QUORB_MESSAGES(X)                                                                          \
    X(kEmptyText, QUORB_TR("Quorb", "The text is empty: there is no game in it."))                 \
    X(kNeither, QUORB_TR("Quorb", "The text is neither a transcript of moves (such as f5d6c3) "    \
                                  "nor a board text (64 cells of X, O or -, a space, and X or O "  \
                                  "for the side to move)."))                                       \
    X(kNotACell, /*: %1 is the move's number, %2 what was written for it. */                       \
      QUORB_TR("Quorb", "Move %1, \"%2\", is not a cell: columns run from a to h and rows from "   \
                        "1 to 8."))                                                                \
    X(kIllegal, /*: %1 is the move's number, %2 its cell, %3 "dark (X)" or "light (O)". */         \
      QUORB_TR("Quorb", "Move %1, %2, is illegal for %3."))                                        \
    X(kAfterEnd, QUORB_TR("Quorb", "Move %1, %2, comes after the end of the game: neither side "   \
                                   "can move."))                                                   \
    X(kDark, /*: The side to move, in "Move %1, %2, is illegal for %3." */                         \
      QUORB_TR("Quorb", "dark (X)"))                                                               \
    X(kLight, QUORB_TR("Quorb", "light (O)"))                                                      \
    X(kBoardLength, /*: %n is how many cells the text has before the side to move. */              \
      QUORB_TR_N("Quorb", "A board text has 64 cells and then the side to move; this one has %n "  \
                          "cells before the side."))                                               \
    X(kBoardLengthNoSide, /*: %n is how many cells the text has; the side to move is missing. */   \
      QUORB_TR_N("Quorb", "A board text has 64 cells and then the side to move; this one has %n "  \
                          "cells and no side."))                                                   \
    X(kBoardNoSide, QUORB_TR("Quorb", "The board text does not say whose move it is: add a space " \
                                      "and X or O."))                                              \
    X(kBoardCell, /*: %1 is a cell such as h8, %2 the character found there. */                    \
      QUORB_TR("Quorb", "Cell %1 of the board text is \"%2\": a cell is X, O or -."))              \
    X(kBoardSide, QUORB_TR("Quorb", "The board text ends in \"%1\": the side to move is X or O.")) \
    X(kCannotRead, /*: %1 is a file's path or "standard input", %2 the system's reason. */         \
      QUORB_TR("Quorb", "Cannot read %1: %2."))                                                    \
    X(kTooLong, /*: %1 is a file's path, or "standard input". */                                   \
      QUORB_TR("Quorb", "%1 is too long to hold a game."))                                         \
    X(kNothingCame, /*: %1 is a file's path, or "standard input". */                               \
      QUORB_TR("Quorb", "Nothing came from %1 within a second, so no game was read."))             \
    X(kPasteTooLong, QUORB_TR("Quorb", "The text on the clipboard is too long for a game."))       \
    X(kNotTranscript, QUORB_TR("Quorb", "A transcript of moves is needed, not a board text."))     \
    X(kPassWithMove, /*: %1 is the move's number, %2 "dark (X)" or "light (O)". */               \
      QUORB_TR("Quorb", "Move %1 is a pass, but %2 has a legal move."))                            \
    X(kNotOthello, QUORB_TR("Quorb", "The game record is not a game of Othello on 8 by 8 cells.")) \
    X(kRecordBroken, /*: %1 is a position in the text, counted in characters from 1. */          \
      QUORB_TR("Quorb", "The game record breaks off or is not well formed near character %1."))   \
    X(kRecordCell, /*: %1 is what the record gives as a cell of its starting position. */        \
      QUORB_TR("Quorb", "The game record's starting position names \"%1\" as a cell: cells run "  \
                        "from a1 to h8."))                                                         \
    X(kRecordBoard, QUORB_TR("Quorb", "The game record's board (BO) is not 8, 64 cells of -, * or " \
                                      "O, and the side to move, * or O."))                          \
    X(kUnableToWrite, /* The settings file could not be written; %1 is its path. */                \
      QUORB_TR("Quorb", "Unable to write to %1"))                                                  \
    X(kStandardInput, /*: Stands for a file's path in the messages when the game is read from a    \
                          pipe ("quorb -"): "Cannot read standard input: ...". */                  \
      QUORB_TR("Quorb", "standard input"))                                                         \
    X(kBlackWins, /*: The result line of a game without you or without the computer: */            \
      /*: the winner's discs, then the other side's. */                                            \
      QUORB_TR("Quorb", "Black wins %1 to %2"))                                                    \
    X(kWhiteWins, QUORB_TR("Quorb", "White wins %1 to %2"))                                        \
    X(kDrawn, /*: The result line of a drawn game without you or without the computer. */         \
      QUORB_TR("Quorb", "Draw, %1 to %2"))
// clang-format on

enum class MessageId { QUORB_MESSAGES(QUORB_ROW_ID) };

// Each template by its own name too, for code that fills one in English.
#define QUORB_MESSAGE_TEXT(id, text) inline constexpr const char* id = text;
QUORB_MESSAGES(QUORB_MESSAGE_TEXT)
#undef QUORB_MESSAGE_TEXT

// Every message, in the order above.
inline constexpr auto kAllMessages = [] {
    using enum MessageId;
    return std::array{QUORB_MESSAGES(QUORB_ROW_ID)};
}();

// The English template of a message.
const char* text(MessageId id);

// The messages whose first argument is a count, with their English for a
// count of one; the window translates them with the language's plural
// forms. Their templates write the count as %n.
// clang-format off
#define QUORB_COUNTED(X)                                                                           \
    X(kBoardLength, "A board text has 64 cells and then the side to move; this one has %n cell "   \
                    "before the side.")                                                            \
    X(kBoardLengthNoSide, "A board text has 64 cells and then the side to move; this one has %n "  \
                          "cell and no side.")
// clang-format on

// Whether a message's first argument is a count.
bool counted(MessageId id);
// The English template of a message for `count` ("%n" still in it).
const char* text(MessageId id, long count);

// An argument: plain text (a number, a cell, a path, what was written) or
// another text of the game, such as the side to move, shown in the window's
// language too.
using MessageArg = std::variant<std::string, MessageId>;

// A message with its arguments, formatted by the window that shows it.
struct Message {
    MessageId id{};
    std::vector<MessageArg> args;
};

// The message with %1, %2, ... replaced by the arguments in order, in one
// pass, so a "%2" inside an argument stays as it is.
std::string fillmessage(const char* message, std::initializer_list<std::string> args);
// The message in English.
std::string english(const Message& m);

} // namespace quorb::messages

namespace quorb {

// What the result line shows. A new game blanks it with eleven blanks, a
// step back through the record with twelve; the label fits its text either
// way, so neither shows.
// clang-format off
#define QUORB_RESULTS(X)                                                                           \
    X(newGame, "           ")                                                                      \
    X(stepBack, "            ")                                                                    \
    X(quorbWins, /*: The result line; quorb is the computer. The blanks need not stay. */          \
      QUORB_TR("Quorb", "quorb wins "))                                                            \
    X(youWin, QUORB_TR("Quorb", "you win    "))                                                    \
    X(draw, QUORB_TR("Quorb", "it's a draw"))
// clang-format on

enum class Result { QUORB_RESULTS(QUORB_ROW_ID) };

// Every result, in the order above.
inline constexpr auto kAllResults = [] {
    using enum Result;
    return std::array{QUORB_RESULTS(QUORB_ROW_ID)};
}();

// The result line in English, blanks included.
const char* resulttext(Result r);

} // namespace quorb
