/*
 * Puts the board and its discs into words and serves them to screen readers through Qt's
 * accessibility interfaces. A factory wraps the board widget in a table object, which makes a cell
 * object the first time a cell is asked for and keeps its id for later requests. Cells store no
 * text: a query reads the game's state at that moment, so the answer follows the board without
 * being refreshed. BoardCursor builds the same descriptions to notice changes and names the cell
 * in its events by child index, so the numbering here and in boardChildIndex must stay the same.
 * Coordinates x and y run from 1 to 8, table rows and columns from 0 to 7.
 */
#include "ui/qt/boardaccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <array>

#include "game/notation.h"
#include "ui/qt/boardcursor.h"
#include "ui/qt/form1.h"
#include "ui/qt/narrator.h"
#include "ui/qt/texts.h"

namespace quorb {

// ---- Texts -----------------------------------------------------------------

namespace {

// The cell's disc, by owner and colour or by colour alone, and its marks.
QString describeCell(const Game& game, int x, int y, bool bycolour, bool legal) {
    const GameState& s = game.st;
    const int v = s.board[cellIndex(x, y)];
    QString text;
    if (v == kComputer || v == kPlayer) {
        // The colour belongs to the side, not to the cell: the board holds only the owner, and
        // hcolor or pcolor says whether that owner plays light (1) or dark.
        const bool light = (v == kComputer ? s.hcolor : s.pcolor) == 1;
        if (bycolour) {
            text = light ? QCoreApplication::translate("Quorb", "a light disc")
                         : QCoreApplication::translate("Quorb", "a dark disc");
        } else if (v == kPlayer) {
            text = light ? QCoreApplication::translate("Quorb", "your light disc")
                         : QCoreApplication::translate("Quorb", "your dark disc");
        } else {
            text = light ? QCoreApplication::translate("Quorb", "the computer's light disc")
                         : QCoreApplication::translate("Quorb", "the computer's dark disc");
        }
    } else {
        // Any board value other than the two sides is read as an empty cell.
        text = QCoreApplication::translate("Quorb", "empty");
    }
    QStringList parts{text};
    if (legal) parts << QCoreApplication::translate("Quorb", "legal move");
    if (game.hintshown(x, y)) parts << QCoreApplication::translate("Quorb", "hint");
    return joinedList(parts);
}

} // namespace

QString cellDescription(const Game& game, int x, int y) {
    // Wording for a game without a mode: discs are told by owner, and legal moves are those the
    // game itself shows.
    return describeCell(game, x, y, false, game.legalshown(x, y));
}

// BoardCursor compares this text with the one it told last, so whatever changes the words here, a
// change of mode included, is announced as a changed cell.
QString cellDescription(const Quorb& q, int x, int y) {
    return describeCell(q.game, x, y, q.mode() != Mode::computer, q.legalshown(x, y));
}

namespace {

// A turn's words, then the result when there is one.
QString withResult(const QString& text, const QString& result) {
    // Either part may be missing; joining happens only when both have words, so no empty sentence
    // is spoken.
    if (result.isEmpty()) return text;
    return text.isEmpty() ? result : joinedSentences({text, result});
}

} // namespace

// A TurnNote is recast as a Turn so that both descriptions share turnText. Cell 0 stands for two
// cases: with passed set it is a pass, without it the turn is told as the end of the game.
QString turnDescription(const Quorb::TurnNote& turn, const QString& result) {
    const Turn told{.side = kComputer, .cell = turn.cell, .ended = turn.cell == 0 && !turn.passed};
    return withResult(turnText(told, false), result);
}

QString shownTurnDescription(const Game& game) {
    // When the last shown turn is not the computer's, the turn kept in placed is told instead. If
    // that is not the computer's either, only the result remains, which is always taken from the
    // last turn.
    const Turn& t = game.shownturns().last();
    // What the computer did to reach the shown position, or did there.
    const Turn& computers = t.side == kComputer ? t : game.shownturns().placed;
    return withResult(computers.side == kComputer ? turnText(computers, false) : QString(),
                      turnResult(t));
}

namespace {

// Only marked for translation here; the lookup happens at each query in text().
const char* const kBoardName = QT_TRANSLATE_NOOP("Quorb", "Board");

// ---- The board -------------------------------------------------------------

class BoardAccessible;

// A cell of the table, found through the table's interface. It offers no
// table-cell interface of its own: with one, Orca works out the cell's row
// and reads every cell of a row it enters (the names of the whole row on
// every Up or Down); without, it reads the one cell the cursor is on.
class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    CellAccessible(BoardCursor* board, int x, int y) : board(board), x(x), y(y) {}

