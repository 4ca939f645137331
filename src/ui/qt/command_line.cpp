#include "ui/qt/command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <memory>

#include "quorb_version.h"
#include "ui/qt/texts.h"

namespace quorb {
namespace {

// The options QGuiApplication, QApplication and the X11 platform take out
// of the command line themselves (with one dash or two), those with a value
// first: the value is theirs, not a file.
const QStringList& qtOptionsWithValue() {
    static const QStringList names =
        QString("platform platformpluginpath platformtheme plugin qwindowgeometry geometry "
                "qwindowtitle title qwindowicon icon session style stylesheet display name "
                "visual")
            .split(' ');
    return names;
}

bool isQtOption(const QString& name) {
    static const QStringList flags =
        QString("reverse testability widgetcount qmljsdebugger nograb dograb sync").split(' ');
    return flags.contains(name) || qtOptionsWithValue().contains(name);
}

QString usageError(const QString& program, const QString& what) {
    return QString("%1: %2\nUsage: %1 [options] [file]\nTry '%1 --help' for more information.\n")
        .arg(program, what);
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
    // Known to the parser so that their values are not taken for files;
    // hidden, as they are Qt's to describe.
    for (const QString& name : qtOptionsWithValue()) {
        QCommandLineOption option(name, {}, "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    const QString program =
        arguments.isEmpty() ? QString("quorb") : QFileInfo(arguments.first()).fileName();
    if (!parser.parse(arguments)) {
        QStringList unknown = parser.unknownOptionNames();
        unknown.removeIf(isQtOption);
        if (!unknown.isEmpty()) {
            const QString what =
                unknown.size() == 1 ? "Unknown option '%1'." : "Unknown options: %1.";
            return {2, {}, usageError(program, what.arg(unknown.join(", "))), {}};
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
        return {0, text, {}, {}};
    }
    // The program's own name, whatever the file is called.
    if (parser.isSet(versionOption())) return {0, "quorb " QUORB_VERSION "\n", {}, {}};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return {2,
                {},
                usageError(program, QString("One file at most, not %1: '%2'.")
                                        .arg(QString::number(files.size()), files.join("', '"))),
                {}};
    return {{}, {}, {}, files.value(0)};
}

} // namespace quorb
