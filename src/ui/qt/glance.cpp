#include "ui/qt/glance.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QtMath>
#include <algorithm>

#include "game/notation.h"
#include "game/rules.h"
#include "ui/qt/form1.h"
#include "ui/qt/narrator.h"

namespace quorb {

namespace {

// The mark on the last disc placed: a small red dot with a white rim in the
// disc's middle, so the disc's own colour shows all round it.
const QColor kMarkColour(215, 25, 25);
constexpr qreal kMarkRadius = 4.5;
// The letters and digits of the coordinates: grey, small, in the corner of
// the edge cells, clear of the disc.
const QColor kCoordinateColour(70, 90, 90);
constexpr int kCoordinatePixels = 9;
// The disc in a cell's picture: centred on pixel (24, 24), 33 pixels across.
constexpr qreal kDiscCentre = 24.5;
constexpr qreal kDiscRadius = 16.5;

int cellSlot(int cell) {
    return 8 * (cell / 10 - 1) + (cell % 10 - 1);
}

} // namespace

Glance::Glance(TForm1& owner) : QObject(&owner), form(owner) {
    ticker.setInterval(16);
    connect(&ticker, &QTimer::timeout, this, [this] { showFrame(int(clock.elapsed())); });
    if (auto* loop = QAbstractEventDispatcher::instance()) {
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            updateStatus();
            updateList();
        });
    }
}

bool Glance::on(Control option) const {
    return form.controller().option(option) == 1;
}

void Glance::apply() {
    finish();
    // A panel shown or hidden lays the window out again, and the window
    // system's repaint takes the markers off the board; the position has not
    // changed, so the cells are shown again as they were.
    const std::array<int, 64> kept = form.shownCells;
    const int movenum = form.controller().st().movenum;
    const int turns = form.controller().game.turnsmade();
    const auto restore = [this, kept, movenum, turns] {
        if (form.controller().st().movenum != movenum ||
            form.controller().game.turnsmade() != turns)
            return;
        form.shownCells = kept;
        redrawAll();
    };
    if (on(Control::Statusline1) && !status) {
        status = new QLabel(&form);
        status->setObjectName("status");
        status->setWordWrap(true);
        status->setTextFormat(Qt::PlainText);
        // Room for two lines from the start: a longer sentence, another
        // language or a wider face then wraps inside the line, and the
        // window does not change height with every turn.
        status->setMinimumHeight(2 * status->fontMetrics().lineSpacing());
        sides = new QLabel(&form);
        sides->setObjectName("sides");
        form.statusBar()->setSizeGripEnabled(false);
        form.statusBar()->addWidget(status, 1);
        form.statusBar()->addPermanentWidget(sides);
    }
    if (status) {
        const bool shown = on(Control::Statusline1);
        if (shown != form.statusBar()->isVisible())
            keepClientSize([&] { form.statusBar()->setVisible(shown); });
    }
    if (on(Control::Movelist1) && !dock) {
        dock = new QDockWidget(QCoreApplication::translate("Quorb", "Moves"), &form);
        dock->setObjectName("movelist");
        dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        list = new QListWidget(dock);
        list->setObjectName("moves");
        list->setAccessibleName(QCoreApplication::translate("Quorb", "Moves"));
        list->setAccessibleDescription(QCoreApplication::translate(
            "Quorb", "The moves of the game; choose one to go to its position"));
        list->setMinimumWidth(110);
        dock->setWidget(list);
        dock->hide();
        form.addDockWidget(Qt::RightDockWidgetArea, dock);
        connect(list, &QListWidget::itemClicked, this, &Glance::goTo);
        connect(list, &QListWidget::itemActivated, this, &Glance::goTo);
    }
    if (dock) {
        const bool shown = on(Control::Movelist1);
        if (shown != dock->isVisible()) keepClientSize([&] { dock->setVisible(shown); });
    }
    // The marks of the board as the options now ask.
    mark = 0;
    updateMark();
    restore();
    QTimer::singleShot(0, this, restore);
    updateStatus();
    updateList();
}

void Glance::keepClientSize(const std::function<void()>& change) {
    const QSize client = form.client()->size();
    change();
    // The window grows by the panel and gives the room back after, so the
    // board keeps its size and place.
    if (form.isMaximized() || !form.isVisible()) return;
    if (QLayout* l = form.QWidget::layout()) l->activate();
    const QSize now = form.client()->size();
    if (now != client) form.resize(form.size() + (client - now));
}

