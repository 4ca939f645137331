// What `quorb` does with its command line before any window exists:
// --help and --version are answered at once, without a display; an option
// that neither the game nor Qt knows is a usage error.
#pragma once

#include <QCommandLineParser>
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

} // namespace quorb