    // The QPointer turns null when the board widget is destroyed, while a screen reader may still
    // hold this cell. That is why the methods below test it before use.
    bool isValid() const override { return board; }
    QObject* object() const override { return nullptr; }
    // A child widget normally has no native window of its own, so the handle comes from the
    // top-level window.
    QWindow* window() const override { return board ? board->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(board.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!board) return {};
        if (t == QAccessible::Name) return QString::fromStdString(cellname(cellIndex(x, y)));
        if (t == QAccessible::Description) return cellDescription(board->form().controller(), x, y);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!board) return {};
        // cellRect is relative to the board, but screen readers expect screen coordinates; only
        // the corner needs mapping, the size stays.
        const QRect r = board->cellRect(x, y);
        return QRect(board->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        if (!board || !board->isVisible()) s.invisible = true;
        // A cell counts as focused only while the board has the keyboard focus and its cursor is
        // here, which agrees with focusChild of the table.
        s.focused = board && board->hasFocus() && board->cursorX() == x && board->cursorY() == y;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast must come before the conversion to void*: with two base classes, the action
        // part lies at another address than the object itself.
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Pressing the cell plays it, as Space on the cursor cell does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (board && action == pressAction()) board->activate(x, y);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<BoardCursor> board;
    const int x;
    const int y;
};

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit BoardAccessible(BoardCursor* board) : QAccessibleWidget(board, QAccessible::Table) {}

    // Cells have no QObject whose end would make Qt drop them, so the table removes those it
    // registered. An id of 0 marks a cell that was never asked for.
    ~BoardAccessible() override {
        for (QAccessible::Id id : cellIds) {
            if (id) QAccessible::deleteAccessibleInterface(id);
        }
    }

    BoardCursor* board() const { return static_cast<BoardCursor*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return translated(kBoardName);
        if (t == QAccessible::Description) return board()->lastTurnText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 64; }
    // Creates the cell on first request and registers it, after which Qt's cache owns it and the
    // id finds it again. The index is undone into coordinates: 19 gives x = 19 % 8 + 1 = 4 and y =
    // 19 / 8 + 1 = 3, and boardChildIndex(4, 3) leads back to 19.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= 64) return nullptr;
        QAccessible::Id& id = cellIds[index];
        if (!id) {
            id = QAccessible::registerAccessibleInterface(
                new CellAccessible(board(), index % 8 + 1, index / 8 + 1));
        }
        return QAccessible::accessibleInterface(id);
    }
    // Looks only at cells already registered; one that was never handed out cannot be the one
    // asked about, so nothing is created here.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < 64; ++i) {
            if (cellIds[i] && QAccessible::accessibleInterface(cellIds[i]) == child) return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int gx, int gy) const override {
        const QPoint at = board()->mapFromGlobal(QPoint(gx, gy));
        if (!board()->rect().contains(at)) return nullptr;
        // The client pixel under the point, at the window's scale.
        const TForm1& form = board()->form();
        const QPoint c = form.toClient(form.client()->mapFromGlobal(QPointF(gx, gy)));
        // The board's rectangle is a pixel larger than its eight cell pitches, and scaling can
        // round, so a point on the edge is held to the nearest cell.
        const int x = std::clamp(cellColumn(c.x()), 1, 8), y = std::clamp(cellRow(c.y()), 1, 8);
        return child(boardChildIndex(x, y));
    }
    // Must name the same child as the focus event BoardCursor sends, or the reader would speak a
    // different cell from the one announced.
    QAccessibleInterface* focusChild() const override {
        if (!board()->hasFocus()) return nullptr;
        return child(boardChildIndex(board()->cursorX(), board()->cursorY()));
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The table: row y - 1, column x - 1.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Row comes first here but x comes first in boardChildIndex, hence the swap: row 2, column 3
    // is cell (4, 3), child 19.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= 8 || column < 0 || column >= 8) return nullptr;
        return child(boardChildIndex(column + 1, row + 1));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Column 3 is headed "d" and row 2 is headed "3".
    QString columnDescription(int column) const override {
        return column >= 0 && column < 8 ? QString(QChar('a' + column)) : QString();
    }
    QString rowDescription(int row) const override {
        return row >= 0 && row < 8 ? QString::number(row + 1) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 8; }
    int rowCount() const override { return 8; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    // Filled by child(), which is const, hence mutable. Zero means not yet created.
    mutable std::array<QAccessible::Id, 64> cellIds{};
};

// Returning nullptr for other objects lets Qt go on to its remaining factories.
QAccessibleInterface* boardFactory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<BoardCursor*>(object)) return new BoardAccessible(board);
    return nullptr;
}

} // namespace

void installBoardAccessibility() {
    // Qt keeps a factory once, however often it is installed. Qt's own
    // factory comes first for its classes, so only the board is ours.
    QAccessible::installFactory(boardFactory);
}

void describeControls(TForm1& form) {
    for (const Command& c : commands()) {
        // Rows whose control is not a widget, or which give no name of their own, are skipped and
        // keep what Qt tells by default.
        auto* w = qobject_cast<QWidget*>(form.control(c.control));
        if (!w || !c.name) continue;
        QString name = translated(c.name);
        // A label's name holds a placeholder for its count. The number is filled in before the
        // comparison below, so a new count registers as a new name.
        if (c.place == Place::label) name = name.arg(form.countText(c.control));
        // Setting a name tells screen readers it changed; only when it did.
        if (w->accessibleName() != name) w->setAccessibleName(name);
        const QString description = translated(c.description);
        if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
    }
}

} // namespace quorb
