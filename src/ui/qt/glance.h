// Following the game at a glance, each an option of the Game menu: a mark
// on the last disc placed, the turned discs turning over, a-h and 1-8 on the
// board, a status line and a list of the moves. With every option off
// nothing here draws a pixel or makes a widget.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "game/game.h"

class QDockWidget;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPainter;

namespace quorb {

class TForm1;

class Glance : public QObject {
    Q_OBJECT
  public:
    // How long one turn's animation runs.
    static constexpr int kTurnMs = 330;

    explicit Glance(TForm1& form);

    bool on(Control option) const;
    // An option changed: panels shown or hidden, the board's marks redrawn.
    void apply();
    // What the options add to cell (x, y) just painted with picture `index`
    // at canvas rectangle `target`.
    void decorate(QPainter& p, int x, int y, int index, const QRect& target) const;
    // Around every handler that may change the position: the picture shown
    // before is kept, and afterwards the marks, the status line and the
    // move list follow and the animation starts.
    void beforeAction();
    void afterAction();
    // While set, draws reach the canvas but wait for the animation.
    bool holding() const { return hold; }
    // The computer's search is on its way: once it has taken longer than
    // kLongSearchMs, the held picture (your move) is shown as it is, and
    // only the turns still to come are animated.
    void searching();
    static constexpr int kLongSearchMs = 150;

    // The animation: whether one runs, the frame `ms` after its start (the
    // last one from the end on), and its end at once.
    bool animating() const { return !phases.empty(); }
    void showFrame(int ms);
    void finish();
    int animationMs() const { return static_cast<int>(phases.size()) * kTurnMs; }

    // The status line's text, and the panels while shown (else null).
    QString statusText() const;
    QLabel* statusLabel() const { return status; }
    QListWidget* moveList() const { return list; }
    // The cell the last-move mark is on, 0 for none.
    int markedCell() const { return mark; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One turn's change on the board: the disc placed and the discs turned.
    struct Phase {
        int cell = 0;
        int picture = 0; // the mover's picture, 1 or 2
        std::vector<int> flips;
    };

    // Runs `change` to a panel, keeping the client area's size.
    void keepClientSize(const std::function<void()>& change);
    void updateMark();
    void updateStatus();
    void updateList();
    void goTo(QListWidgetItem* item);
    void redrawCell(int cell);
    void redrawAll();
    // Whether the turns made since the press turn the picture before into
    // the one after.
    bool turnsExplainChange() const;
    void startAnimation();
    // Paints cell `cell` at frame fraction t of `phase` onto the canvas.
    void paintTurning(QPainter& p, const Phase& phase, int cell, double t) const;

    TForm1& form;
    int mark = 0;
    QLabel* status = nullptr;
    QLabel* sides = nullptr;
    QDockWidget* dock = nullptr;
    QListWidget* list = nullptr;
    bool filling = false;
    int listedAt = -1;

    bool hold = false;
    int turnsBefore = 0;
    QElapsedTimer pressed;
    std::array<int, 64> before{};
    std::array<int, 64> after{};
    std::vector<Phase> phases;
    QTimer ticker;
    QElapsedTimer clock;
};

} // namespace quorb
