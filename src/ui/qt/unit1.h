// The About box: product, version, credit and a mailto link.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>

class QPushButton;

namespace quorb {

// The contact address and the credit line this build was made with.
QString contactAddress();
QString creditText();

// A label that reports a click (press and release over it).
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A white panel framed by a lowered outer and a raised inner bevel.
class BevelPanel : public QFrame {
    Q_OBJECT
  public:
    using QFrame::QFrame;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    BevelPanel* Panel1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Credit = nullptr;
    ClickLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;
    ClickLabel* Label3 = nullptr;
    QLabel* Image1 = nullptr;

  public slots:
    // Asks the desktop to start a message to the contact address.
    void homepage();

  protected:
    // Draws Image1's disc for the box's screen.
    void drawPicture();
    // Escape does not close the box: it has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;
    // Centred on the screen each time it is shown.
    void showEvent(QShowEvent* event) override;
};

extern TAboutBox* AboutBox;

} // namespace quorb
