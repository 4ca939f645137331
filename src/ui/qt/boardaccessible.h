// What screen readers are told: the board as a table of 8 x 8 cells named
// in Othello notation, and names for the controls whose captions say little.
// The board's texts are written here; the controls' names and descriptions
// are in their rows of QUORB_COMMANDS (ui/commands.cpp).
#pragma once

#include <QString>

#include "game/game.h"
#include "ui/quorb.h"

namespace quorb {

class TForm1;

// Installs the factory that gives the board its interface; installing it
// again changes nothing.
void installBoardAccessibility();
// Names and descriptions of the window's controls; captions stay as they
// are. The counts' names carry the numbers, so this runs again whenever
// they change.
void describeControls(TForm1& form);

// Child index of cell (x, y) in the board's table: row by row from the top.
constexpr int boardChildIndex(int x, int y) {
    return 8 * (y - 1) + (x - 1);
}
// The cell in words: empty or whose disc in which colour, and the board's
// marks on it.
QString cellDescription(const Game& game, int x, int y);
// The same as the mode plays: the disc by its colour alone where nobody is
// "you" or "the computer" (two players, the demo), and side 1's legal moves
// where its person is to move.
QString cellDescription(const Quorb& q, int x, int y);
// The computer's latest turn in words, followed by the result when the game
// is over (`result` is the result line without its padding, "" while play
// goes on).
QString turnDescription(const Quorb::TurnNote& turn, const QString& result);
// The same for the shown position, from the game's record of turns: the
// computer's turn that led there or passed there, and the result of a game
// that ended there.
QString shownTurnDescription(const Game& game);

} // namespace quorb
