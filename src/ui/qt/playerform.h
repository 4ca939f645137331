// An auxiliary form with nothing on it; created at start-up and never shown.
#pragma once

#include <QWidget>

namespace quorb {

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;

} // namespace quorb
