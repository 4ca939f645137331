/*
 * Plays the engine against another GTP program, both as child processes, and prints tables of
 * results and, if asked, of times and memory. Worker threads take pairings of one engine level and
 * one opponent level; a pairing starts both programs once and plays all its games with them. A
 * third game kept in this process is the referee: it says who moves, refuses illegal moves and
 * gives the score that both programs have to confirm. Each pairing has its own tally, printed
 * after the workers have joined. A problem ends its pairing and makes the exit status 1, while
 * other pairings go on.
 */
#include "tools/match.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <ostream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/schedule.h"
#include "game/rules.h"
#include "tools/protocol_game.h"
#include "tools/protocol_lines.h"

namespace quorb::tools {

namespace {

using Clock = std::chrono::steady_clock;

// A GTP program on the other end of two pipes.
class Program {
  public:
    Program() = default;
    // A copy would share the process and the pipe ends, and both destructors would then try to
    // close and end them.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { stop(); }

    // Returns false when a pipe or the fork fails. A command that does not exist still counts as
    // started, because the shell is what runs first; it shows up later as a missing answer.
    bool start(const std::string& command) {
        int toprogram[2], fromprogram[2];
        if (pipe(toprogram) != 0) return false;
        if (pipe(fromprogram) != 0) {
            close(toprogram[0]);
            close(toprogram[1]);
            return false;
        }
        pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            dup2(toprogram[0], STDIN_FILENO);
            dup2(fromprogram[1], STDOUT_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, STDERR_FILENO);
            // Standard input and output are copies by now. If the child kept the write end of its
            // own input, it would not see the end of input when the parent closes its side.
            for (int fd : {toprogram[0], toprogram[1], fromprogram[0], fromprogram[1]}) close(fd);
            // The leading exec makes the shell replace itself with the program, so that pid is the
            // program's own, which memory() looks up and stop() kills.
            execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
            // Reached only when the shell cannot be run. _exit leaves the parent's buffered output
            // and destructors alone in the child.
            _exit(127);
        }
        // With the child's write end still open here, a read would not report the end when the
        // program exits.
        close(toprogram[0]);
        close(fromprogram[1]);
        in = toprogram[1];
        out = fromprogram[0];
        // With the flag set, programs started later do not keep these ends past their exec. A
        // stray copy of the write end would hold this program's input open after stop() has closed
        // it.
        fcntl(in, F_SETFD, FD_CLOEXEC);
        fcntl(out, F_SETFD, FD_CLOEXEC);
        return true;
    }

    bool send(const std::string& line) {
        const std::string text = line + "\n";
        std::size_t done = 0;
        // A pipe may accept only part of the text, so the rest is sent in further writes.
        while (done < text.size()) {
            const ssize_t n = write(in, text.data() + done, text.size() - done);
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    // The next answer: its status and its text without "= " or "? ". False
    // when the program ends or says nothing within `seconds`.
    bool answer(bool& ok, std::string& text, int seconds) {
        // One deadline for the whole answer: a program that sends line after line does not gain
        // time with each.
        const auto deadline = Clock::now() + std::chrono::seconds(seconds);
        std::vector<std::string> lines;
        for (;;) {
            std::string line;
            if (!readline(line, deadline)) return false;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Blank lines before the answer are skipped, and the first one after some text ends
            // it. The carriage return is removed beforehand, or a line of "\r" would not count as
            // blank.
            if (lines.empty() && line.empty()) continue;
            if (line.empty()) break;
            lines.push_back(line);
        }
        // The loop is left only after a line with text was stored, so there is a first line and it
        // has a first character.
        const std::string& first = lines[0];
        if (first[0] != '=' && first[0] != '?') return false;
        ok = first[0] == '=';
        std::size_t start = 1;
        while (start < first.size() && first[start] >= '0' && first[start] <= '9') ++start;
        // Skips the sign, the id and one space: for "=12 D3" the digits end at 3 and the text
        // starts at 4. A bare "=" would start at 2, past its end, so the start is held to the size
        // and the text is empty.
        text = first.substr(std::min(first.size(), start + 1));
        for (std::size_t i = 1; i < lines.size(); ++i) text += "\n" + lines[i];
        return true;
    }

    // Sends a command and reads its answer; false when there is none.
    bool ask(const std::string& command, bool& ok, std::string& text, int seconds) {
        // No ids are sent; answers belong to commands by order alone. Each command sent therefore
        // needs one answer read, or later answers shift.
        return send(command) && answer(ok, text, seconds);
    }

    // Resident memory in kB, the peak and now; 0 when unknown.
    void memory(long& peak, long& now) const {
        // Both stay 0 when the status file cannot be opened. Call it before stop(), which reaps
        // the process and forgets its pid. The offset 6 is the length of either label.
        peak = now = 0;
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmHWM:", 0) == 0) peak = std::atol(line.c_str() + 6);
            if (line.rfind("VmRSS:", 0) == 0) now = std::atol(line.c_str() + 6);
        }
    }

    // Closing the input asks the program to end. It then has 100 waits of 10 ms, about a second,
    // before it is killed. Both ways wait for the process, so no zombie stays behind, and a second
    // call returns at once.
    void stop() {
        if (pid <= 0) return;
        if (in >= 0) close(in);
        in = -1;
        // A program that does not end by itself at the end of its input is ended.
        for (int i = 0; i < 100; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;
                break;
            }
            usleep(10000);
        }
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
        if (out >= 0) close(out);
        out = -1;
    }