void Glance::decorate(QPainter& p, int x, int y, int index, const QRect& target) const {
    if (!isPlayingCell(x, y)) return;
    const qreal r = form.ratio;
    const bool lastmove = mark == cellIndex(x, y) && (index == 1 || index == 2);
    const bool coordinates = on(Control::Coordinates1) && (x == 1 || y == 1);
    if (!lastmove && !coordinates) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (lastmove) {
        const QPointF centre = QPointF(target.topLeft()) + QPointF(kDiscCentre, kDiscCentre) * r;
        p.setPen(QPen(Qt::white, 1.25 * r));
        p.setBrush(kMarkColour);
        p.drawEllipse(centre, kMarkRadius * r, kMarkRadius * r);
    }
    if (coordinates) {
        QFont font = form.clientArea->font();
        font.setBold(false);
        font.setPixelSize(std::max(1, qRound(kCoordinatePixels * r)));
        p.setFont(font);
        p.setPen(kCoordinateColour);
        const QPointF at = target.topLeft();
        if (y == 1) {
            p.drawText(QRectF(at.x() + 3 * r, at.y() + 2 * r, 10 * r, 11 * r),
                       Qt::AlignLeft | Qt::AlignTop, QString(QChar('a' + x - 1)));
        }
        if (x == 1) {
            p.drawText(QRectF(at.x() + 3 * r, at.y() + 35 * r, 10 * r, 12 * r),
                       Qt::AlignLeft | Qt::AlignBottom, QString::number(y));
        }
    }
    p.restore();
}

void Glance::redrawCell(int cell) {
    if (cell == 0) return;
    const int shown = form.shownCells[cellSlot(cell)];
    if (shown >= 0) form.drawImage(shown, cellLeft(cell / 10), cellTop(cell % 10));
}

void Glance::redrawAll() {
    if (!form.clientArea->isVisible()) return;
    hold = true;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) redrawCell(cellIndex(x, y));
    hold = false;
    form.flushArea(
        form.toWidget(QRect(cellLeft(1), cellTop(1), 8 * kCellPitch + 1, 8 * kCellPitch + 1)));
}

void Glance::updateMark() {
    const Game& game = form.controller().game;
    int want = 0;
    if (on(Control::Lastmove1) && game.st.setupmode == 0) {
        const Turn& t = game.shownturns().placed;
        if (t.cell != 0 && game.st.board[t.cell] == t.side) want = t.cell;
    }
    if (want == mark) return;
    const int old = mark;
    mark = want;
    redrawCell(old);
    redrawCell(want);
}

QString Glance::statusText() const {
    return form.narrator() ? form.narrator()->statusNow() : QString();
}

void Glance::updateStatus() {
    if (!status || !on(Control::Statusline1)) return;
    const QString text = statusText();
    if (status->text() != text) status->setText(text);
    const QString who = form.narrator()->sidesNow();
    if (sides->text() != who) sides->setText(who);
    // A sentence that needs more lines than the line has (a wide face, a
    // long language) makes it taller, once, rather than being cut off.
    if (const int needed = status->heightForWidth(status->width());
        needed > status->minimumHeight())
        keepClientSize([&] { status->setMinimumHeight(needed); });
}

