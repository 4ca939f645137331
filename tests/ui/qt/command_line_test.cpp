// The file quorb opens is the one the command-line parser leaves: after
// "--", past Qt's options and their values, and only one.
#include <gtest/gtest.h>

#include "ui/qt/command_line.h"

namespace quorb::test {
namespace {

// The arguments include the program's name in front, as in argv; file is what should be left for
// the program to open.
struct FileCase {
    QStringList arguments;
    QString file;
};

TEST(CommandLine, TheFileIsWhatTheOptionsLeave) {
    // A word starting with a dash counts as a file once "--" has come before it, and a lone "-"
    // counts as one even without. A value such as "offscreen" or "fusion" belongs to the option in
    // front of it and must not be taken for the file.
    const FileCase cases[] = {
        {{"quorb"}, ""},
        {{"quorb", "game.txt"}, "game.txt"},
        {{"quorb", "--", "game.txt"}, "game.txt"},
        {{"quorb", "--", "-sync"}, "-sync"},
        {{"quorb", "-"}, "-"},
        // Qt's options, with their values, are Qt's.
        {{"quorb", "-sync"}, ""},
        {{"quorb", "-platform", "offscreen", "game.txt"}, "game.txt"},
        {{"quorb", "game.txt", "-style", "fusion"}, "game.txt"},
        {{"quorb", "--display", ":1", "-reverse"}, ""},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLineAnswer answer = answerCommandLine(c.arguments);
        // No exit code means that the command line was accepted and the program may go on to
        // start.
        EXPECT_FALSE(answer.exitCode.has_value()) << answer.err.toStdString();
        EXPECT_EQ(answer.file, c.file);
    }
}

TEST(CommandLine, ASecondFileIsAUsageError) {
    // The second file is refused whether it comes plainly, after "--", or behind a Qt option whose
    // value is not counted as a file.
    for (const QStringList& arguments :
         {QStringList{"quorb", "a.txt", "b.txt"}, QStringList{"quorb", "a.txt", "--", "b.txt"},
          QStringList{"quorb", "-platform", "offscreen", "a.txt", "b.txt", "c.txt"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLineAnswer answer = answerCommandLine(arguments);
        // An answer without an exit code fails here as well, since an empty optional never equals
        // 2.
        EXPECT_EQ(answer.exitCode, 2);
        EXPECT_TRUE(answer.out.isEmpty());
        EXPECT_TRUE(answer.err.startsWith("quorb: One file at most, not "))
            << answer.err.toStdString();
        EXPECT_TRUE(answer.err.contains("Try 'quorb --help'")) << answer.err.toStdString();
        // Not even the first file is handed on, though it would be fine by itself.
        EXPECT_TRUE(answer.file.isEmpty());
    }
}

} // namespace
} // namespace quorb::test
