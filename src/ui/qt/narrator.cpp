/*
 * Turns game turns, positions and command results into translated sentences and sends the unasked
 * ones to the status line. commandRan and boardPressed only append to `pending`; flush, run when
 * the event loop is about to wait, adds a turn not yet told, joins the sentences, announces them
 * and empties the list. It finds new turns by comparing the game's counts with toldAll and
 * toldTurns, so both must be kept in step. The free functions and turnNow, statusNow and sidesNow
 * store nothing: they read the state afresh. The wording follows designed(): "you" and "the
 * computer" in that mode, colours in the others.
 */
#include "ui/qt/narrator.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "engine/schedule.h"
#include "game/notation.h"
#include "game/rules.h"
#include "ui/commands.h"
#include "ui/qt/boardaccessible.h"
#include "ui/qt/form1.h"
#include "ui/qt/statusline.h"
#include "ui/qt/texts.h"

namespace quorb {

namespace {

QString cellText(int cell) {
    return QString::fromStdString(cellname(cell));
}

} // namespace

QString turnText(const Turn& turn, bool flips) {
    if (turn.side != kComputer) return {};
    if (turn.cell != 0) {
        // A move that turned nothing over takes the short sentence even when flips are wanted, so
        // the text never ends in "flipped" with an empty list.
        if (!flips || turn.flipcount == 0)
            return QCoreApplication::translate("Quorb", "The computer played %1.")
                .arg(cellText(turn.cell));
        QStringList flipped;
        for (int i = 0; i < turn.flipcount; ++i) flipped << cellText(turn.flips[i]);
        return QCoreApplication::translate("Quorb", "The computer played %1 and flipped %2.")
            .arg(cellText(turn.cell), joinedList(flipped));
    }
    return turn.passed() ? QCoreApplication::translate("Quorb", "The computer passed.") : QString();
}

QString turnNews(const Quorb::TurnNote& note, const std::vector<int>& flips) {
    // A note with neither a cell nor a pass becomes an ended turn, for which turnText has no
    // sentence. Cell 0 with `passed` set leaves `ended` false.
    Turn turn{.side = kComputer, .cell = note.cell, .ended = note.cell == 0 && !note.passed};
    // The count is held to the size of the turn's own array, so copy_n cannot write past it;
    // surplus flips are dropped.
    turn.flipcount = static_cast<int>(std::min(flips.size(), turn.flips.size()));
    std::copy_n(flips.begin(), turn.flipcount, turn.flips.begin());
    return turnText(turn, true);
}

QString turnResult(const Turn& turn) {
    return turn.ended ? resultLine(turn.result).trimmed() : QString();
}

QString resultNews(const GameState& s) {
    if (s.pdiscs > s.hdiscs)
        return QCoreApplication::translate("Quorb", "You win %1 to %2.")
            .arg(s.pdiscs)
            .arg(s.hdiscs);
    // The larger count comes first whoever wins: hdiscs 40 and pdiscs 24 give "The computer wins
    // 40 to 24."
    if (s.hdiscs > s.pdiscs)
        return QCoreApplication::translate("Quorb", "The computer wins %1 to %2.")
            .arg(s.hdiscs)
            .arg(s.pdiscs);
    return QCoreApplication::translate("Quorb", "A draw, %1 to %2.").arg(s.pdiscs).arg(s.hdiscs);
}

QString colourTurnText(const Turn& turn, bool dark, bool flips) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("Quorb", text); };
    // Side 0 means no turn; the empty text is dropped by the callers here before they join their
    // sentences.
    if (turn.side == 0) return {};
    if (turn.cell != 0) {
        if (!flips || turn.flipcount == 0)
            return (dark ? tr("Black played %1.") : tr("White played %1."))
                .arg(cellText(turn.cell));
        QStringList flipped;
        for (int i = 0; i < turn.flipcount; ++i) flipped << cellText(turn.flips[i]);
        return (dark ? tr("Black played %1 and flipped %2.")
                     : tr("White played %1 and flipped %2."))
            .arg(cellText(turn.cell), flipped.join(", "));
    }
    if (!turn.passed()) return {};
    return dark ? tr("Black passed.") : tr("White passed.");
}

QString colourResultNews(const GameState& s) {
    return formatted(colourresultof(s)) + '.';
}

QString passNews(const QString& key) {
    return QCoreApplication::translate("Quorb", "You have no legal move: press %1 to pass.")
        .arg(key);
}

// The form is the QObject parent and so deletes the narrator with itself; the reference to it
// stays valid that long.
Narrator::Narrator(TForm1& owner)
    : QObject(&owner), form(owner), line(new StatusLine(owner.client())) {
    // aboutToBlock comes after the waiting events are handled, so news from several handlers goes
    // out as one announcement. Without an event dispatcher nothing is connected, and flush runs
    // only when called directly.
    if (auto* loop = QAbstractEventDispatcher::instance()) {
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, &Narrator::flush);
    }
}

bool Narrator::designed() const {
    return form.controller().mode() == Mode::computer;
}