  private:
    pid_t pid = -1;
    int in = -1, out = -1;
    std::string buffer;

    // One read may bring several lines or part of one. What follows the first line feed stays in
    // the buffer for the next call.
    bool readline(std::string& line, Clock::time_point deadline) {
        for (;;) {
            const std::size_t end = buffer.find('\n');
            if (end != std::string::npos) {
                line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                return true;
            }
            // Checked when no line feed was found, so output without line ends cannot grow the
            // buffer without limit.
            if (buffer.size() > kLongestProtocolLine) return false;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            pollfd p{out, POLLIN, 0};
            const int r = poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 1000000)));
            // A signal only interrupted the wait; the next pass works out the time left anew.
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            char chunk[4096];
            const ssize_t n = read(out, chunk, sizeof chunk);
            if (n <= 0) return false;
            buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }
};

// The figures of one pairing, written by the one worker that plays it and so kept without a lock.
// The timing table also uses one to pool a whole row.
struct Tally {
    int wins = 0, draws = 0, losses = 0;
    std::vector<double> quorbms;    // the engine's own time per reply
    std::vector<double> overheadms; // a reply's time less the engine's own
    std::vector<double> opponentms;
    long peakkb = 0, nowkb = 0;
    int games = 0;
};

// Takes its own copy because it sorts. An even count gives the upper of the two middle values: 1,
// 2, 3, 4 gives 3.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double worst(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Programs word a draw differently; "Draw", "B+0" and "W+0" all become "0", and "b+4" becomes
// "B+4", to compare with the referee's text.
std::string normalscore(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (s == "DRAW" || s == "B+0" || s == "W+0") return "0";
    return s;
}

// One object serves all workers. The options are only read, the lock guards the error stream, and
// the state of a game lives in local variables.
class Match {
  public:
    Match(const MatchOptions& o, std::ostream& err) : o(o), err(err) {}

