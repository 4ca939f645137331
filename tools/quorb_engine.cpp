// quorb-engine: the computer player without the window. `--help` tells
// the commands, the position format and the exit codes.
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <ios>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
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
#include "tools/gtp.h"
#include "tools/match.h"
#include "tools/nboard.h"
#include "tools/protocol_game.h"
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
  transcript [LEVEL]     read a game from standard input and write the
                         positions of its game in the move format, each with
                         LEVEL (default 4): a transcript (moves such as
                         "f5d6c3", passes left out or written "pass" or
                         "PA"), or a game saved as SGF (Quarry) or GGF
                         (NBoard) from the standard opening
  convert sgf|ggf|transcript
                         read a game as transcript does and write it as SGF,
                         GGF or a transcript
  gtp                    speak the Go Text Protocol as Othello programs do,
                         on standard input and output: a GUI such as Quarry
                         or a referee plays against the computer (below)
  nboard                 speak the NBoard protocol (below)
  match [OPTIONS]        play whole games between quorb-engine gtp and
                         another GTP program, gtp-rhino by default, every
                         move refereed by the rules, and write the table of
                         wins-draws-losses per pairing of levels (each
                         pairing's is also said on standard error as soon
                         as it is known):
      --levels L,L,...        Quorb's levels, rows (default all six)
      --opponent COMMAND      the other program, %l for a column's level
                              (default "/usr/games/gtp-rhino -b 0 -l %l")
      --opponent-levels A,B   its levels, columns (default 1,2,3,4,5)
      --games N               games per pairing, colours alternated (20)
      --plies N               random opening plies per pair of games (4)
      --seed N                of the openings (1)
      --jobs N                pairings played side by side (1)
      --timeout S             seconds a move may take before the game is
                              given up as a problem (600)
      --timing                also each level's reply times, the time a
                              genmove costs beyond the search, the
                              opponent's times and Quorb's memory

Options:
  --max-nodes N  stop a search that would pass N nodes (move and bench): no
                 move is given for it, see the exit status; a capped search
                 runs on one thread, so it counts the same nodes every run
  --threads N    search with N threads, 1 or 2 (move and bench; perft and
                 transcript do not search and ignore it); by default two
                 where the program may run on more than one processor
  --busy         keep one processor busy with another process while the
                 command runs (move and bench), as a desktop often is
  --level L      the level of gtp and nboard: 4..9 or a name (Fun1, Fun2,
                 Amateur, Expert, Master, Grand Master, any case, blanks
                 optional); default Amateur, as the game starts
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

