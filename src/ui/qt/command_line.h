// What `quorb` does with its command line before any window exists:
// --help and --version are answered at once, without a display; an option
// that neither the game nor Qt knows is a usage error.
#pragma once

#include <QCommandLineParser>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace quorb {

// The game's options; the place to add more.
void describeOptions(QCommandLineParser& parser);

struct CommandLineAnswer {
    // Set when the program is to stop at once with this exit code.
    std::optional<int> exitCode;
    QString out;  // for standard output
    QString err;  // for standard error
    QString file; // the game to open, if one is named
};

// main()'s arguments as text, and one of them back as the bytes it was.
// Qt reads arguments as UTF-8; a byte that is no part of UTF-8 (a name
// written in Latin-1, say) becomes a lone surrogate, U+DC80 to U+DCFF,
// which no decoded text holds, so that a file name reaches open() byte for
// byte.
QStringList argumentsOf(int argc, char** argv);
std::string argumentBytes(const QString& argument);

// Reads the arguments as main() gets them, the program's name first. Qt's
// own options (-platform, -style, ...) are left for QApplication to take,
// their values with them; what is left, or follows "--", is the file.
CommandLineAnswer answerCommandLine(const QStringList& arguments);

// The exit status when no window can be shown: no display could be opened,
// or the screen cannot hold the window at the scale asked for.
inline constexpr int kNoWindowStatus = 3;

// What to say when no display could be opened, in the desktop's language,
// with Qt's own reason (`why`, may be empty). Needs no application object.
QString noDisplayText(const QString& why);

// Before Qt reads them: a QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS that
// holds no scale (0, a negative, nan, inf, no number) is removed, so the
// window takes the desktop's own scale; returns what to say about it, ""
// when both were fine.
QString dropImpossibleScales();

// With the application made: why the window cannot be shown on a screen of
// `available` logical pixels at `ratio` device pixels per logical pixel, or
// "" when it can. A scale that leaves the screen less than half the
// default window is refused rather than drawing a window that big.
QString scaleProblem(qreal ratio, QSize available);

// Before Qt: where no session bus can be reached (no
// DBUS_SESSION_BUS_ADDRESS, no bus in XDG_RUNTIME_DIR, as for a system
// account), D-Bus would start one through dbus-launch, and the window waited
// three seconds for a bus that no screen reader listens on. The address is
// set to "disabled:" instead, which Qt and the programs it starts take as
// no bus at once.
void avoidStartingABus();

} // namespace quorb