bool Narrator::dark(int side) const {
    const GameState& s = form.controller().game.st;
    // Colour 2 is dark. A side other than kComputer is looked up as the player's, side 0 too, but
    // colourTurnText returns before using the colour of a turn with side 0.
    return (side == kComputer ? s.hcolor : s.pcolor) == 2;
}

QString Narrator::colourTurnNow() const {
    const GameState& s = form.controller().game.st;
    const auto tr = [](const char* text) { return QCoreApplication::translate("Quorb", text); };
    if (gameOver()) return colourResultNews(s);
    if (passDue()) {
        const QString key = form.passKey().toString(QKeySequence::NativeText);
        // A due pass is always the player side's (ppass), so its colour is asked for directly and
        // not taken from sideup().
        return (dark(kPlayer) ? tr("Black has no legal move: press %1 to pass.")
                              : tr("White has no legal move: press %1 to pass."))
            .arg(key);
    }
    const int up = form.controller().sideup();
    if (up == 0) return {};
    return dark(up) ? tr("Black to move.") : tr("White to move.");
}

bool Narrator::passDue() const {
    const GameState& s = form.controller().game.st;
    // The end of the game wins over a pending pass: with ppass still 1 in an ended position, the
    // result is told and no key is asked for.
    return s.ppass == 1 && !gameOver();
}

bool Narrator::gameOver() const {
    return form.controller().game.shownturns().last().ended;
}

QString Narrator::turnNow() const {
    if (!designed()) return colourTurnNow();
    const GameState& s = form.controller().game.st;
    if (gameOver()) return resultNews(s);
    if (passDue()) {
        const QKeySequence key = form.passKey();
        return passNews(key.toString(QKeySequence::NativeText));
    }
    return sidetomove(s) == kPlayer ? QCoreApplication::translate("Quorb", "Your move.")
                                    : QCoreApplication::translate("Quorb", "The computer's move.");
}

namespace {

// Picture 1 is light and any other value reads as dark, whereas dark() tests for 2; the two agree
// as long as a side's colour is 1 or 2.
QString colourName(int picture) {
    return picture == 1 ? QCoreApplication::translate("Quorb", "light")
                        : QCoreApplication::translate("Quorb", "dark");
}

} // namespace

QString Narrator::statusNow() const {
    const Game& game = form.controller().game;
    const GameState& s = game.st;
    // While the board is being set up there is no turn to tell, so the caption stands in for it,
    // without the '&' that marks a Qt shortcut letter.
    if (s.setupmode == 1) return form.Setupboard->text().remove('&');
    QStringList parts;
    const PositionTurns& at = game.shownturns();
    if (!designed()) {
        // The last move or pass that led to the shown position, by colour.
        const Turn& t = at.last().cell != 0 || at.last().passed() ? at.last() : at.placed;
        parts << colourTurnText(t, dark(t.side), true) << turnNow();
        // Either part can be empty, for instance at a start with no turn behind it; removing it
        // keeps join from leaving a stray blank.
        parts.removeAll(QString());
        return parts.join(' ');
    }
    // The computer's turn may be the last one or the placed one. If it is neither, turnText gets a
    // turn of another side and returns "", which is removed below.
    const Turn& computers = at.last().side == kComputer ? at.last() : at.placed;
    parts << turnText(computers, true);
    if (gameOver() || passDue()) {
        parts << turnNow();
    } else if (sidetomove(s) == kPlayer) {
        parts << QCoreApplication::translate("Quorb", "Your move, %1.").arg(colourName(s.pcolor));
    } else {
        parts << QCoreApplication::translate("Quorb", "The computer's move, %1.")
                     .arg(colourName(s.hcolor));
    }
    parts.removeAll(QString());
    return parts.join(' ');
}

QString Narrator::sidesNow() const {
    const GameState& s = form.controller().game.st;
    const Quorb& q = form.controller();
    if (q.mode() == Mode::twoplayers)
        return QCoreApplication::translate("Quorb", "Two players at one board.");
    if (q.mode() == Mode::demo) {
        const auto levelName = [](int number) {
            // A number without a level is shown as the number itself, so the sentence never has a
            // gap.
            const Level* level = levelOf(number);
            return level ? translated(level->name).trimmed() : QString::number(number);
        };
        // s.level belongs to the side coloured by hcolor and demolevel() to the other. With hcolor
        // 2, s.level 3 and demolevel() 5, black plays at level 3 and white at 5; with hcolor 1
        // they swap.
        const int darklevel = s.hcolor == 2 ? s.level : q.demolevel();
        const int lightlevel = s.hcolor == 2 ? q.demolevel() : s.level;
        return QCoreApplication::translate(
                   "Quorb", "The computer plays both sides: black at %1, white at %2.")
            .arg(levelName(darklevel), levelName(lightlevel));
    }
    return QCoreApplication::translate("Quorb", "You play %1, the computer %2.")
        .arg(colourName(s.pcolor), colourName(s.hcolor));
}

