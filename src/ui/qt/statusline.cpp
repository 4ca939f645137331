/*
 * Turns each message into a new accessible object registered with Qt, then raises a show event for
 * it. The ids of these objects wait in a short queue, oldest first, and the last one is the single
 * child the status line reports. Older ones stay alive for late questions but are no longer
 * listed. While accessibility is inactive no object is made, though the text is still stored.
 */
#include "ui/qt/statusline.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace quorb {

namespace {

// How many earlier notifications stay answerable.
constexpr std::size_t kKept = 8;

// One message, fixed for its life: a screen reader that reads it late
// still hears what was said then.
class NotificationAccessible : public QAccessibleInterface {
  public:
    NotificationAccessible(StatusLine* line, QString text) : line(line), text_(std::move(text)) {}

    bool isValid() const override { return line; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return line ? line->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(line.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return line ? QRect(line->mapToGlobal(QPoint(0, 0)), QSize()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !line || !line->window()->isVisible();
        return s;
    }

  private:
    // Becomes null once the status line is gone, so a late question finds an invalid, invisible
    // object and not a dangling pointer.
    QPointer<StatusLine> line;
    const QString text_;
};

class StatusLineAccessible : public QAccessibleWidget {
  public:
    explicit StatusLineAccessible(StatusLine* line)
        : QAccessibleWidget(line, QAccessible::StatusBar) {}

    StatusLine* line() const { return static_cast<StatusLine*>(widget()); }
    int childCount() const override { return line()->notification() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? line()->notification() : nullptr;
    }
    // Only the newest notification has an index. An older one that is still kept gets -1, although
    // its parent() leads here.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child == line()->notification() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::State state() const override {
        // Seen or not, it is there for screen readers while the window is.
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = !widget()->window()->isVisible();
        return s;
    }
};

QAccessibleInterface* statusLineFactory(const QString&, QObject* object) {
    // Null for other objects lets Qt go on to its other factories.
    if (auto* line = qobject_cast<StatusLine*>(object)) return new StatusLineAccessible(line);
    return nullptr;
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
    setObjectName("statusline");
    // No pixels and no presses: a sighted user has nothing to see or hit.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QAccessible::installFactory(statusLineFactory);
}

StatusLine::~StatusLine() {
    // The notifications have no QObject behind them, so Qt would not drop them along with a
    // widget; they have to be deleted by id.
    for (unsigned id : shown) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* StatusLine::notification() const {
    return shown.empty() ? nullptr : QAccessible::accessibleInterface(shown.back());
}

void StatusLine::announce(const QString& text) {
    latest = text;
    // The text is stored before this test, so message() is right even when nothing is announced.
    if (text.isEmpty() || !QAccessible::isActive()) return;
    auto* note = new NotificationAccessible(this, text);
    // Registering hands the object to Qt's accessibility cache, which is why only its id is kept
    // here and removal goes through deleteAccessibleInterface.
    shown.push_back(QAccessible::registerAccessibleInterface(note));
    // The ninth message makes nine ids, so the first is deleted and eight remain; the new one, at
    // the back, is never the one removed.
    if (shown.size() > kKept) {
        QAccessible::deleteAccessibleInterface(shown.front());
        shown.pop_front();
    }
    // Sent last, when the note is registered and already the child at index 0, so a reader that
    // follows the event to the status line finds it there.
    QAccessibleEvent added(note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&added);
}

} // namespace quorb