GTP (gtp): protocol_version, name, version, known_command, list_commands,
quit, boardsize (8 only), clear_board, komi, play, genmove, reg_genmove,
undo, showboard, final_score, time_settings and time_left (accepted),
list_games (Othello) and set_game, loadsgf FILE [N] (any game file, before
its move N), printsgf, and quorb-level [L], quorb-position COLOUR (the
position genmove answers, in the move format) and quorb-turn (the last
turn's answer block). Cells are a1 (top left) to h8, either case; black
moves first. A colour without a legal move passes: genmove answers "pass",
and a play of the other colour implies the pass; "play COLOUR pass" is
accepted where that colour has no move. final_score gives the empty cells
to the winner. Answers come in order, each flushed, and the session ends at
quit or at the end of the input.

genmove COLOUR answers with the computer's move for COLOUR: the computer's
turn of the game in the position with COLOUR's discs as the computer's and
the other colour's as the player's, movenum the discs beyond the opening
four, the session's level: the move `move` gives for the position that
quorb-position prints. So the computer plays black as well as white, as
after "Switch colors"; neither colour needs to be the computer's for long.
For example:
  $ printf 'boardsize 8\nclear_board\ngenmove black\nplay white c5\n' |
    quorb-engine --level Expert gtp
  =

  =

  = C4

  =

To play against Quorb in Quarry: Preferences, GTP Engines, Add, command
line "quorb-engine --level Expert gtp"; then New Game, Reversi, and choose
Quorb for a computer player.

NBoard (nboard): nboard, set depth N (without --level, the level: 1 Fun1,
2 Fun2, 3 Amateur, 4 Expert, 5 Master, 6 and more Grand Master), set game
GGF, set contempt (accepted), move F5[/eval/time] or move PA, go (answered
"=== F5//seconds"), hint N (the best move only: "search F5 VALUE 0
DEPTH", VALUE the search's own, not discs), ping N (pong N), learn
(learned, nothing is kept), analyze (refused with a status line), quit.
Anything else gets a status line.

Exit status:
  0  done, every position answered
  1  standard output could not be written (said on standard error, unless
     its reader went away, as `| head` does)
  2  usage error, a position refused, or standard input could not be read
  3  no position refused, but a search stopped at --max-nodes (move goes on
     with the next position; bench stops)
)";

// Flushes standard output; false, said once on standard error, when what
// was written did not get out. A reader that went away (a pipe closed
// early) is no error to report.
bool outputwritten() {
    static bool said = false;
    // A write that failed already left its reason.
    const int earlier = errno;
    // On a stream that has already failed, flush() need not write anything and errno may stay 0,
    // so the value saved above holds the reason. On a stream still good, the flush itself supplies
    // errno.
    const bool failed = !std::cout;
    // Cleared so that a failed flush which sets no errno reads as 0 and is told as "write error",
    // not with the reason of some older call.
    errno = 0;
    if (std::cout.flush()) return true;
    const int error = failed ? earlier : errno;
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
              << "| transcript [LEVEL] | convert sgf|ggf|transcript | [--level L] gtp|nboard "
              << "| match [OPTIONS]\nTry 'quorb-engine --help'.\n";
    return kBadInput;
}

// The whole text must be the number: from_chars stops at the x of "12x", p falls short of the end,
// and the text is refused. Empty text, a leading blank or plus sign, and a number too large for T
// are refused too. After a false return `value` may already have been changed, to 12 in this
// example, so callers must give up rather than use it.
template <typename T> bool tonumber(std::string_view t, T& value) {
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc() && p == t.data() + t.size();
}

std::string capped(std::uint64_t cap) {
    return "the search would pass " + std::to_string(cap) + " nodes (--max-nodes)";
}

// Standard input read with read() itself: a read that fails (a folder, a
// closed descriptor) throws with its reason, which the readers tell, where
// stdio would only end the text.
class StandardInput : public std::streambuf {
  protected:
    // Called by the stream once the buffer is used up. One read() may bring fewer bytes than the
    // buffer holds, and they are passed on at once, so a position typed or piped in need not wait
    // until 64 KiB have come.
    int_type underflow() override {
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n > 0) {
                setg(buffer, buffer, buffer + n);
                // Through to_int_type a byte of 0xFF becomes 255; as a plain signed char it would
                // be -1 and look like the end of the input.
                return traits_type::to_int_type(buffer[0]);
            }
            if (n == 0) return traits_type::eof();
            if (errno != EINTR)
                throw std::ios_base::failure("cannot read standard input",
                                             std::error_code(errno, std::generic_category()));
        }
    }

  private:
    char buffer[1 << 16];
};

// Reads one position, searches, writes and flushes its block, then reads the next, so a program at
// the other end of a pipe can wait for each answer. A refused or capped position does not end the
// loop; it only leaves its mark in the status.
int move(std::uint64_t cap, int threads) {
    // Has to come before the first output, since switching later is not sure to take effect.
    // std::cout then buffers on its own, and a block gets out at the latest when outputwritten()
    // flushes.
    std::ios::sync_with_stdio(false);
    int status = 0;
    bool first = true;
    StandardInput input;
    std::istream in(&input);
    PositionReader reader(in);
    KeptSearch search;
    search.fast.threads = threads;
    // next() returns false at the end of the input and also when reading fails; readerror() after
    // the loop tells the two apart.
    for (ParsedPosition p; reader.next(p);) {
        if (!p.error.empty()) {
            std::cerr << "quorb-engine: " << p.error << std::endl;
            // Replaces an earlier kNodeCap, while the capped case below sets its status only over
            // 0. Refused then capped, or capped then refused, both end as 2.
            status = kBadInput;
            continue;
        }
        TurnReport r;
        try {
            // The half-played game of a capped search goes away with the PositionTurn made inside
            // answer(); `search` stays and serves the next position.
            r = answer(p.position, search, cap);
        } catch (const NodeLimitReached&) {
            std::cerr << "quorb-engine: position from line " << p.firstline << ": " << capped(cap)
                      << "; no move given" << std::endl;
            if (status == 0) status = kNodeCap;
            continue;
        }
        // `first` changes only when a block is written, so refused or capped positions leave no
        // stray blank line: refused, answered, answered gives block, blank line, block.
        if (!first) std::cout << '\n';
        first = false;
        writereport(std::cout, r);
        // Nobody gets the answers: no more searches.
        if (!outputwritten()) return kWriteFailed;
    }
    if (!reader.readerror().empty()) {
        std::cerr << "quorb-engine: cannot read standard input: " << reader.readerror()
                  << std::endl;
        return kBadInput;
    }
    return status;
}

