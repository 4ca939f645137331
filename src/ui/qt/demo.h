// The computer against itself at a pace a person can follow: a timer plays
// one turn of the demo every half second, and any press or key stops it.
// The window is never blocked: each turn is one short handler.
#pragma once

#include <QObject>
#include <QTimer>

namespace quorb {

class TForm1;

class DemoPlayer : public QObject {
    Q_OBJECT
  public:
    // Time between two turns of the demo.
    static constexpr int kPaceMs = 500;

    explicit DemoPlayer(TForm1& form);
    // Starts or stops the timer as the controller's demo runs or not; called
    // after every handler.
    void sync();
    bool running() const { return timer.isActive(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void step();

    TForm1& form;
    QTimer timer;
    bool filtering = false;
};

} // namespace quorb