namespace {

// What a command says once it has run; the move number was `before`.
using Said = QStringList (*)(const Narrator&, const TForm1&, const GameState&, int before);

QStringList saidNewGame(const Narrator&, const TForm1&, const GameState& s, int) {
    if (s.movenum != 0) return {};
    return {QCoreApplication::translate("Quorb", "New game. You play dark.")};
}

// An unchanged move number means the command had nowhere to go. From 6 to 4 it says "Back to move
// 4."; from 0 to 0 it says this is the first position. Whose turn it is follows in both cases.
QStringList saidBack(const Narrator& n, const TForm1&, const GameState& s, int before) {
    const int m = s.movenum;
    return {m == before ? QCoreApplication::translate("Quorb", "This is the first position.")
                        : QCoreApplication::translate("Quorb", "Back to move %1.").arg(m),
            n.turnNow()};
}

QStringList saidForward(const Narrator& n, const TForm1&, const GameState& s, int before) {
    const int m = s.movenum;
    return {m == before ? QCoreApplication::translate("Quorb", "This is the last position.")
                        : QCoreApplication::translate("Quorb", "Forward to move %1.").arg(m),
            n.turnNow()};
}

QStringList saidHint(const Narrator&, const TForm1&, const GameState& s, int) {
    // No hint is spoken before move 2, with hintoff set, or when the hint's coordinates are not a
    // playing cell, so cellText gets only real cells.
    if (s.movenum < 2 || s.hintoff != 0 || !isPlayingCell(s.hintx, s.hinty)) return {};
    return {QCoreApplication::translate("Quorb", "Hint: %1.")
                .arg(cellText(cellIndex(s.hintx, s.hinty)))};
}

// The setup pieces say what a press now puts on the board.
template <Control piece>
QStringList saidPiece(const Narrator&, const TForm1& form, const GameState&, int) {
    // The description is read after the handler has run. A control that is missing or no widget
    // gives an empty text, which flush discards.
    const auto* w = qobject_cast<const QWidget*>(form.control(piece));
    return {w ? w->accessibleDescription() : QString()};
}

struct CommandNews {
    void (Quorb::*handler)();
    Said said;
};

// Handlers are matched by member pointer, and one without a row adds no sentence of its own. Keep
// one row per handler: commandRan does not stop at the first match, so a second row would speak
// twice.
constexpr CommandNews kCommandNews[] = {
    {&Quorb::newgame, saidNewGame},
    {&Quorb::takeback, saidBack},
    {&Quorb::startpositionClick, saidBack},
    {&Quorb::forward, saidForward},
    {&Quorb::endpositionClick, saidForward},
    {&Quorb::hinton, saidHint},
    {&Quorb::putwhiteClick, saidPiece<Control::putwhite>},
    {&Quorb::putblackClick, saidPiece<Control::putblack>},
    {&Quorb::putnothingClick, saidPiece<Control::putnothing>},
};

} // namespace

// Call this after the handler, with `before` read ahead of it; otherwise the back and forward
// sentences would always find the number unchanged.
void Narrator::commandRan(void (Quorb::*handler)(), int before) {
    for (const CommandNews& c : kCommandNews) {
        if (c.handler == handler) pending << c.said(*this, form, form.controller().game.st, before);
    }
}

void Narrator::boardPressed() {
    // A press during setup stays silent, since neither a due pass nor a result explains anything
    // there.
    if (form.controller().game.st.setupmode == 0 && (passDue() || gameOver())) pending << turnNow();
}

void Narrator::flush() {
    const Game& game = form.controller().game;
    if (!designed() && game.turnsmade() != toldAll) {
        // Every move by colour, and whose turn it is after it.
        toldAll = game.turnsmade();
        // The computer's count is caught up here as well, or the block below would tell the same
        // turn again as "The computer played".
        toldTurns = game.computerturns();
        const Turn& t = game.latestturn();
        pending << colourTurnText(t, dark(t.side), true) << turnNow();
    }
    // Kept current in the designed game too, so that a later switch to another mode does not
    // announce an old turn as new.
    toldAll = game.turnsmade();
    if (game.computerturns() != toldTurns) {
        toldTurns = game.computerturns();
        const QString news = turnText(game.latestcomputerturn(), true);
        if (!news.isEmpty()) pending << news;
        // The pass or result is queued after the computer's move that led to it, and both follow
        // what a command has already put in the list.
        if (gameOver() || passDue()) pending << turnNow();
    }
    // The result line is read without the blanks that keep its width.
    const QString result = form.lblover->text().trimmed();
    // Setting the name notifies assistive technology, and flush runs whenever the loop goes idle,
    // so an unchanged result must not be set again.
    if (form.lblover->accessibleName() != result) form.lblover->setAccessibleName(result);
    // Blank entries go first: a list holding nothing else must not cause an empty announcement.
    pending.removeAll(QString());
    if (pending.isEmpty()) return;
    line->announce(joinedSentences(pending));
    pending.clear();
}

} // namespace quorb
