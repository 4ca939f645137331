// A status line only screen readers see. Each message becomes a fresh
// notification inside it: Orca speaks a notification the moment it shows,
// whatever has the focus, and inside a status bar without calling it one.
// (Qt 6.4 has no announcement event, and its name and description change
// events reach Orca without the new text, so they are not spoken.)
#pragma once

#include <QString>
#include <QWidget>
#include <deque>

class QAccessibleInterface;

namespace quorb {

class StatusLine : public QWidget {
    Q_OBJECT
  public:
    explicit StatusLine(QWidget* parent);
    ~StatusLine() override;

    // Tells screen readers `text` now; the screen shows nothing.
    void announce(const QString& text);
    // The latest message, "" before the first.
    QString message() const { return latest; }
    // The notification of the latest message, or null before the first.
    QAccessibleInterface* notification() const;

  private:
    QString latest;
    // The notifications still alive, newest last: a screen reader may still
    // ask about one a moment after a newer one showed.
    std::deque<unsigned> shown;
};

} // namespace quorb
