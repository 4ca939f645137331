// Plays the opening of a game with mouse presses on Qt's offscreen platform
// and saves the window as it is shown: the picture in the README.
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdio>

#include "game/game.h"
#include "ui/qt/form1.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);

    quorb::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    quorb::GameState& s = form.controller().st();
    // The player takes the last legal cell in scan order each time: a fixed,
    // ordinary-looking opening.
    for (int move = 0; move < 5; ++move) {
        int cx = 0, cy = 0;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                if (s.legalmap[x][y] == 1) cx = x, cy = y;
            }
        }
        if (cx == 0) break;
        const QPoint at =
            form.client()->mapTo(&form, QPoint(quorb::cellLeft(cx) + 24, quorb::cellTop(cy) + 24));
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, at);
    }
    QApplication::processEvents();
    const QImage shot = form.screen()->grabWindow(form.winId()).toImage();
    return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
