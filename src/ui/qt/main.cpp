// The game's entry: the three forms, a game file if one is named, the event
// loop, exit code 0.
#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>

#include "ui/qt/form1.h"
#include "ui/qt/playerform.h"
#include "ui/qt/unit1.h"

int main(int argc, char* argv[]) {
    // Every position and size of the window is in screen pixels: no
    // scaling for the screen's resolution, whatever the environment asks.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication app(argc, argv);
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
        // quorb FILE: a game from a transcript or a board text.
        if (const QStringList args = QApplication::arguments(); args.size() > 1)
            form1->openfile(args.at(1));
        QApplication::exec();
        quorb::Form2 = nullptr;
        quorb::AboutBox = nullptr;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QString::fromUtf8(e.what()));
    }
    return 0;
}