    // Plays one pairing's games with one pair of processes; false on a problem.
    bool pairing(int level, const std::string& opponentlevel, Tally& t) {
        std::string command = o.opponent;
        for (std::size_t at; (at = command.find("%l")) != std::string::npos;)
            command.replace(at, 2, opponentlevel);
        // The quotes keep a path with spaces as one word for the shell that runs it.
        const std::string quorb =
            "'" + o.quorb + "' --threads 1 --level " + std::to_string(level) + " gtp";
        // Both are stopped by their destructors, whichever return is taken.
        Program q, other;
        const std::string where = "level " + std::to_string(level) + " against " + command + ": ";
        if (!q.start(quorb) || !other.start(command)) return problem(where + "cannot start");
        // As Quarry starts a game: the handshake sent before any answer is read.
        const char* handshake[] = {"protocol_version", "name", "version", "boardsize 8",
                                   "clear_board"};
        for (Program* p : {&q, &other}) {
            for (const char* h : handshake) p->send(h);
            // The answers come in the order of the commands, so the second loop over the same list
            // matches them up. A refusal counts as a problem just like silence.
            for (const char* h : handshake) {
                bool ok = false;
                std::string text;
                if (!p->answer(ok, text, 30) || !ok) return problem(where + "no answer to " + h);
            }
        }
        bool good = true;
        for (int game = 0; game < o.games; ++game) {
            // Games come in pairs with one opening and the colours swapped: games 0 and 1 use
            // opening 0, games 2 and 3 use opening 1. With an odd number of games the last one has
            // no partner.
            const Colour quorbcolour = game % 2 == 0 ? Colour::black : Colour::white;
            if (!play(q, other, quorbcolour, game / 2, where + "game " + std::to_string(game + 1),
                      t)) {
                // The two programs may no longer agree on the board, so the remaining games are
                // dropped. Games already finished stay in the tally.
                good = false;
                break;
            }
        }
        // Read while the engine still runs; after the return its process is gone.
        q.memory(t.peakkb, t.nowkb);
        return good;
    }

    // A pairing's result as soon as it is known, for a long match.
    void done(int level, const std::string& opponentlevel, const Tally& t) {
        std::lock_guard<std::mutex> hold(lock);
        err << "quorb-engine: match: " << levelname(level) << " against opponent " << opponentlevel
            << ": " << t.wins << "-" << t.draws << "-" << t.losses << std::endl;
    }

  private:
    const MatchOptions& o;
    std::ostream& err;
    std::mutex lock;

    // Returns false so that a caller can report and give up in one statement. The lock keeps the
    // messages of several workers from mixing.
    bool problem(const std::string& what) {
        std::lock_guard<std::mutex> hold(lock);
        err << "quorb-engine: match: " << what << std::endl;
        return false;
    }

    // The opening of pair `n`: random legal plies, the same for both colours.
    std::vector<std::pair<Colour, int>> opening(int n) {
        // The generator depends on the seed and the pair number and not on the levels, so all
        // pairings of a match meet the same openings. Seed 1 and pair 2 start it with 1000005.
        std::mt19937_64 random(o.seed * 1000003u + static_cast<std::uint64_t>(n));
        ProtocolGame g;
        std::vector<std::pair<Colour, int>> plies;
        for (int k = 0; k < o.plies && !g.over(); ++k) {
            const Colour c = *g.tomove();
            // The order of this scan decides which cell a random number picks; another order would
            // change the openings that a seed gives.
            std::vector<int> cells;
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y)
                    if (g.islegal(c, cellIndex(x, y))) cells.push_back(cellIndex(x, y));
            const int cell = cells[random() % cells.size()];
            g.play(c, cell);
            plies.push_back({c, cell});
        }
        return plies;
    }

    bool play(Program& q, Program& other, Colour quorbcolour, int n, const std::string& where,
              Tally& t) {
        ProtocolGame referee;
        bool ok = false;
        std::string text;
        // The processes are used again from game to game, so both boards are reset first.
        for (Program* p : {&q, &other})
            if (!p->ask("clear_board", ok, text, 30) || !ok)
                return problem(where + ": clear_board refused");
        for (const auto& [c, cell] : opening(n)) {
            referee.play(c, cell);
            const std::string command =
                std::string("play ") + colourword(c) + " " + vertexname(cell);
            for (Program* p : {&q, &other})
                if (!p->ask(command, ok, text, 30) || !ok)
                    return problem(where + ": " + command + " refused: " + text);
        }
        while (!referee.over()) {
            const Colour c = *referee.tomove();
            const bool quorbs = c == quorbcolour;
            Program& mover = quorbs ? q : other;
            Program& waiter = quorbs ? other : q;
            // The measured time covers the command, the search and the way back through the pipes.
            const auto start = Clock::now();
            if (!mover.ask(std::string("genmove ") + colourword(c), ok, text, o.movetimeout) || !ok)
                return problem(where + ": genmove " + colourword(c) + " got no move: " + text);
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            std::string lowered;
            for (char ch : text) lowered += textchars::lower(ch);
            // An unreadable vertex gives 0 too, just like a pass, so the next test looks at the
            // word itself.
            const int cell = lowered == "pass" ? 0 : parsevertex(text);
            if (cell == 0 && lowered != "pass")
                return problem(where + ": genmove " + colourword(c) + " gave " + echoed(text));
            // The rules decide, whoever moved.
            if (!referee.play(c, cell))
                return problem(where + ": " + colourword(c) + " played " + echoed(text) +
                               ", which the rules refuse");
            if (quorbs) {
                std::string report;
                if (!q.ask("quorb-turn", ok, report, 30) || !ok)
                    return problem(where + ": quorb-turn refused");
                // Adding 4 skips the line feed and "ms ". If 12.5 ms were measured and the report
                // says 12.0, the overhead is 0.5 ms; without such a line the whole time counts as
                // overhead.
                const std::size_t at = report.find("\nms ");
                const double own = at == std::string::npos ? 0 : std::atof(report.c_str() + at + 4);
                t.quorbms.push_back(own);
                t.overheadms.push_back(ms - own);
            } else {
                t.opponentms.push_back(ms);
            }
            // Passes go unsaid, as Quarry leaves them.
            if (cell == 0) continue;
            // The mover has already played the move on its own board as part of genmove, so only
            // the other program is told.
            const std::string command =
                std::string("play ") + colourword(c) + " " + vertexname(cell);
            if (!waiter.ask(command, ok, text, 30) || !ok)
                return problem(where + ": " + command + " refused: " + text);
        }
        const std::string score = referee.score();
        // Compared before the result is counted: a game with a disputed score adds no win, draw or
        // loss, though its turn times are already recorded.
        for (Program* p : {&q, &other}) {
            if (!p->ask("final_score", ok, text, 30) || !ok)
                return problem(where + ": final_score refused: " + text);
            if (normalscore(text) != score)
                return problem(where + ": final_score " + echoed(text) + " where the discs say " +
                               score);
        }
        const int mine = referee.discs(quorbcolour),
                  theirs = referee.discs(othercolour(quorbcolour));
        (mine > theirs ? t.wins : mine == theirs ? t.draws : t.losses) += 1;
        t.games += 1;
        return true;
    }
};

