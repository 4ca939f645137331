// quorb-engine: the computer player without the window.
//   quorb-engine move         positions on standard input, a result block each
//   quorb-engine perft N      leaf count N plies below the opening
//   quorb-engine bench [G]    the seeded suite, G games per level and side
//   quorb-engine bench compare [G]   the suite played by the game's search and
//                             by the plain one, side by side
//   quorb-engine bench hard   positions built to be slow
//   quorb-engine transcript [LEVEL]   a transcript on standard input as the
//                             positions of its game, for `move`
#include <charconv>
#include <iostream>
#include <string>

#include "engine/computer.h"
#include "game/perft.h"
#include "tools/bench.h"
#include "tools/game_text.h"
#include "tools/headless_window.h"
#include "tools/position_io.h"
#include "tools/turn_runner.h"

namespace {

using namespace quorb;
using namespace quorb::tools;

constexpr int kBadInput = 2;

int usage() {
    std::cerr << "usage: quorb-engine move | perft N | bench [compare] [GAMES] | bench hard"
                 " | transcript [LEVEL]\n";
    return kBadInput;
}

bool tonumber(const char* text, int& value) {
    const std::string t = text;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc() && p == t.data() + t.size();
}

int move() {
    int status = 0;
    bool first = true;
    for (const ParsedPosition& p : readpositions(std::cin)) {
        if (!p.error.empty()) {
            std::cerr << "quorb-engine: " << p.error << '\n';
            status = kBadInput;
            continue;
        }
        HeadlessWindow win;
        Game g(win);
        Computer computer(g);
        applyposition(p.input, g.st);
        const TurnReport r = runturn(g, computer, win);
        if (!first) std::cout << '\n';
        first = false;
        writereport(std::cout, r);
    }
    return status;
}

int perftcommand(const char* arg) {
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

int bench(int argc, char** argv) {
    BenchOptions options;
    int arg = 2;
    const bool compare = argc > arg && std::string(argv[arg]) == "compare";
    const bool hard = argc > arg && std::string(argv[arg]) == "hard";
    if (compare || hard) ++arg;
    if (hard && argc > arg) return usage();
    if (argc > arg + 1) return usage();
    if (argc == arg + 1 && (!tonumber(argv[arg], options.games) || options.games < 1)) {
        std::cerr << "quorb-engine: bench needs a number of games of 1 or more\n";
        return kBadInput;
    }
    if (hard) {
        writehard(std::cout, runhardset(options.seed, std::cerr));
        return 0;
    }
    const std::vector<LevelFigures> fast = runbench(options, std::cerr);
    if (!compare) {
        writebench(std::cout, fast);
        return 0;
    }
    options.plain = true;
    writecompare(std::cout, fast, runbench(options, std::cerr));
    return 0;
}

int transcript(int argc, char** argv) {
    // The game's own default level.
    int level = 4;
    if (argc == 3 && (!tonumber(argv[2], level) || level < 4 || level > 9)) {
        std::cerr << "quorb-engine: transcript needs a level of 4 to 9\n";
        return kBadInput;
    }
    return writegamepositions(std::cin, std::cout, std::cerr, level);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    if (command == "move" && argc == 2) return move();
    if (command == "perft" && argc == 3) return perftcommand(argv[2]);
    if (command == "bench" && argc <= 4) return bench(argc, argv);
    if (command == "transcript" && argc <= 3) return transcript(argc, argv);
    return usage();
}
