// quorb-engine: the computer player without the window. `--help` tells
// the commands, the position format and the exit codes.
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/position_reader.h"
#include "engine/schedule.h"
#include "game/perft.h"
#include "quorb_version.h"
#include "tools/bench_hard.h"
#include "tools/bench_suite.h"
#include "tools/bench_threads.h"
#include "tools/busy_core.h"
#include "tools/game_text.h"
#include "tools/turn_runner.h"

namespace {

using namespace quorb;
using namespace quorb::tools;

constexpr int kWriteFailed = 1;
constexpr int kBadInput = 2;
constexpr int kNodeCap = 3;

constexpr const char* kHelp = R"(usage: quorb-engine [--max-nodes N] [--threads N] [--busy] COMMAND
The computer player of Quorb without the window.

Commands:
  move                   read positions from standard input and answer each
                         with one computer's turn
  perft N                count the positions N plies below the opening
  bench [GAMES]          play the seeded suite, GAMES games (default 1) per
                         level and opening side; per level the median, 99th
                         percentile and worst turn, nodes per second and a
                         checksum of every move
  bench compare [GAMES]  the same suite with the game's search and the plain
                         one, side by side
  bench hard             time positions built to be slow; the slowest of each
                         group follows in the move format
  bench threads [GAMES]  the suite with one thread and with two, alternated
  bench threads hard     (one, two, one, two), side by side: per level or
                         group the times of each and their ratio
  transcript [LEVEL]     read a transcript (moves such as "f5d6c3", passes
                         left out) from standard input and write the
                         positions of its game in the move format, each with
                         LEVEL (default 4)

Options:
  --max-nodes N  stop a search that would pass N nodes (move and bench): no
                 move is given for it, see the exit status; a capped search
                 runs on one thread, so it counts the same nodes every run
  --threads N    search with N threads, 1 or 2 (move and bench; perft and
                 transcript do not search and ignore it); by default two
                 where the program may run on more than one processor
  --busy         keep one processor busy with another process while the
                 command runs (move and bench), as a desktop often is
  --help         show this text and exit
  --version      show the version and exit

Positions for move: one "key value" per line, '#' starts a comment, and a
blank line ends a position, which is answered at once:
  level 4..9 | schedule T1 .. T11   one of them (level 8 as at start-up)
  movenum M                         0 up to 61 less the empty cells (at least 0);
                                    default 0
  hpass 0|1, ppass 0|1              default 0
  weights opening|late|none         default opening
  noted X Y                         noted reply carried in; default 0 0
  board                             then 8 rows, y = 1..8, of eight 0 (empty),
                                    1 (computer) or 2 (player) for x = 1..8
  board TEXT                        or a board text on the same line: 64 cells
                                    a1..h8 row by row of X (dark), O (light) or
                                    - (empty), a blank and the side to move, X
                                    or O, which is the computer's
For example:
  level 4
  movenum 1
  board
  00000000
  00000000
  00020000
  00022000
  00021000
  00000000
  00000000
  00000000
Each answer is a block of "key value" lines (move X Y or none, flips, value,
hint, noted, progress, outcome moved|pass|over, result, ppass, nodes, ms),
blank lines between blocks. A position that is refused gets no block: its
error, naming the line, goes to standard error at once, and the positions
after it are still answered.

Exit status:
  0  done, every position answered
  1  standard output could not be written (said on standard error, unless
     its reader went away, as `| head` does)
  2  usage error, or a position refused
  3  no position refused, but a search stopped at --max-nodes (move goes on
     with the next position; bench stops)
)";

// Flushes standard output; false, said once on standard error, when what
// was written did not get out. A reader that went away (a pipe closed
// early) is no error to report.
bool outputwritten() {
    static bool said = false;
    errno = 0;
    if (std::cout.flush()) return true;
    const int error = errno;
    if (!said && error != EPIPE)
        std::cerr << "quorb-engine: cannot write to standard output: "
                  << (error != 0 ? std::strerror(error) : "write error") << std::endl;
    said = true;
    return false;
}

int usage(const std::string& why) {
    std::cerr << "quorb-engine: " << why
              << "\nusage: quorb-engine [--max-nodes N] [--threads N] [--busy] move | perft N "
              << "| bench [compare|threads] [GAMES] | bench [threads] hard "
              << "| transcript [LEVEL]\nTry 'quorb-engine --help'.\n";
    return kBadInput;
}

template <typename T> bool tonumber(std::string_view t, T& value) {
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc() && p == t.data() + t.size();
}

std::string capped(std::uint64_t cap) {
    return "the search would pass " + std::to_string(cap) + " nodes (--max-nodes)";
}

int move(std::uint64_t cap, int threads) {
    std::ios::sync_with_stdio(false);
    int status = 0;
    bool first = true;
    PositionReader reader(std::cin);
    KeptSearch search;
    search.fast.threads = threads;
    for (ParsedPosition p; reader.next(p);) {
        if (!p.error.empty()) {
            std::cerr << "quorb-engine: " << p.error << std::endl;
            status = kBadInput;
            continue;
        }
        TurnReport r;
        try {
            r = answer(p.position, search, cap);
        } catch (const NodeLimitReached&) {
            std::cerr << "quorb-engine: position from line " << p.firstline << ": " << capped(cap)
                      << "; no move given" << std::endl;
            if (status == 0) status = kNodeCap;
            continue;
        }
        if (!first) std::cout << '\n';
        first = false;
        writereport(std::cout, r);
        // Nobody gets the answers: no more searches.
        if (!outputwritten()) return kWriteFailed;
    }
    return status;
}

