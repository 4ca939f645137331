#include "ui/qt/command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <memory>

#include "quorb_version.h"
#include "ui/qt/texts.h"

namespace quorb {
namespace {

// The options QGuiApplication, QApplication and the X11 platform take out
// of the command line themselves (with one dash or two).
bool isQtOption(const QString& name) {
    static const QStringList names =
        QString("platform platformpluginpath platformtheme plugin qwindowgeometry geometry "
                "qwindowtitle title qwindowicon icon reverse session testability style "
                "stylesheet widgetcount qmljsdebugger nograb dograb display name sync visual")
            .split(' ');
    return names.contains(name);
}

// Made afresh each time, so --help reads them in the language installed.
QCommandLineOption helpOption() {
    return {{"h", "help"},
            translated(QT_TRANSLATE_NOOP("Quorb", "Displays help on commandline options."))};
}

QCommandLineOption versionOption() {
    return {{"v", "version"},
            translated(QT_TRANSLATE_NOOP("Quorb", "Displays version information."))};
}

} // namespace

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(translated(
        QT_TRANSLATE_NOOP("Quorb", "Othello (Reversi) against the computer, at six levels.")));
    // "-platform" is one option, as Qt reads it, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    //: The positional argument of --help; "file" and "[file]" stay as they are.
    parser.addPositionalArgument(
        "file",
        translated(QT_TRANSLATE_NOOP("Quorb", "A game to open: a transcript or a board text.")),
        "[file]");
}

CommandLineAnswer answerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describeOptions(parser);
    const QString program =
        arguments.isEmpty() ? QString("quorb") : QFileInfo(arguments.first()).fileName();
    if (!parser.parse(arguments)) {
        QStringList unknown = parser.unknownOptionNames();
        unknown.removeIf(isQtOption);
        if (!unknown.isEmpty()) {
            const QString what =
                unknown.size() == 1 ? "Unknown option '%1'." : "Unknown options: %1.";
            return {
                2,
                {},
                QString(
                    "%1: %2\nUsage: %1 [options] [file]\nTry '%1 --help' for more information.\n")
                    .arg(program, what.arg(unknown.join(", ")))};
        }
    }
    if (parser.isSet(helpOption())) {
        // The usage line names the program as QCoreApplication knows it;
        // a window-less one is enough, and needs no display.
        int argc = 1;
        QByteArray name = arguments.value(0, program).toLocal8Bit();
        char* argv[] = {name.data(), nullptr};
        std::unique_ptr<QCoreApplication> core;
        if (!QCoreApplication::instance()) core = std::make_unique<QCoreApplication>(argc, argv);
        // The help in the language the window would speak.
        if (core) installDesktopLanguage(*core);
        QCommandLineParser help;
        describeOptions(help);
        QString text = help.helpText();
        if (core) installTranslation(*core, {});
        return {0, text, {}};
    }
    // The program's own name, whatever the file is called.
    if (parser.isSet(versionOption())) return {0, "quorb " QUORB_VERSION "\n", {}};
    return {};
}

} // namespace quorb
