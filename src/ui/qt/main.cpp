// The game's entry: the three forms, a game file if one is named, the event
// loop, exit code 0.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>

#include "quorb_version.h"
#include "ui/qt/command_line.h"
#include "ui/qt/form1.h"
#include "ui/qt/playerform.h"
#include "ui/qt/texts.h"
#include "ui/qt/unit1.h"

namespace {

// Writes what --help or --version print; false, said on standard error,
// when it did not get out. A reader that went away (a pipe closed early)
// is no error to report.
bool printed(const QString& text) {
    errno = 0;
    std::fputs(text.toLocal8Bit().constData(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    const int error = errno;
    if (error != EPIPE)
        std::fprintf(stderr, "quorb: cannot write to standard output: %s\n",
                     std::strerror(error != 0 ? error : EIO));
    return false;
}

// Set while QApplication opens its display. Qt ends a program that finds
// none with a fatal error, a core dump and advice to reinstall; we say what
// is wrong and end with kNoWindowStatus instead. Qt's warnings of that time
// are held back: the first of them, the reason, goes with our message.
bool openingDisplay = false;
QStringList heldBack;
QtMessageHandler qtHandler = nullptr;

void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (openingDisplay && type == QtFatalMsg) {
        const QString said = quorb::noDisplayText(heldBack.value(0));
        std::fputs(said.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(quorb::kNoWindowStatus);
    }
    if (openingDisplay && type != QtDebugMsg) {
        heldBack << text;
        return;
    }
    qtHandler(type, context, text);
}

} // namespace

int main(int argc, char* argv[]) {
    // --help and --version need no display: answered before Qt looks for one.
    const QStringList arguments = quorb::argumentsOf(argc, argv);
    const quorb::CommandLineAnswer answer = quorb::answerCommandLine(arguments);
    if (answer.exitCode) {
        // A closed pipe is a write error like any other, seen where output is checked.
        std::signal(SIGPIPE, SIG_IGN);
        std::fputs(answer.err.toLocal8Bit().constData(), stderr);
        if (!printed(answer.out)) return 1;
        return *answer.exitCode;
    }
    // The window follows the desktop's scale (QT_SCALE_FACTOR,
    // QT_SCREEN_SCALE_FACTORS, the X server's DPI, a Wayland output scale),
    // 1.25 and 1.5 included: its layout is in logical pixels and its
    // pictures are drawn for the screen's device pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    quorb::avoidStartingABus();
    // A scale of 0 or nan leaves no window that can be seen or closed.
    std::fputs(quorb::dropImpossibleScales().toLocal8Bit().constData(), stderr);
    qtHandler = qInstallMessageHandler(startupMessages);
    openingDisplay = true;
    QApplication app(argc, argv);
    openingDisplay = false;
    qInstallMessageHandler(qtHandler);
    for (const QString& text : std::exchange(heldBack, {}))
        qtHandler(QtWarningMsg, QMessageLogContext(), text);
    // Lets the desktop match the window to its entry and icon (Wayland's app ID).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORB_APP_ID));
    QApplication::setApplicationVersion(QUORB_VERSION);
    // The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English
    // when none of them names a language the game ships.
    quorb::installDesktopLanguage(app);
    // A scale that would draw the window many times the screen's size.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QString problem =
            quorb::scaleProblem(screen->devicePixelRatio(), screen->availableGeometry().size());
        if (!problem.isEmpty()) {
            std::fputs(problem.toLocal8Bit().constData(), stderr);
            return quorb::kNoWindowStatus;
        }
    }
    try {
        auto form1 = std::make_unique<quorb::TForm1>();
        // The settings file could not be written; the message has been shown.
        if (!form1->constructed()) return 0;
        // The main window is its parent: a window manager or compositor then
        // keeps the modal box above the window it blocks.
        auto aboutBox = std::make_unique<quorb::TAboutBox>(form1.get());
        quorb::AboutBox = aboutBox.get();
        // The auxiliary form: made after the About box and never shown.
        const auto form2 = std::make_unique<quorb::TForm2>();
        form1->show();
        // quorb FILE: a game from a transcript or a board text.
        if (!answer.file.isEmpty()) form1->openfile(quorb::argumentBytes(answer.file));
        QApplication::exec();
        quorb::AboutBox = nullptr;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              QString::fromUtf8(e.what()));
    }
    return 0;
}