int perftcommand(const std::string& arg) {
    int depth = 0;
    if (!tonumber(arg, depth) || depth < 0) {
        std::cerr << "quorb-engine: perft needs a depth of 0 or more\n";
        return kBadInput;
    }
    GameState s;
    resetstate(s, false);
    std::cout << perft(s, depth) << '\n';
    return 0;
}

int bench(const std::vector<std::string>& args, std::uint64_t cap, int threads) {
    BenchOptions options;
    options.maxnodes = cap;
    options.threads = threads;
    std::size_t arg = 1;
    const bool compare = args.size() > arg && args[arg] == "compare";
    const bool sidebyside = args.size() > arg && args[arg] == "threads";
    if (compare || sidebyside) ++arg;
    const bool hard = args.size() > arg && args[arg] == "hard";
    if (hard) ++arg;
    if (compare && hard) return usage("bench compare takes a number of games");
    if (sidebyside && threads != 0)
        return usage("bench threads runs both; --threads does not apply");
    if (hard && args.size() > arg) return usage("bench hard takes no number of games");
    if (args.size() > arg + 1) return usage("too many arguments");
    if (args.size() == arg + 1 && (!tonumber(args[arg], options.games) || options.games < 1)) {
        std::cerr << "quorb-engine: bench needs a number of games of 1 or more\n";
        return kBadInput;
    }
    try {
        if (sidebyside) {
            writethreads(std::cout, options, hard, std::cerr);
            return 0;
        }
        if (hard) {
            writehard(std::cout, runhardset(options, std::cerr));
            return 0;
        }
        const std::vector<LevelFigures> fast = runbench(options, std::cerr);
        if (!compare) {
            writebench(std::cout, fast);
            return 0;
        }
        options.plain = true;
        writecompare(std::cout, fast, runbench(options, std::cerr));
    } catch (const NodeLimitReached&) {
        std::cerr << "quorb-engine: " << capped(cap) << "; bench stopped\n";
        return kNodeCap;
    }
    return 0;
}

int transcript(const std::vector<std::string>& args) {
    int level = kDefaultLevel;
    if (args.size() == 2 && (!tonumber(args[1], level) || !levelOf(level))) {
        std::cerr << "quorb-engine: transcript needs a level of " << levelRange() << "\n";
        return kBadInput;
    }
    return writegamepositions(std::cin, std::cout, std::cerr, level);
}

} // namespace

int run(int argc, char** argv) {
    std::vector<std::string> args;
    std::uint64_t cap = NodeCount::kNoCap;
    bool capgiven = false;
    int threads = 0; // two where the program may run on more than one processor
    bool busy = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kHelp;
            return 0;
        }
        if (a == "--version") {
            std::cout << "quorb-engine " << QUORB_VERSION << '\n';
            return 0;
        }
        if (a == "--max-nodes" || a.starts_with("--max-nodes=")) {
            std::string value = a.size() > 11 ? a.substr(12) : "";
            if (a.size() == 11) {
                if (i + 1 == argc) return usage("--max-nodes needs a number");
                value = argv[++i];
            }
            if (!tonumber(value, cap) || cap == 0)
                return usage("--max-nodes needs a number of 1 or more");
            capgiven = true;
            continue;
        }
        if (a == "--threads" || a.starts_with("--threads=")) {
            std::string value = a.size() > 9 ? a.substr(10) : "";
            if (a.size() == 9) {
                if (i + 1 == argc) return usage("--threads needs 1 or 2");
                value = argv[++i];
            }
            if (!tonumber(value, threads) || threads < 1 || threads > 2)
                return usage("--threads needs 1 or 2");
            continue;
        }
        if (a == "--busy") {
            busy = true;
            continue;
        }
        if (a.starts_with("--")) return usage("unknown option " + a);
        args.push_back(a);
    }
    if (args.empty()) return usage("no command");
    const std::string& command = args[0];
    if (busy && command != "move" && command != "bench")
        return usage("--busy applies to move and bench");
    // Started before any thread, and stopped whichever way the command ends.
    std::optional<BusyCore> hog;
    if (busy && !hog.emplace().started()) {
        std::cerr << "quorb-engine: --busy: no processor could be kept busy\n";
        return kBadInput;
    }
    if (command == "move" && args.size() == 1) return move(cap, threads);
    if (command == "perft" && args.size() == 2) {
        if (capgiven) return usage("perft does not search; --max-nodes does not apply");
        return perftcommand(args[1]);
    }
    if (command == "bench") return bench(args, cap, threads);
    if (command == "transcript" && args.size() <= 2) {
        if (capgiven) return usage("transcript does not search; --max-nodes does not apply");
        return transcript(args);
    }
    return usage("unknown command or wrong arguments");
}

int main(int argc, char** argv) {
    // A closed pipe is a write error like any other, seen where output is checked.
    std::signal(SIGPIPE, SIG_IGN);
    const int status = run(argc, argv);
    if (status != kWriteFailed && !outputwritten()) return kWriteFailed;
    return status;
}
