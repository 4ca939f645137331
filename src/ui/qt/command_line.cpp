#include "ui/qt/command_line.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "quorb_version.h"
#include "ui/qt/texts.h"

namespace quorb {
namespace {

// The window at its default size, menu bar included: what a screen must
// hold at least half of.
constexpr QSize kDefaultWindow(396, 480);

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

// The usage error for a file name with nothing in it.
QString emptyNameText(const QString& program) {
    return usageErrorText(program,
                          translated(QT_TRANSLATE_NOOP("Quorb", "The file name is empty.")));
}

// The length of the UTF-8 sequence at `at`, 0 when there is none: a
// shortest form, no surrogate, nothing above U+10FFFF.
int utf8Length(const unsigned char* at, const unsigned char* end, char32_t& code) {
    const unsigned char b = at[0];
    int n = 0;
    char32_t least = 0;
    if (b < 0x80) {
        code = b;
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        least = 0x80;
        code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        least = 0x800;
        code = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        least = 0x10000;
        code = b & 0x07;
    } else {
        return 0;
    }
    if (end - at < n) return 0;
    for (int i = 1; i < n; ++i) {
        if ((at[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (at[i] & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

QString argumentText(const char* argument) {
    QString text;
    const auto* at = reinterpret_cast<const unsigned char*>(argument);
    const unsigned char* end = at + std::strlen(argument);
    while (at < end) {
        char32_t code = 0;
        if (const int n = utf8Length(at, end, code); n > 0) {
            text += QString::fromUcs4(&code, 1);
            at += n;
        } else {
            text += QChar(char16_t(0xDC00 + *at++));
        }
    }
    return text;
}

// `english` in the desktop's language without an application object, for
// what is said before Qt is up or while it fails to come up.
QString inDesktopLanguage(const char* english) {
    const QString language = chooseLanguage(QLocale::system().uiLanguages(), shippedLanguages());
    QTranslator catalogue;
    if (!language.isEmpty() && catalogue.load("quorb_" + language, ":/i18n")) {
        const QString text = catalogue.translate(kTextContext, english);
        if (!text.isEmpty()) return text;
    }
    return QString::fromUtf8(english);
}

// Whether `text` is a scale: a number above 0 that is finite.
bool isScale(const QString& text) {
    bool ok = false;
    const double f = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(f) && f > 0;
}

QString helpText() {
    QCommandLineParser help;
    describeOptions(help);
    return help.helpText();
}

} // namespace

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << argumentText(argv[i]);
    return arguments;
}

std::string argumentBytes(const QString& argument) {
    std::string bytes;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t c = argument[i].unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < argument.size() &&
                          argument[i + 1].isLowSurrogate();
        if (!pair && c >= 0xDC80 && c <= 0xDCFF) {
            bytes += static_cast<char>(c - 0xDC00);
            continue;
        }
        bytes += argument.mid(i, pair ? 2 : 1).toStdString();
        if (pair) ++i;
    }
    return bytes;
}

QString noDisplayText(const QString& why) {
    QString text = inDesktopLanguage(QT_TRANSLATE_NOOP(
        "Quorb", "quorb: no display could be opened. The game needs a graphical desktop: start "
                 "it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or "
                 "WAYLAND_DISPLAY=wayland-0 quorb (Wayland)."));
    text += '\n';
    if (!why.isEmpty()) text += "(" + why.trimmed() + ")\n";
    return text;
}

QString dropImpossibleScales() {
    QString said;
    //: %1 is the variable's name, %2 its value.
    const char* dropped = QT_TRANSLATE_NOOP(
        "Quorb", "quorb: %1=%2 is no scale; the window takes the desktop's own scale.");
    const QString single = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (!single.isEmpty() && !isScale(single)) {
        qunsetenv("QT_SCALE_FACTOR");
        said += inDesktopLanguage(dropped).arg("QT_SCALE_FACTOR", single) + '\n';
    }
    // "1.5" or "1.5;2" or "HDMI-1=1.5;DP-1=2".
    const QString each = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    for (const QString& entry : each.split(QRegularExpression("[;,]"), Qt::SkipEmptyParts)) {
        if (isScale(entry.section('=', -1))) continue;
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        said += inDesktopLanguage(dropped).arg("QT_SCREEN_SCALE_FACTORS", each) + '\n';
        break;
    }
    return said;
}

QString scaleProblem(qreal ratio, QSize available) {
    const QSize least(kDefaultWindow.width() / 2, kDefaultWindow.height() / 2);
    const bool fits = std::isfinite(ratio) && ratio > 0 &&
                      (ratio <= 1 || (available.width() >= least.width() &&
                                      available.height() >= least.height()));
    if (fits) return {};
    //: %1 is the scale, %2 x %3 the window's size in pixels at that scale.
    const QString text = translated(QT_TRANSLATE_NOOP(
        "Quorb",
        "quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the "
        "screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %."));
    const auto device = [ratio](int logical) {
        const double pixels = logical * ratio;
        return std::isfinite(pixels) && pixels > 0 ? QString::number(pixels, 'g', 10)
                                                   : QString("0");
    };
    return text.arg(QString::number(ratio), device(kDefaultWindow.width()),
                    device(kDefaultWindow.height())) +
           '\n';
}

void avoidStartingABus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    // Where D-Bus finds the session's bus without the variable.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &info) == 0 &&
        S_ISSOCK(info.st_mode))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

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
    // "" names no file; said rather than starting as if none was named.
    if (files.size() == 1 && files.first().isEmpty()) {
        return {2,
                {},
                inDesktopLanguage(arguments, program, [&] { return emptyNameText(program); }),
                {}};
    }
    return {{}, {}, {}, files.value(0)};
}

} // namespace quorb
