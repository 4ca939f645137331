/*
 * Answers Go Text Protocol commands, keeping one game and one session for the whole input. A line
 * is stripped of comments and control characters, then split into an optional numeric id, a
 * command and its arguments. The command handlers change the game and leave a text with a success
 * flag, and the reply step frames these with the status sign, the id and a closing blank line. The
 * report of the last search is kept beside the game, until the board is cleared or another game is
 * loaded.
 */
#include "tools/gtp.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/notation.h"
#include "game/records.h"
#include "quorb_version.h"
#include "tools/protocol_game.h"
#include "tools/protocol_lines.h"
#include "tools/turn_report.h"

namespace quorb::tools {

namespace {

// Serves known_command and list_commands. The dispatch in run() compares names by itself, so a new
// command needs both an entry here and a branch there.
constexpr const char* kCommands[] = {
    "protocol_version",
    "name",
    "version",
    "known_command",
    "list_commands",
    "quit",
    "boardsize",
    "clear_board",
    "komi",
    "play",
    "genmove",
    "reg_genmove",
    "undo",
    "showboard",
    "final_score",
    "time_settings",
    "time_left",
    "list_games",
    "set_game",
    "loadsgf",
    "printsgf",
    "quorb-level",
    "quorb-position",
    "quorb-turn",
};

std::string lowered(std::string_view t) {
    std::string out;
    for (char c : t) out += textchars::lower(c);
    return out;
}

// Takes either spelling in any letter case, such as "B" or "White". An empty result lets the
// caller word its own error.
std::optional<Colour> parsecolour(std::string_view t) {
    const std::string l = lowered(t);
    if (l == "b" || l == "black") return Colour::black;
    if (l == "w" || l == "white") return Colour::white;
    return std::nullopt;
}

// The whole word has to be a number: "6.5" passes, while "6.5x" leaves the x unread and fails. The
// fail test comes before peek(), which itself sets the fail bit at the end of the text.
bool isnumber(std::string_view t) {
    if (t.empty()) return false;
    double d = 0;
    std::istringstream in{std::string(t)};
    in >> d;
    return !in.fail() && in.peek() == std::char_traits<char>::eof();
}

// Control characters but tab and line feed go, tabs become spaces, a '#'
// starts a comment.
std::string cleaned(std::string_view line) {
    std::string out;
    for (char c : line) {
        if (c == '#') break;
        // Done before the control character test, which would drop the tab and join two words into
        // one.
        if (c == '\t') c = ' ';
        // Bytes from 128 up would be negative in a signed char and so fall below 32; as unsigned
        // they are kept.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) continue;
        out += c;
    }
    return out;
}

// The text opens with a line break so that the first row of letters does not share a line with the
// "=" of the answer. Row 1 is at the top.
std::string showboard(const ProtocolGame& g) {
    std::string out = "\n   A B C D E F G H\n";
    for (int y = 1; y <= 8; ++y) {
        out += ' ' + std::to_string(y) + ' ';
        for (int x = 1; x <= 8; ++x) {
            const int v = g.at(cellIndex(x, y));
            out += v == ProtocolGame::kBlack ? 'X' : v == ProtocolGame::kWhite ? 'O' : '.';
            out += ' ';
        }
        out += std::to_string(y) + '\n';
    }
    out += "   A B C D E F G H\n";
    out += "X black " + std::to_string(g.discs(Colour::black)) + ", O white " +
           std::to_string(g.discs(Colour::white)) + "; ";
    const std::optional<Colour> next = g.tomove();
    out += next ? std::string(colourword(*next)) + " to move" : std::string("game over");
    return out;
}

// A game file as the window reads it: bounded, and any game text.
std::optional<std::string> readfile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot open file";
    // One byte more than a game may have is enough to tell a file that is too long from one that
    // just fits, without reading the rest.
    text.assign(kMaxGameText + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxGameText) return "file too long to hold a game";
    return std::nullopt;
}

// The handlers under run() fill a text and return a status but write no output. Output goes
// through reply() alone, so a line with at least one word gets exactly one answer.
class Session {
  public:
    Session(std::ostream& out, const ProtocolOptions& o) : out(out) {
        game.level = o.level;
        game.cap = o.cap;
        game.usethreads(o.threads);
    }

    // False once the output fails or `quit` was answered.
    bool handle(std::string_view raw) {
        // The words are views and not copies, so this string has to outlive both w and args.
        const std::string line = cleaned(raw);
        std::vector<std::string_view> w = words(line);
        // A blank line, or one that holds only a comment, gets no answer at all.
        if (w.empty()) return true;
        std::string id;
        // A first word made of digits is the id: "12 play b d3" is answered as "=12". At most 18
        // characters of it are echoed, and an id with nothing after it is an error.
        if (!w[0].empty() && w[0].find_first_not_of("0123456789") == std::string_view::npos) {
            id = std::string(w[0].substr(0, 18));
            w.erase(w.begin());
            if (w.empty()) return reply(false, id, "no command");
        }
        const std::string command = std::string(w[0]);
        const std::vector<std::string_view> args(w.begin() + 1, w.end());
        std::string answer;
        const bool ok = run(command, args, answer);
        if (!reply(ok, id, answer)) return false;
        // The answer to quit is already written at this point; the false return then ends the
        // session.
        return !(ok && command == "quit");
    }

