#include "ui/qt/command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <functional>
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

// Made afresh each time, so --help reads them in the language installed.
QCommandLineOption helpOption() {
    return {{"h", "help"},
            translated(QT_TRANSLATE_NOOP("Quorb", "Displays help on commandline options."))};
}

QCommandLineOption versionOption() {
    return {{"v", "version"},
            translated(QT_TRANSLATE_NOOP("Quorb", "Displays version information."))};
}

// What `make` returns in the language the window would speak. A window-less
// application is enough, and needs no display; the usage line of --help names
// the program as it knows it.
QString inDesktopLanguage(const QStringList& arguments, const QString& program,
                          const std::function<QString()>& make) {
    int argc = 1;
    QByteArray name = arguments.value(0, program).toLocal8Bit();
    char* argv[] = {name.data(), nullptr};
    std::unique_ptr<QCoreApplication> core;
    if (!QCoreApplication::instance()) core = std::make_unique<QCoreApplication>(argc, argv);
    if (core) installDesktopLanguage(*core);
    const QString text = make();
    if (core) installTranslation(*core, {});
    return text;
}

// A usage error: what is wrong, the usage line and where to read more.
QString usageErrorText(const QString& program, const QString& what) {
    //: %1 is the program's name; "[file]" as in --help (a file may be named,
    //: translated as there); "[options]" as Qt's own --help says it.
    const QString usage = translated(QT_TRANSLATE_NOOP("Quorb", "Usage: %1 [options] [file]"));
    const QString more =
        translated(QT_TRANSLATE_NOOP("Quorb", "Try '%1 --help' for more information."));
    // All at once, so a "%1" in an option's name stays as it is.
    return QString("%1: %2\n%3\n%4\n").arg(program, what, usage.arg(program), more.arg(program));
}

// The usage error for options that neither the game nor Qt knows.
QString unknownOptionsText(const QString& program, const QStringList& unknown) {
    const QString what =
        unknown.size() == 1
            ? translated(QT_TRANSLATE_NOOP("Quorb", "Unknown option '%1'.")).arg(unknown.first())
            : translated(QT_TRANSLATE_NOOP("Quorb", "Unknown options: %1."))
                  .arg(joinedList(unknown));
    return usageErrorText(program, what);
}

// The usage error for more than one file.
QString filesText(const QString& program, const QStringList& files) {
    //: %n is how many files were named (two or more), %1 their names.
    const QString what =
        translatedCount(QT_TRANSLATE_N_NOOP("Quorb", "One file at most, not %n: %1."),
                        static_cast<int>(files.size()))
            .arg(joinedList(files));
    return usageErrorText(program, what);
}

QString helpText() {
    QCommandLineParser help;
    describeOptions(help);
    return help.helpText();
}

} // namespace

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(translated(
        QT_TRANSLATE_NOOP("Quorb", "Othello (Reversi) against the computer, at six levels.")));
    // "-platform" is one option, as Qt reads it, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    parser.addPositionalArgument(
        //: The name of the file argument in --help's list of arguments.
        translated(QT_TRANSLATE_NOOP("Quorb", "file")),
        translated(QT_TRANSLATE_NOOP("Quorb", "A game to open: a transcript or a board text.")),
        //: The file argument in --help's usage line; the brackets say it may be left out.
        translated(QT_TRANSLATE_NOOP("Quorb", "[file]")));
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
            return {2,
                    {},
                    inDesktopLanguage(arguments, program,
                                      [&] { return unknownOptionsText(program, unknown); }),
                    {}};
        }
    }
    if (parser.isSet(helpOption())) {
        return {0, inDesktopLanguage(arguments, program, helpText), {}, {}};
    }
    // The program's own name, whatever the file is called.
    if (parser.isSet(versionOption())) return {0, "quorb " QUORB_VERSION "\n", {}, {}};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return {2,
                {},
                inDesktopLanguage(arguments, program, [&] { return filesText(program, files); }),
                {}};
    }
    return {{}, {}, {}, files.value(0)};
}

} // namespace quorb