// Only puts the count into std::cout. main() flushes it and turns a failed write into status 1, as
// it does for the tables of bench.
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

// `arg` walks over the words after "bench" and ends at the place of GAMES. For "bench threads 3"
// it goes from 1 to 2 and args.size() is 3, so args[2] is the number of games. For "bench threads
// hard" it ends at 3, past the last word, and no number is looked for.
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
    // Without this check "bench hard 5" would pass the next one, as `arg` is 2 and args.size() is
    // 3, and the 5 would be taken as a number of games.
    if (hard && args.size() > arg) return usage("bench hard takes no number of games");
    if (args.size() > arg + 1) return usage("too many arguments");
    if (args.size() == arg + 1 && (!tonumber(args[arg], options.games) || options.games < 1)) {
        std::cerr << "quorb-engine: bench needs a number of games of 1 or more\n";
        return kBadInput;
    }
    // A capped search ends the whole bench, unlike move(), which goes on with the next position.
    // The tables of writebench() and writecompare() are begun only after their runs are complete,
    // so a cap hit there leaves no half table.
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

// The level must be digits here: tonumber() refuses "Expert", which --level takes by way of
// parselevel(). levelOf() then turns down numbers that are no level. args holds at most two words,
// as run() has checked.
int transcript(const std::vector<std::string>& args) {
    int level = kDefaultLevel;
    if (args.size() == 2 && (!tonumber(args[1], level) || !levelOf(level))) {
        std::cerr << "quorb-engine: transcript needs a level of " << levelRange() << "\n";
        return kBadInput;
    }
    StandardInput input;
    std::istream in(&input);
    return writegamepositions(in, std::cout, std::cerr, level);
}

int match(const std::vector<std::string>& args, const char* self) {
    MatchOptions o;
    // This very program plays, wherever it was started from.
    char path[4096];
    // readlink() adds no terminating zero, so the string is built from the length it returns.
    // Where the link cannot be read, n is -1 and the name the program was started with is used
    // instead.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    o.quorb = n > 0 ? std::string(path, static_cast<std::size_t>(n)) : self;
    const std::vector<std::string> options(args.begin() + 1, args.end());
    if (const std::string problem = readmatchoptions(options, o); !problem.empty())
        return usage("match: " + problem);
    return runmatch(o, std::cout, std::cerr);
}

} // namespace