    // Runs of line feeds are shortened one at a time, so three in a row end as one. Returns
    // whether the output still works.
    bool reply(bool ok, const std::string& id, std::string text) {
        // An empty line ends the answer: none inside it.
        for (std::size_t at; (at = text.find("\n\n")) != std::string::npos;) text.erase(at, 1);
        out << (ok ? '=' : '?') << id;
        if (!text.empty()) out << ' ' << text;
        out << "\n\n";
        // A client usually waits for the answer before it sends more, so an answer left in the
        // buffer would stall both sides.
        out.flush();
        return static_cast<bool>(out);
    }

  private:
    std::ostream& out;
    ProtocolGame game;
    // Set by genmove and reg_genmove alike and read by quorb-turn; empty until a search has
    // finished.
    std::optional<TurnReport> lastturn;

    // The helpers return the status that they stand for, so that checks can be chained: noargs()
    // && give(...) answers when the arguments are right, and test || fail(...) sets the error text
    // when the test is false. A success may leave the answer empty.
    bool run(const std::string& c, const std::vector<std::string_view>& a, std::string& answer) {
        auto fail = [&](std::string why) {
            answer = std::move(why);
            return false;
        };
        auto noargs = [&]() { return a.empty() || fail("too many arguments"); };
        auto give = [&](std::string text) {
            answer = std::move(text);
            return true;
        };
        if (c == "protocol_version") return noargs() && give("2");
        if (c == "name") return noargs() && give("Quorb");
        if (c == "version") return noargs() && give(QUORB_VERSION);
        if (c == "quit") return true;
        if (c == "known_command") {
            if (a.size() != 1) return fail("known_command takes one command");
            answer = "false";
            for (const char* k : kCommands)
                if (a[0] == k) answer = "true";
            return true;
        }
        if (c == "list_commands") {
            for (const char* k : kCommands) answer += std::string(answer.empty() ? "" : "\n") + k;
            return true;
        }
        if (c == "list_games") return noargs() && give("Othello");
        if (c == "set_game") {
            if (a.size() != 1) return fail("set_game takes one game");
            const std::string g = lowered(a[0]);
            return g == "othello" || g == "reversi" || fail("unsupported game");
        }
        if (c == "boardsize") {
            if (a.size() != 1) return fail("boardsize takes one size");
            return a[0] == "8" || fail("unacceptable size");
        }
        if (c == "clear_board") {
            if (!noargs()) return false;
            game.clear();
            lastturn.reset();
            return true;
        }
        // The number is checked and then dropped; nothing of it reaches the game or its score.
        if (c == "komi") {
            if (a.size() != 1 || !isnumber(a[0])) return fail("komi not a float");
            return true;
        }
        // Only the form is checked, here and in time_left. The values are not handed to the game,
        // so they do not change how long a search takes.
        if (c == "time_settings") {
            if (a.size() != 3) return fail("time_settings takes three numbers");
            for (auto t : a)
                if (!isnumber(t)) return fail("time_settings takes three numbers");
            return true;
        }
        if (c == "time_left") {
            if (a.size() != 3 || !parsecolour(a[0]) || !isnumber(a[1]) || !isnumber(a[2]))
                return fail("time_left takes a colour, a time and a count of stones");
            return true;
        }
        if (c == "play") return play(a, answer);
        if (c == "genmove" || c == "reg_genmove") return genmove(a, answer, c == "genmove");
        if (c == "undo") return noargs() && (game.undo() || fail("cannot undo"));
        if (c == "showboard") return noargs() && give(showboard(game));
        if (c == "final_score") {
            if (!noargs()) return false;
            if (!game.over()) return fail("cannot score: the game goes on");
            answer = game.score();
            return true;
        }
        if (c == "loadsgf") return loadsgf(a, answer);
        if (c == "printsgf") {
            if (!noargs()) return false;
            RecordInfo info;
            info.application = std::string("Quorb:") + QUORB_VERSION;
            answer = writesgf(game.record(), ProtocolGame::kBlack, info);
            while (!answer.empty() && answer.back() == '\n') answer.pop_back();
            return true;
        }
        // Without an argument it just reports the level. A new level leaves the board alone and
        // counts from the next search.
        if (c == "quorb-level") {
            if (a.size() > 1) return fail("quorb-level takes one level");
            if (a.size() == 1) {
                const std::optional<int> level = parselevel(a[0]);
                if (!level) return fail("unknown level; the levels are 4 to 9 or their names");
                game.level = *level;
            }
            answer = std::to_string(game.level) + " " + levelname(game.level);
            return true;
        }
        if (c == "quorb-position") {
            std::optional<Colour> colour;
            if (a.size() != 1 || !(colour = parsecolour(a[0])))
                return fail("quorb-position takes a colour");
            answer = positiontext(game.positionfor(*colour));
            while (!answer.empty() && answer.back() == '\n') answer.pop_back();
            return true;
        }
        if (c == "quorb-turn") {
            if (!noargs()) return false;
            if (!lastturn) return fail("no turn yet");
            std::ostringstream report;
            writereport(report, *lastturn);
            answer = report.str();
            while (!answer.empty() && answer.back() == '\n') answer.pop_back();
            return true;
        }
        return fail("unknown command");
    }

