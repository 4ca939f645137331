// quorb-engine run as a program on a given standard input.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace quorb {

// Runs the tool through the shell with its standard streams tied to temporary files, and returns
// what it printed and its exit status. runtool writes the input, waits for the command, reads both
// outputs with slurp and then deletes the files. A status of -1 means the shell itself did not
// exit normally.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline ToolRun runtool(const std::string& args, const std::string& input) {
    // Tests run side by side in separate processes: files of their own.
    static int runs = 0;
    std::string dir = testing::TempDir();
    dir += "quorb_cli_";
    dir += std::to_string(::getpid());
    dir += '_';
    dir += std::to_string(++runs);
    dir += '_';
    const std::string in = dir + "in.txt", out = dir + "out.txt", err = dir + "err.txt";
    // The unnamed stream closes at the end of this statement, so the input is on file before the
    // command opens it.
    std::ofstream(in) << input;
    // args stays outside the quotes so that the shell splits it into words.
    const std::string command = std::string("'") + QUORB_ENGINE_PATH + "' " + args + " < '" + in +
                                "' > '" + out + "' 2> '" + err + "'";
    ToolRun r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    for (const std::string& f : {in, out, err}) std::remove(f.c_str());
    return r;
}

} // namespace quorb
