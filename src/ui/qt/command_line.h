// What `quorb` does with its command line before any window exists:
// --help and --version are answered at once, without a display; an option
// that neither the game nor Qt knows is a usage error.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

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

// Reads the arguments as main() gets them, the program's name first. Qt's
// own options (-platform, -style, ...) are left for QApplication to take,
// their values with them; what is left, or follows "--", is the file.
CommandLineAnswer answerCommandLine(const QStringList& arguments);

} // namespace quorb
