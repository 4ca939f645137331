#include "ui/qt/boardcursor.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "ui/qt/boardaccessible.h"
#include "ui/qt/form1.h"
#include "ui/qt/narrator.h"

namespace quorb {

namespace {

// A blue that stands out on the cyan ground, on both discs and on the grey
// grid; three pixels wide inside the cell's own frame, clear of the disc.
const QColor kFrameColour(0, 70, 200);
constexpr int kFrameInset = 1;
constexpr int kFrameWidth = 3;

} // namespace

BoardCursor::BoardCursor(TForm1& form) : QWidget(form.client()), owner(form) {
    setObjectName("board");
    setGeometry(cellLeft(1), cellTop(1), 8 * kCellPitch + 1, 8 * kCellPitch + 1);
    // Presses go on to the client area, which plays them as before; a press
    // never gives the board the focus, so a mouse user never sees the frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    // After every other control in the tab chain.
    setTabOrder(form.endposition, this);

    // F10 opens the menu bar, wherever the focus is in the window.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), &form);
    connect(menuKey, &QShortcut::activated, &form, [&form] {
        const QList<QAction*> entries = form.MainMenu1->actions();
        if (!entries.isEmpty()) form.MainMenu1->setActiveAction(entries.first());
    });

    installBoardAccessibility();
    if (auto* loop = QAbstractEventDispatcher::instance()) {
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, &BoardCursor::announceChanges);
    }
}

QRect BoardCursor::cellRect(int x, int y) const {
    return owner.toWidget(QRect(cellLeft(x), cellTop(y), kCellSize, kCellSize)).translated(-pos());
}

void BoardCursor::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    // The frame in client pixels, shown at the window's scale.
    const QRectF f =
        owner
            .toWidget(QRectF(cellLeft(cx), cellTop(cy), kCellSize, kCellSize)
                          .adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset))
            .translated(-pos());
    const qreal w = kFrameWidth * owner.pictureScale();
    QPainter p(this);
    // Whole logical pixels, so the frame stays sharp.
    p.fillRect(QRectF(f.left(), f.top(), f.width(), w).toRect(), kFrameColour);
    p.fillRect(QRectF(f.left(), f.bottom() - w, f.width(), w).toRect(), kFrameColour);
    p.fillRect(QRectF(f.left(), f.top(), w, f.height()).toRect(), kFrameColour);
    p.fillRect(QRectF(f.right() - w, f.top(), w, f.height()).toRect(), kFrameColour);
}

void BoardCursor::repaintCell(int x, int y) {
    // Through the window's own flush: a repaint asked of the window system
    // would paint the cell plain and take its marker away.
    owner.flushArea(cellRect(x, y).translated(pos()));
}

void BoardCursor::focusInEvent(QFocusEvent*) {
    // No base call: it would ask the window system for a repaint.
    repaintCell(cx, cy);
    announceFocus();
}

void BoardCursor::focusOutEvent(QFocusEvent*) {
    // Later, from the event loop: the window also loses the focus while it
    // is being destroyed, and then there is nothing left to repaint.
    QTimer::singleShot(0, this, [this] { repaintCell(cx, cy); });
}

void BoardCursor::moveCursor(int x, int y) {
    x = std::clamp(x, 1, 8);
    y = std::clamp(y, 1, 8);
    if (x == cx && y == cy) return;
    const int oldX = cx, oldY = cy;
    cx = x;
    cy = y;
    repaintCell(oldX, oldY);
    repaintCell(cx, cy);
    announceFocus();
}

void BoardCursor::activate(int x, int y) {
    moveCursor(x, y);
    owner.press(cellLeft(cx), cellTop(cy));
}

void BoardCursor::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveCursor(cx - 1, cy);
        break;
    case Qt::Key_Right:
        moveCursor(cx + 1, cy);
        break;
    case Qt::Key_Up:
        moveCursor(cx, cy - 1);
        break;
    case Qt::Key_Down:
        moveCursor(cx, cy + 1);
        break;
    case Qt::Key_Home:
        moveCursor(1, cy);
        break;
    case Qt::Key_End:
        moveCursor(8, cy);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // One press per key press, as a held mouse button plays once.
        if (!event->isAutoRepeat()) {
            owner.narrator()->boardPressed();
            activate(cx, cy);
        }
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void BoardCursor::announceFocus() {
    if (!hasFocus()) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(boardChildIndex(cx, cy));
    QAccessible::updateAccessibility(&focus);
}

void BoardCursor::announceChanges() {
    Quorb& q = owner.controller();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            QString now = cellDescription(q, x, y);
            QString& before = told[boardChildIndex(x, y)];
            if (now == before) continue;
            before = std::move(now);
            // The first look only learns what the board holds.
            if (!primed) continue;
            QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
            changed.setChild(boardChildIndex(x, y));
            QAccessible::updateAccessibility(&changed);
        }
    }
    primed = true;
    if (toldComputer != q.st().hdiscs || toldPlayer != q.st().pdiscs) {
        toldComputer = q.st().hdiscs;
        toldPlayer = q.st().pdiscs;
        describeControls(owner);
    }
    // The board tells the computer's turn that led to the shown position,
    // as the record of turns has it for any position reached.
    const QString text = shownTurnDescription(q.game);
    if (text != turnText) {
        turnText = text;
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace quorb
