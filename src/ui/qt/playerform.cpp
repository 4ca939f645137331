/*
 * The constructor does all the work: it builds a disabled tool window of fixed size and place,
 * grounded in the palette's button colour, and leaves it hidden.
 */
#include "ui/qt/playerform.h"

#include "ui/qt/fonts.h"

namespace quorb {

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    setObjectName("Form2");
    setWindowTitle("Form2");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(226, 351);
    setFont(uiFont(Face::msSansSerif, 11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    move(478, 99);
    setEnabled(false);
}

} // namespace quorb
