#include "ui/qt/narrator.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "game/notation.h"
#include "game/rules.h"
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

QString turnNews(const Quorb::TurnNote& turn, const std::vector<int>& flips) {
    if (turn.cell != 0) {
        if (flips.empty())
            return QCoreApplication::translate("Quorb", "The computer played %1.")
                .arg(cellText(turn.cell));
        QStringList flipped;
        for (int c : flips) flipped << cellText(c);
        return QCoreApplication::translate("Quorb", "The computer played %1 and flipped %2.")
            .arg(cellText(turn.cell), joinedList(flipped));
    }
    return turn.passed ? QCoreApplication::translate("Quorb", "The computer passed.") : QString();
}

QString resultNews(const GameState& s) {
    if (s.pdiscs > s.hdiscs)
        return QCoreApplication::translate("Quorb", "You win %1 to %2.")
            .arg(s.pdiscs)
            .arg(s.hdiscs);
    if (s.hdiscs > s.pdiscs)
        return QCoreApplication::translate("Quorb", "The computer wins %1 to %2.")
            .arg(s.hdiscs)
            .arg(s.pdiscs);
    return QCoreApplication::translate("Quorb", "A draw, %1 to %2.").arg(s.pdiscs).arg(s.hdiscs);
}

QString passNews(const QString& key) {
    return QCoreApplication::translate("Quorb", "You have no legal move: press %1 to pass.")
        .arg(key);
}

Narrator::Narrator(TForm1& owner)
    : QObject(&owner), form(owner), line(new StatusLine(owner.client())) {
    if (auto* loop = QAbstractEventDispatcher::instance()) {
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, &Narrator::flush);
    }
}

bool Narrator::passDue() const {
    return form.controller().game.st.ppass == 1 && !form.btnpass->isHidden();
}

bool Narrator::gameOver() const {
    return !form.lblover->text().trimmed().isEmpty();
}

QString Narrator::turnNow() const {
    const GameState& s = form.controller().game.st;
    if (gameOver()) return resultNews(s);
    if (passDue()) {
        const QKeySequence key = form.passKey();
        return passNews(key.toString(QKeySequence::NativeText));
    }
    const bool yours = s.movenum <= 0 || s.movenum >= kRecordSize || s.ptomove[s.movenum] == 1;
    return yours ? QCoreApplication::translate("Quorb", "Your move.")
                 : QCoreApplication::translate("Quorb", "The computer's move.");
}

void Narrator::commandRan(void (Quorb::*handler)(), int before) {
    const GameState& s = form.controller().game.st;
    using Q = Quorb;
    if (handler == &Q::newgame) {
        if (s.movenum == 0)
            pending << QCoreApplication::translate("Quorb", "New game. You play dark.");
    } else if (handler == &Q::takeback || handler == &Q::startpositionClick) {
        pending << (s.movenum == before
                        ? QCoreApplication::translate("Quorb", "This is the first position.")
                        : QCoreApplication::translate("Quorb", "Back to move %1.").arg(s.movenum))
                << turnNow();
    } else if (handler == &Q::forward || handler == &Q::endpositionClick) {
        pending
            << (s.movenum == before
                    ? QCoreApplication::translate("Quorb", "This is the last position.")
                    : QCoreApplication::translate("Quorb", "Forward to move %1.").arg(s.movenum))
            << turnNow();
    } else if (handler == &Q::hinton) {
        if (s.movenum >= 2 && s.hintoff == 0 && isPlayingCell(s.hintx, s.hinty))
            pending << QCoreApplication::translate("Quorb", "Hint: %1.")
                           .arg(cellText(cellIndex(s.hintx, s.hinty)));
    } else if (handler == &Q::putwhiteClick) {
        pending << form.putwhite->accessibleDescription();
    } else if (handler == &Q::putblackClick) {
        pending << form.putblack->accessibleDescription();
    } else if (handler == &Q::putnothingClick) {
        pending << form.putnothing->accessibleDescription();
    }
}

void Narrator::boardPressed() {
    if (form.controller().game.st.setupmode == 0 && (passDue() || gameOver())) pending << turnNow();
}

void Narrator::flush() {
    const Quorb::TurnNote& turn = form.controller().lastturn();
    if (turn.turns != toldTurns) {
        toldTurns = turn.turns;
        const QString news = turnNews(turn, form.controller().lastflips());
        if (!news.isEmpty()) pending << news;
        if (gameOver() || passDue()) pending << turnNow();
    }
    // The result line is read without the blanks that keep its width.
    const QString result = form.lblover->text().trimmed();
    if (form.lblover->accessibleName() != result) form.lblover->setAccessibleName(result);
    pending.removeAll(QString());
    if (pending.isEmpty()) return;
    line->announce(joinedSentences(pending));
    pending.clear();
}

} // namespace quorb
