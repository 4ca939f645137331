// An auxiliary form with nothing on it, made at start-up after the About box
// and never shown, enabled or reached afterwards (so nothing holds it but
// the program's entry).
#pragma once

#include <QWidget>

namespace quorb {

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);
};

} // namespace quorb
