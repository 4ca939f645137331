// Playing without a mouse: a widget laid over the board that takes the
// keyboard focus after the other controls, moves a cursor cell with the
// arrow keys and presses the cursor cell with Space or Enter. It draws
// nothing but the focus frame, and only while it has the focus.
#pragma once

#include <QWidget>
#include <array>

namespace quorb {

class TForm1;

class BoardCursor : public QWidget {
    Q_OBJECT
  public:
    explicit BoardCursor(TForm1& form);

    TForm1& form() const { return owner; }
    // The cursor cell: column x and row y, 1 to 8.
    int cursorX() const { return cx; }
    int cursorY() const { return cy; }
    // Puts the cursor on (x, y) and presses that cell as a left mouse press
    // on it would; a screen reader's "press" on a cell comes here.
    void activate(int x, int y);
    // The cell's rectangle in this widget's coordinates, at the window's scale.
    QRect cellRect(int x, int y) const;

    // Tells screen readers what changed since the last look: cell contents,
    // the counts and the computer's latest turn. Runs whenever the event loop
    // is about to wait, so always after the handler that made the change.
    void announceChanges();
    // What the computer did in the turn that led to the shown position, in
    // words; empty when the position came otherwise.
    QString lastTurnText() const { return turnText; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void moveCursor(int x, int y);
    // Shows the cursor cell again from the canvas, frame or no frame.
    void repaintCell(int x, int y);
    void announceFocus();

    TForm1& owner;
    int cx = 1;
    int cy = 1;
    // What each cell told screen readers last, index 8 * (y - 1) + (x - 1).
    std::array<QString, 64> told{};
    bool primed = false;
    int toldComputer = -1;
    int toldPlayer = -1;
    QString turnText;
};

} // namespace quorb
