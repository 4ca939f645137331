// The game's entry: the three forms, the event loop, exit code 0.
#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>

#include "ui/qt/form1.h"
#include "ui/qt/playerform.h"
#include "ui/qt/texts.h"
#include "ui/qt/unit1.h"

int main(int argc, char* argv[]) {
    // Every position and size of the window is in screen pixels: no
    // scaling for the screen's resolution, whatever the environment asks.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication app(argc, argv);
    // Lets the desktop match the window to its entry and icon (Wayland's app ID).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORB_APP_ID));
    // The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English
    // when none of them names a language the game ships.
    quorb::installDesktopLanguage(app);
    try {
        auto form1 = std::make_unique<quorb::TForm1>();
        quorb::Form1 = form1.get();
        // The settings file could not be written; the message has been shown.
        if (!form1->constructed()) return 0;
        auto aboutBox = std::make_unique<quorb::TAboutBox>();
        quorb::AboutBox = aboutBox.get();
        auto form2 = std::make_unique<quorb::TForm2>();
        quorb::Form2 = form2.get();
        form1->show();
        QApplication::exec();
        quorb::Form2 = nullptr;
        quorb::AboutBox = nullptr;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QString::fromUtf8(e.what()));
    }
    return 0;
}
