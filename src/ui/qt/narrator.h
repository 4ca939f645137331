// What the game says aloud without being asked: the computer's reply, a
// pass that is due, the result, and what a command did. Every text said
// unasked is written here, and reaches screen readers through the status
// line; what they read when asked is the controls' names and descriptions
// (ui/commands.cpp) and the cells (boardaccessible.h).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "game/state.h"
#include "ui/quorb.h"

namespace quorb {

class StatusLine;
class TForm1;

// A turn in words: "The computer played c5 and flipped d5." (the flips
// only when `flips` is set) or "The computer passed."; "" for a turn of the
// player's, for none, and for an end without a move.
QString turnText(const Turn& turn, bool flips);
// The same for the computer's turn in short, with the discs it turned over.
QString turnNews(const Quorb::TurnNote& turn, const std::vector<int>& flips);
// The result line, without its padding, of a turn that ended the game; ""
// for any other.
QString turnResult(const Turn& turn);
// The result from the counts, the player's first when the player wins.
QString resultNews(const GameState& s);
// A turn of either side named by its colour, for the games without you or
// without the computer: "Black played c4 and flipped d4.", "White passed.".
QString colourTurnText(const Turn& turn, bool dark, bool flips);
// The result by colour, as the result line shows it, as a sentence.
QString colourResultNews(const GameState& s);
// The player has no legal move and must pass with `key`.
QString passNews(const QString& key);

class Narrator : public QObject {
    Q_OBJECT
  public:
    explicit Narrator(TForm1& form);

    StatusLine* statusLine() const { return line; }
    // A handler of the command tables ran; the move number was `before`.
    void commandRan(void (Quorb::*handler)(), int before);
    // Space or Enter on a board cell, before the press is played: a press
    // that cannot play says why.
    void boardPressed();
    // Says what is pending and the computer's turns since the last time.
    // Runs whenever the event loop is about to wait, after every handler.
    void flush();

  private:
  public:
    // Whose move the shown position is, the pass that is due, or the result
    // of a game that ended there: what the status line shows.
    QString turnNow() const;
    // The status line: what the computer did to reach the shown position or
    // there, then whose move it is with that side's colour, the pass that is
    // due or the result. And which colour each side plays.
    QString statusNow() const;
    QString sidesNow() const;

  private:
    // The designed game: you against the computer.
    bool designed() const;
    // Whether `side` plays the dark discs.
    bool dark(int side) const;
    // turnNow by colour, outside the designed game.
    QString colourTurnNow() const;
    bool passDue() const;
    bool gameOver() const;

    TForm1& form;
    StatusLine* line;
    QStringList pending;
    int toldTurns = 0;
    int toldAll = 0;
};

} // namespace quorb