    // Cell 0 stands for a pass, but parsevertex also gives 0 for a vertex it cannot read. The word
    // "pass" is therefore tested first, and a 0 without it is an error.
    bool play(const std::vector<std::string_view>& a, std::string& answer) {
        std::optional<Colour> colour;
        if (a.size() != 2 || !(colour = parsecolour(a[0]))) {
            answer = "play takes a colour and a vertex";
            return false;
        }
        const bool pass = lowered(a[1]) == "pass";
        const int cell = pass ? 0 : parsevertex(a[1]);
        if (!pass && cell == 0) {
            answer = "invalid coordinate";
            return false;
        }
        if (!game.play(*colour, cell)) {
            answer = "illegal move";
            return false;
        }
        return true;
    }

    // With commit false, for reg_genmove, the same search runs and its report is kept, but the
    // board stays as it was.
    bool genmove(const std::vector<std::string_view>& a, std::string& answer, bool commit) {
        std::optional<Colour> colour;
        if (a.size() != 1 || !(colour = parsecolour(a[0]))) {
            answer = "genmove takes a colour";
            return false;
        }
        const std::optional<Colour> turn = game.tomove();
        // Tested before whose turn it is, so a colour without a legal move gets "pass" even when
        // the other side is to move or the game is over. The pass is played only while the game
        // goes on.
        if (!turn || !game.haslegalmove(*colour)) {
            // No move for that colour: it passes.
            if (commit && turn) game.play(*colour, 0);
            answer = "pass";
            return true;
        }
        if (*turn != *colour) {
            answer = std::string("it is ") + colourword(*turn) + "'s turn";
            return false;
        }
        // When the cap is hit, the exception skips the assignment and the report of an earlier
        // turn remains.
        try {
            lastturn = game.choose(*colour);
        } catch (const NodeLimitReached&) {
            answer = "the search would pass its node cap";
            return false;
        }
        // Checked before the move is committed, so a failed search leaves the board unchanged.
        if (lastturn->move == 0 || !game.islegal(*colour, lastturn->move)) {
            answer = "no move found";
            return false;
        }
        if (commit) game.play(*colour, lastturn->move);
        answer = vertexname(lastturn->move);
        return true;
    }

    bool loadsgf(const std::vector<std::string_view>& a, std::string& answer) {
        if (a.empty() || a.size() > 2) {
            answer = "loadsgf takes a file and a move number";
            return false;
        }
        // The largest value stands for no limit, so that the cut further down keeps all moves.
        std::size_t before = SIZE_MAX;
        if (a.size() == 2) {
            // Four digits at most keep stoul from overflowing.
            if (a[1].empty() || a[1].size() > 4 ||
                a[1].find_first_not_of("0123456789") != std::string_view::npos ||
                std::stoul(std::string(a[1])) == 0) {
                answer = "move number must be 1 or more";
                return false;
            }
            // The position wanted is the one before the given move: 5 keeps four moves, and 1
            // keeps the starting position alone.
            before = std::stoul(std::string(a[1])) - 1;
        }
        std::string text;
        if (const auto problem = readfile(std::string(a[0]), text)) {
            answer = *problem;
            return false;
        }
        GameRecord r;
        if (isrecordtext(text)) {
            r = readrecord(text, ProtocolGame::kBlack);
            if (r.error) {
                answer = "cannot load file: " + messages::english(*r.error);
                return false;
            }
        } else {
            const GameText t = readgametext(text, ProtocolGame::kBlack);
            if (t.error) {
                answer = "cannot load file: " + errortext(t);
                return false;
            }
            // A fresh game supplies a complete record to build on. A transcript only adds its
            // moves to it, while a board text replaces the starting discs and the side to move.
            ProtocolGame standard;
            r = standard.record();
            if (t.kind == GameText::Kind::transcript)
                r.moves = t.moves;
            else {
                r.start = t.board;
                r.starttomove = t.tomove;
            }
        }
        if (r.moves.size() > before) r.moves.resize(before);
        // All checks come before this, so a file that cannot be read or parsed leaves the current
        // game and its last report in place.
        game.load(r);
        lastturn.reset();
        const std::optional<Colour> next = game.tomove();
        // When the loaded game is over, no side is to move and the answer is "black".
        answer = next ? colourword(*next) : "black";
        return true;
    }
};

} // namespace

// The session lives outside the callbacks, so the game carries over from line to line. A line that
// is too long gets a failure without an id, because it is not parsed.
int rungtp(std::istream& in, std::ostream& out, std::ostream& err, const ProtocolOptions& options) {
    Session session(out, options);
    return runlines(
        in, out, err, [&](const std::string& line) { return session.handle(line); },
        [&] { session.reply(false, "", "line too long"); });
}

} // namespace quorb::tools