std::string cell(const Tally& t) {
    return std::to_string(t.wins) + "-" + std::to_string(t.draws) + "-" + std::to_string(t.losses);
}

std::string number(double v, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

} // namespace

// Returns 0 only when all pairings went through, otherwise 1; the tables are printed either way.
int runmatch(const MatchOptions& o, std::ostream& out, std::ostream& err) {
    const std::size_t columns = o.opponentlevels.size();
    // Has its full size before the workers start, so the references they hold into it stay valid.
    std::vector<Tally> tallies(o.levels.size() * columns);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> good{true};
    Match match(o, err);
    auto worker = [&] {
        // The atomic counter hands out each pairing once. The tallies lie row by row: with 3
        // opponent levels, k = 5 is the second engine level against the third opponent level.
        for (std::size_t k; (k = next++) < tallies.size();) {
            if (!match.pairing(o.levels[k / columns], o.opponentlevels[k % columns], tallies[k]))
                good = false;
            match.done(o.levels[k / columns], o.opponentlevels[k % columns], tallies[k]);
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < std::max(1, o.jobs); ++j) threads.emplace_back(worker);
    // The tallies are read without a lock from here on, which needs all workers to have finished.
    for (std::thread& t : threads) t.join();

    out << "| Quorb level |";
    for (const std::string& l : o.opponentlevels) out << " opponent " << l << " |";
    out << "\n|---|";
    for (std::size_t c = 0; c < columns; ++c) out << "---|";
    out << '\n';
    for (std::size_t r = 0; r < o.levels.size(); ++r) {
        out << "| " << levelname(o.levels[r]) << " |";
        for (std::size_t c = 0; c < columns; ++c)
            out << ' ' << cell(tallies[r * columns + c]) << " |";
        out << '\n';
    }
    out << "\n(wins-draws-losses for Quorb, " << o.games
        << " games per pairing, colours alternated, " << o.plies << " random opening plies, seed "
        << o.seed << ")\n";
    if (o.timing) {
        out << "\n| Quorb level | reply median ms | worst | genmove overhead median ms | worst | "
               "opponent median ms | worst | memory at the end kB (peak) "
               "|\n|---|---|---|---|---|---|---|---|\n";
        for (std::size_t r = 0; r < o.levels.size(); ++r) {
            // The row's median comes from all its turns together and not from the medians of its
            // pairings. For memory the largest pairing counts.
            Tally all;
            for (std::size_t c = 0; c < columns; ++c) {
                const Tally& t = tallies[r * columns + c];
                all.quorbms.insert(all.quorbms.end(), t.quorbms.begin(), t.quorbms.end());
                all.overheadms.insert(all.overheadms.end(), t.overheadms.begin(),
                                      t.overheadms.end());
                all.opponentms.insert(all.opponentms.end(), t.opponentms.begin(),
                                      t.opponentms.end());
                all.peakkb = std::max(all.peakkb, t.peakkb);
                all.nowkb = std::max(all.nowkb, t.nowkb);
            }
            out << "| " << levelname(o.levels[r]) << " | " << number(median(all.quorbms), 1)
                << " | " << number(worst(all.quorbms), 1) << " | "
                << number(median(all.overheadms), 2) << " | " << number(worst(all.overheadms), 2)
                << " | " << number(median(all.opponentms), 1) << " | "
                << number(worst(all.opponentms), 1) << " | " << all.nowkb << " (" << all.peakkb
                << ") |\n";
        }
    }
    out.flush();
    return good ? 0 : 1;
}

namespace {

// Splits "a,b,c".
std::vector<std::string> commalist(const std::string& text) {
    // Empty parts are kept: "4," gives "4" and an empty text, and an empty text gives one empty
    // part. Without a further comma the length is larger than what is left, and substr takes the
    // rest.
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(',', start);
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

template <typename T> bool tonumber(const std::string& t, T& value) {
    // The whole text has to be used up: "12x" fails, and so do an empty text, a leading space and
    // a number too large for the type.
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc() && p == t.data() + t.size();
}

} // namespace

// An empty result means success; otherwise it is the message to show, and the options before the
// bad one have already been stored.
std::string readmatchoptions(const std::vector<std::string>& args, MatchOptions& o) {
    o.levels.clear();
    // All levels are the default; --levels clears this list before it fills its own.
    for (const Level& l : levels()) o.levels.push_back(l.number);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool last = i + 1 == args.size();
        // Tests for a following argument before it advances i, so the list is not read past its
        // end. Advancing also makes the loop skip the value.
        auto count = [&](int& value, int least) {
            return !last && tonumber(args[++i], value) && value >= least;
        };
        if (a == "--games") {
            if (!count(o.games, 1)) return "--games needs a number of 1 or more";
        } else if (a == "--plies") {
            if (!count(o.plies, 0)) return "--plies needs a number of 0 or more";
        } else if (a == "--jobs") {
            if (!count(o.jobs, 1)) return "--jobs needs a number of 1 or more";
        } else if (a == "--timeout") {
            if (!count(o.movetimeout, 1)) return "--timeout needs seconds, 1 or more";
        } else if (a == "--seed") {
            if (last || !tonumber(args[++i], o.seed)) return "--seed needs a number";
        } else if (a == "--levels") {
            if (last) return "--levels needs levels, such as 4,7 or Fun1,Expert";
            o.levels.clear();
            for (const std::string& l : commalist(args[++i])) {
                const std::optional<int> level = parselevel(l);
                if (!level) return "--levels: unknown level " + l;
                o.levels.push_back(*level);
            }
        } else if (a == "--opponent") {
            if (last) return "--opponent needs a command";
            // The whole command is one argument. A "%l" in it is replaced by the opponent level
            // when a pairing starts.
            o.opponent = args[++i];
        } else if (a == "--opponent-levels") {
            if (last) return "--opponent-levels needs levels, such as 1,2,3";
            o.opponentlevels = commalist(args[++i]);
        } else if (a == "--timing") {
            o.timing = true;
        } else {
            return "unknown option " + a;
        }
    }
    return {};
}

} // namespace quorb::tools