void Glance::updateList() {
    if (!list || !on(Control::Movelist1)) return;
    const Game& game = form.controller().game;
    struct Entry {
        QString text, spoken;
        int m;
    };
    std::vector<Entry> entries;
    const bool bycolour = form.controller().mode() != Mode::computer;
    const auto who = [&game, bycolour](int side) {
        // Nobody is "you" or "the computer" with two players or in the demo.
        if (bycolour)
            return (side == kComputer ? game.st.hcolor : game.st.pcolor) == 2
                       ? QCoreApplication::translate("Quorb", "black")
                       : QCoreApplication::translate("Quorb", "white");
        return side == kPlayer ? QCoreApplication::translate("Quorb", "you")
                               : QCoreApplication::translate("Quorb", "computer");
    };
    for (int m = 1; m <= std::min(game.st.histlen, kLastEntry); ++m) {
        const PositionTurns& at = game.turnsat(m);
        if (at.placed.side != 0) {
            const QString cell = QString::fromStdString(cellname(at.placed.cell));
            entries.push_back({QString("%1. %2").arg(m).arg(cell),
                               QCoreApplication::translate("Quorb", "Move %1: %2")
                                   .arg(m)
                                   .arg(cell + ", " + who(at.placed.side)),
                               m});
        }
        if (at.after.passed()) {
            entries.push_back(
                {QString("    ") + QCoreApplication::translate("Quorb", "pass"),
                 who(at.after.side) + ": " + QCoreApplication::translate("Quorb", "pass"), m});
        }
    }
    bool same = list->count() == static_cast<int>(entries.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->data(Qt::AccessibleTextRole).toString() == entries[i].spoken;
    filling = true;
    if (!same) {
        list->clear();
        for (const Entry& e : entries) {
            auto* item = new QListWidgetItem(e.text, list);
            item->setData(Qt::UserRole, e.m);
            item->setData(Qt::AccessibleTextRole, e.spoken);
        }
    }
    // The shown position: its last entry.
    int current = -1;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (item->data(Qt::UserRole).toInt() == game.st.movenum) current = i;
    }
    for (int i = 0; i < list->count(); ++i) {
        const QString described =
            i == current ? QCoreApplication::translate("Quorb", "current position") : QString();
        if (list->item(i)->data(Qt::AccessibleDescriptionRole).toString() != described)
            list->item(i)->setData(Qt::AccessibleDescriptionRole, described);
    }
    // The list's own cursor goes to the shown position when that changes,
    // and is the user's to move between.
    if (!same || current != listedAt) {
        listedAt = current;
        const QSignalBlocker quiet(list);
        list->setCurrentRow(current);
        if (current >= 0) list->scrollToItem(list->item(current));
    }
    for (int i = 0; i < list->count(); ++i) {
        QFont font = list->item(i)->font();
        if (font.bold() != (i == current)) {
            font.setBold(i == current);
            list->item(i)->setFont(font);
        }
    }
    filling = false;
}

void Glance::goTo(QListWidgetItem* item) {
    if (filling || !item) return;
    finish();
    Quorb& q = form.controller();
    const int target = item->data(Qt::UserRole).toInt();
    const int start = q.st().movenum;
    void (Quorb::*last)() = nullptr;
    // Only the game's own steps, so the list reaches what they reach.
    for (int guard = 0; guard < kRecordSize && q.st().movenum != target; ++guard) {
        const int was = q.st().movenum;
        if (target == 1 && was > 1) {
            last = &Quorb::startpositionClick;
        } else if (target == q.st().histlen && was < target) {
            last = &Quorb::endpositionClick;
        } else {
            last = target < was ? &Quorb::takeback : &Quorb::forward;
        }
        (q.*last)();
        if (q.st().movenum == was) break;
    }
    if (last && form.narrator()) form.narrator()->commandRan(last, start);
    afterAction();
}

void Glance::beforeAction() {
    finish();
    if (!on(Control::Animate1) || !form.clientArea->isVisible()) return;
    before = form.shownCells;
    turnsBefore = form.controller().game.turnsmade();
    hold = true;
    pressed.start();
}

void Glance::searching() {
    if (!hold || pressed.elapsed() < kLongSearchMs) return;
    // Waiting longer would leave your move unseen while the computer thinks.
    hold = false;
    redrawAll();
    before = form.shownCells;
    turnsBefore = form.controller().game.turnsmade();
    hold = true;
}

void Glance::afterAction() {
    if (hold) {
        hold = false;
        after = form.shownCells;
        const Game& game = form.controller().game;
        phases.clear();
        for (int k = turnsBefore + 1; k <= game.turnsmade(); ++k) {
            const Turn* t = game.turnmade(k);
            if (!t || t->cell == 0) continue;
            phases.push_back({t->cell, t->side == kComputer ? game.st.hcolor : game.st.pcolor,
                              std::vector<int>(t->flips.begin(), t->flips.begin() + t->flipcount)});
        }
        if (!phases.empty() && !turnsExplainChange()) phases.clear();
        if (phases.empty()) {
            redrawAll();
        } else {
            startAnimation();
        }
    }
    if (!animating()) updateMark();
    updateStatus();
    updateList();
}

