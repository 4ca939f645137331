// What the game says aloud without being asked: the computer's reply, a
// pass that is due, the result, and what a command did. Every text said
// unasked is written here, and reaches screen readers through the status
// line; what they read when asked is the controls' names and descriptions
// (game/controls.h) and the cells (boardaccessible.h).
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

// The computer's turn in words: "The computer played c5 and flipped d5."
// or "The computer passed."; "" when it ended the game without a move.
// `flips` are the discs it turned over.
QString turnNews(const Quorb::TurnNote& turn, const std::vector<int>& flips);
// The result from the counts, the player's first when the player wins.
QString resultNews(const GameState& s);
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
    bool passDue() const;
    bool gameOver() const;
    // Whose move the shown position is, or the pass that is due.
    QString turnNow() const;

    TForm1& form;
    StatusLine* line;
    QStringList pending;
    int toldTurns = 0;
};

} // namespace quorb
