// The game's entry: the three forms, a game file if one is named, the event
// loop, exit code 0.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <memory>

#include "quorb_version.h"
#include "ui/qt/command_line.h"
#include "ui/qt/form1.h"
#include "ui/qt/playerform.h"
#include "ui/qt/texts.h"
#include "ui/qt/unit1.h"

int main(int argc, char* argv[]) {
    // --help and --version need no display: answered before Qt looks for one.
    if (argc > 1) {
        QStringList arguments;
        for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
        const quorb::CommandLineAnswer answer = quorb::answerCommandLine(arguments);
        std::fputs(answer.out.toLocal8Bit().constData(), stdout);
        std::fputs(answer.err.toLocal8Bit().constData(), stderr);
        if (answer.exitCode) return *answer.exitCode;
    }
    // The window follows the desktop's scale (QT_SCALE_FACTOR,
    // QT_SCREEN_SCALE_FACTORS, the X server's DPI, a Wayland output scale),
    // 1.25 and 1.5 included: its layout is in logical pixels and its
    // pictures are drawn for the screen's device pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    // Lets the desktop match the window to its entry and icon (Wayland's app ID).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORB_APP_ID));
    QApplication::setApplicationVersion(QUORB_VERSION);
    // The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English
    // when none of them names a language the game ships.
    quorb::installDesktopLanguage(app);
    try {
        auto form1 = std::make_unique<quorb::TForm1>();
        // The settings file could not be written; the message has been shown.
        if (!form1->constructed()) return 0;
        auto aboutBox = std::make_unique<quorb::TAboutBox>();
        quorb::AboutBox = aboutBox.get();
        // The auxiliary form: made after the About box and never shown.
        const auto form2 = std::make_unique<quorb::TForm2>();
        form1->show();
        // quorb FILE: a game from a transcript or a board text.
        if (const QStringList args = QApplication::arguments(); args.size() > 1)
            form1->openfile(args.at(1));
        QApplication::exec();
        quorb::AboutBox = nullptr;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QString::fromUtf8(e.what()));
    }
    return 0;
}