bool Glance::turnsExplainChange() const {
    // A paste or a new game changes the board by more than its turns: such
    // a change is shown at once, not as turns over the old picture.
    std::array<int, 64> state = before;
    for (const Phase& phase : phases) {
        state[cellSlot(phase.cell)] = phase.picture;
        for (int c : phase.flips) state[cellSlot(c)] = phase.picture;
    }
    const auto disc = [](int picture) { return picture == 1 || picture == 2 ? picture : 0; };
    for (std::size_t i = 0; i < state.size(); ++i)
        if (disc(state[i]) != disc(after[i])) return false;
    return true;
}

void Glance::startAnimation() {
    {
        // The picture as it was before the press, under the frames.
        QPainter p(&form.canvas);
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int shown = before[cellSlot(cellIndex(x, y))];
                if (shown >= 0) form.paintCell(p, shown, x, y);
            }
        }
    }
    clock.start();
    ticker.start();
    qApp->installEventFilter(this);
    showFrame(0);
}

void Glance::paintTurning(QPainter& p, const Phase& phase, int cell, double t) const {
    const QRect target(form.toCanvas(QPoint(cellLeft(cell / 10), cellTop(cell % 10))),
                       form.pieces[0].size());
    p.drawImage(target, form.pieces[0], form.pieces[0].rect());
    const qreal r = form.ratio;
    const QPointF centre = QPointF(target.topLeft()) + QPointF(kDiscCentre, kDiscCentre) * r;
    const QImage& placed = form.pieces[phase.picture];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath disc;
    if (cell == phase.cell) {
        // The new disc grows from the middle.
        const qreal radius = (kDiscRadius + 0.5) * r * std::min(1.0, t * 1.25);
        disc.addEllipse(centre, radius, radius);
        p.setClipPath(disc);
        p.drawImage(target, placed, placed.rect());
    } else {
        // A turned disc turns over about its upright axis: the old colour
        // narrows to an edge, the new one widens from it.
        const qreal width = std::abs(std::cos(M_PI * t));
        const QImage& shown = t < 0.5 ? form.pieces[3 - phase.picture] : placed;
        disc.addEllipse(centre, (kDiscRadius + 0.5) * r * width, (kDiscRadius + 0.5) * r);
        p.setClipPath(disc);
        const QRectF squeezed(centre.x() - target.width() / 2.0 * width, target.y(),
                              target.width() * width, target.height());
        p.drawImage(squeezed, shown, shown.rect());
    }
    p.restore();
}

void Glance::showFrame(int ms) {
    if (!animating()) return;
    if (ms >= animationMs()) {
        finish();
        return;
    }
    const int k = std::max(0, ms) / kTurnMs;
    const double t = (std::max(0, ms) % kTurnMs) / double(kTurnMs);
    // Each cell of the turns as it is at the start of turn k.
    std::array<int, 64> state = before;
    for (int j = 0; j < k; ++j) {
        state[cellSlot(phases[j].cell)] = phases[j].picture;
        for (int c : phases[j].flips) state[cellSlot(c)] = phases[j].picture;
    }
    {
        QPainter p(&form.canvas);
        for (const Phase& phase : phases) {
            for (int c : phase.flips) form.paintCell(p, state[cellSlot(c)], c / 10, c % 10);
            form.paintCell(p, state[cellSlot(phase.cell)], phase.cell / 10, phase.cell % 10);
        }
        // At its first frame a turn has changed nothing yet.
        const Phase& now = phases[k];
        if (t > 0) {
            paintTurning(p, now, now.cell, t);
            for (int c : now.flips) paintTurning(p, now, c, t);
        }
    }
    form.flushArea(
        form.toWidget(QRect(cellLeft(1), cellTop(1), 8 * kCellPitch + 1, 8 * kCellPitch + 1)));
}

void Glance::finish() {
    if (!animating()) return;
    phases.clear();
    ticker.stop();
    qApp->removeEventFilter(this);
    // The end picture, as the game drew it.
    {
        QPainter p(&form.canvas);
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int shown = after[cellSlot(cellIndex(x, y))];
                if (shown >= 0) form.paintCell(p, shown, x, y);
            }
        }
    }
    updateMark();
    form.flushArea(
        form.toWidget(QRect(cellLeft(1), cellTop(1), 8 * kCellPitch + 1, 8 * kCellPitch + 1)));
}

bool Glance::eventFilter(QObject* watched, QEvent* event) {
    // A press or a key ends the animation at once and then goes on as usual.
    const QEvent::Type type = event->type();
    if (animating() && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress)) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == &form) finish();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorb
