// The About box: product, version, credit and a mailto link.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>

#include "ui/qt/picturescale.h"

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
    // Bevel lines are this many logical pixels wide.
    qreal lineScale = 1;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Shows the box `scale` times its size, in the main window's proportions.
    void setPictureScale(qreal scale);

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

  private:
    PictureScale layout;
    // Device pixels per picture pixel Image1 was drawn for.
    qreal pictureRatio = 0;
};

extern TAboutBox* AboutBox;

} // namespace quorb