// Sorts the command line into options and `args`, checks that the options fit the command, then
// calls the command's function. Options may stand before or after the command, match apart, and a
// repeated one keeps its last value. Words are taken from left to right, so --help wins over a
// mistake after it but not over a bad option before it.
int run(int argc, char** argv) {
    std::vector<std::string> args;
    std::uint64_t cap = NodeCount::kNoCap;
    bool capgiven = false;
    int threads = 0; // two where the program may run on more than one processor
    bool busy = false;
    ProtocolOptions protocol;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The match has options of its own.
        if (!args.empty() && args[0] == "match") {
            args.push_back(a);
            continue;
        }
        if (a == "--help" || a == "-h") {
            std::cout << kHelp;
            return 0;
        }
        if (a == "--version") {
            std::cout << "quorb-engine " << QUORB_VERSION << '\n';
            return 0;
        }
        if (a == "--max-nodes" || a.starts_with("--max-nodes=")) {
            // The name has 11 characters, so in "--max-nodes=500" the equals sign is at index 11
            // and the value starts at 12. For "--max-nodes=" substr(12) is the empty end of the
            // string, which tonumber() refuses below.
            std::string value = a.size() > 11 ? a.substr(12) : "";
            if (a.size() == 11) {
                if (i + 1 == argc) return usage("--max-nodes needs a number");
                // The next word is taken as the value whatever it looks like: "--max-nodes --busy"
                // fails as a number, and --busy is not seen as an option.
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
        if (a == "--level" || a.starts_with("--level=")) {
            // The name has 7 characters here, so the value starts at 8. A level name with a blank
            // has to arrive as one word, quoted in the shell, as in --level "Grand Master".
            std::string value = a.size() > 7 ? a.substr(8) : "";
            if (a.size() == 7) {
                if (i + 1 == argc) return usage("--level needs a level");
                value = argv[++i];
            }
            const std::optional<int> level = parselevel(value);
            if (!level) return usage("--level needs 4 to 9 or a level's name, such as Expert");
            protocol.level = *level;
            // Remembered apart from the level itself, because a level that was given, even the
            // default one, is refused for other commands.
            protocol.levelgiven = true;
            continue;
        }
        if (a == "--busy") {
            busy = true;
            continue;
        }
        // Only two dashes make an unknown option. "-1" goes on as an operand, so "perft -1"
        // reaches perftcommand() and gets its message about the depth.
        if (a.starts_with("--")) return usage("unknown option " + a);
        args.push_back(a);
    }
    if (args.empty()) return usage("no command");
    const std::string& command = args[0];
    if (busy && command != "move" && command != "bench")
        return usage("--busy applies to move and bench");
    // Started before any thread, and stopped whichever way the command ends.
    std::optional<BusyCore> hog;
    // The command has been checked above, so no processor is kept busy for one that --busy does
    // not apply to. emplace() is reached only with --busy; otherwise `hog` stays empty.
    if (busy && !hog.emplace().started()) {
        std::cerr << "quorb-engine: --busy: no processor could be kept busy\n";
        return kBadInput;
    }
    if (protocol.levelgiven && command != "gtp" && command != "nboard")
        return usage("--level applies to gtp and nboard");
    if ((command == "gtp" || command == "nboard") && args.size() == 1) {
        std::ios::sync_with_stdio(false);
        protocol.cap = cap;
        protocol.threads = threads;
        const int status = command == "gtp" ? rungtp(std::cin, std::cout, std::cerr, protocol)
                                            : runnboard(std::cin, std::cout, std::cerr, protocol);
        // Bad input keeps its status; any other status but 0 becomes kWriteFailed. outputwritten()
        // is called for its message alone, because main() does not flush again after kWriteFailed.
        if (status == 2) return kBadInput;
        // Said as for any other command.
        if (status != 0) outputwritten();
        return status == 0 ? 0 : kWriteFailed;
    }
    // match takes any number of words, since readmatchoptions() checks them. The commands below,
    // bench apart, are matched together with their count of words, and a wrong count falls through
    // to the last line.
    if (command == "match") return match(args, argv[0]);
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
    if (command == "convert" && args.size() == 2 &&
        (args[1] == "sgf" || args[1] == "ggf" || args[1] == "transcript")) {
        if (capgiven) return usage("convert does not search; --max-nodes does not apply");
        return writeconverted(std::cin, std::cout, std::cerr, args[1]);
    }
    // Also reached by a known command with too many or too few words, such as "move 3" or "perft".
    return usage("unknown command or wrong arguments");
}

int main(int argc, char** argv) {
    // A closed pipe is a write error like any other, seen where output is checked.
    std::signal(SIGPIPE, SIG_IGN);
    const int status = run(argc, argv);
    // Flushes what a command or --help left in std::cout. A failed write gives 1 even where the
    // status was 2 or 3. After kWriteFailed the flush is left out, so a failure that move() has
    // already told is not tried again.
    if (status != kWriteFailed && !outputwritten()) return kWriteFailed;
    return status;
}
