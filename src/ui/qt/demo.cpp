#include "ui/qt/demo.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include "ui/qt/form1.h"

namespace quorb {

DemoPlayer::DemoPlayer(TForm1& owner) : QObject(&owner), form(owner) {
    timer.setInterval(kPaceMs);
    connect(&timer, &QTimer::timeout, this, &DemoPlayer::step);
}

void DemoPlayer::sync() {
    const bool on = form.controller().demorunning();
    if (on && !timer.isActive()) timer.start();
    if (!on) timer.stop();
    // Presses and keys anywhere in the program stop the demo, and only
    // while it runs is anything watched.
    if (on != filtering) {
        filtering = on;
        if (on)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }
}

void DemoPlayer::step() {
    form.playdemo();
}

bool DemoPlayer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat();
    if (key || type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) {
        form.controller().stopdemo();
        sync();
    }
    // The press or key is then handled as it always is.
    return QObject::eventFilter(watched, event);
}

} // namespace quorb
