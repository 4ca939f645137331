/*
 * Answers the NBoard protocol one line at a time: a session splits the line into words, picks a
 * branch by the first ones and writes its replies flushed. The session keeps one game, which `set
 * game` replaces and `move` advances. `go` and `hint` ask that game for a choice but play nothing,
 * so the choice counts only once it comes back as a `move`. Commands it cannot carry out get a
 * `status` line and the session goes on.
 */
#include "tools/nboard.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "engine/schedule.h"
#include "game/records.h"
#include "tools/protocol_game.h"
#include "tools/protocol_lines.h"

namespace quorb::tools {

// The Level menu lists the levels weakest first, as their measured strength goes.
int levelfordepth(int depth) {
    // The depth is held between 1 and the length of the list, then shifted to an index: depth 1
    // takes entry 0, and with six levels depth 9 is cut to 6 and takes entry 5.
    const auto all = levels();
    const int last = static_cast<int>(all.size());
    return all[static_cast<std::size_t>(std::clamp(depth, 1, last) - 1)].number;
}

namespace {

// The plies the level searches at this many discs on the board.
int depthof(int level, int movenum) {
    // A throwaway state holds the level and the count, so asking leaves the session's game alone.
    // It is on the heap because a GameState is large.
    auto s = std::make_unique<GameState>();
    loadlevel(*s, level);
    s->movenum = movenum;
    return searchdepth(*s);
}

// Carries the game and its level from line to line. A level given at the start is kept: `set
// depth` is then still checked but changes nothing.
class Session {
  public:
    Session(std::ostream& out, const ProtocolOptions& o) : out(out), levelgiven(o.levelgiven) {
        game.level = o.level;
        game.cap = o.cap;
        game.usethreads(o.threads);
    }

    // False once `quit` came or the output failed.
    bool handle(const std::string& line) {
        const std::vector<std::string_view> w = words(line);
        if (w.empty()) return true;
        const std::string_view c = w[0];
        if (c == "quit") return false;
        if (c == "nboard") {
            say("set myname Quorb " + levelname(game.level));
        } else if (c == "ping") {
            say(w.size() > 1 ? "pong " + echoed(w[1]) : std::string("pong"));
        } else if (c == "set" && w.size() >= 2 && w[1] == "depth") {
            int depth = 0;
            if (w.size() != 3 || std::sscanf(std::string(w[2]).c_str(), "%d", &depth) != 1 ||
                depth < 1) {
                say("status set depth takes a depth of 1 or more");
            } else if (!levelgiven) {
                game.level = levelfordepth(depth);
                say("set myname Quorb " + levelname(game.level));
            }
        } else if (c == "set" && w.size() >= 2 && w[1] == "game") {
            // The record is the rest of the line, blanks and all.
            const std::size_t at = line.find("game") + 4;
            // The search for "game" cannot fail, since the second word is just that and "set"
            // before it does not contain it. The record is loaded only when it reads without
            // error, so a bad one leaves the earlier game in place.
            const GameRecord r = readrecord(line.substr(at), ProtocolGame::kBlack);
            if (r.error)
                say("status cannot read the game: " + messages::english(*r.error));
            else
                game.load(r);
        } else if (c == "set" && w.size() >= 2 && w[1] == "contempt") {
            // Draws are valued as the level values them.
        } else if (c == "move") {
            move(w.size() == 2 ? w[1] : std::string_view());
        } else if (c == "go") {
            go();
        } else if (c == "hint") {
            hint();
        } else if (c == "learn") {
            say("learned");
        } else if (c == "analyze") {
            say("status Quorb does not analyze games");
        } else {
            say("status unknown command: " + echoed(c));
        }
        return static_cast<bool>(out);
    }

    // Flushed line by line, or the GUI could wait for a reply still sitting in the buffer.
    void say(const std::string& text) {
        out << text << '\n';
        out.flush();
    }

  private:
    std::ostream& out;
    bool levelgiven;
    ProtocolGame game;

    void move(std::string_view text) {
        // What follows a slash is dropped, so "F5//1.2" is read as "F5"; without a slash find
        // gives npos and substr keeps the whole text.
        const std::string_view mv = text.substr(0, text.find('/'));
        const bool pass = mv == "PA" || mv == "pa" || mv == "Pa" || mv == "pA";
        const int cell = pass ? 0 : parsevertex(mv);
        if (!pass && cell == 0) {
            say("status move needs a cell such as F5, or PA: " + echoed(text));
            return;
        }
        const std::optional<Colour> turn = game.tomove();
        // A pass belongs to the side next by alternation, because tomove() has already skipped a
        // side that cannot move. If Black just played and White is stuck, tomove() is Black but
        // "PA" must be White's. A disc goes to the side that can move, which lets a GUI leave the
        // pass out.
        const Colour c = pass || !turn ? game.nextcolour() : *turn;
        if (!game.play(c, cell)) say("status illegal move: " + echoed(text));
    }

    // The computer's choice for the side to move; false when it has none.
    bool choose(TurnReport& r) {
        const std::optional<Colour> turn = game.tomove();
        if (!turn) return false;
        if (!game.haslegalmove(*turn)) return false;
        try {
            r = game.choose(*turn);
        } catch (const NodeLimitReached&) {
            say("status the search would pass its node cap");
            return false;
        }
        return r.move != 0;
    }

    void go() {
        say("status Quorb is thinking");
        TurnReport r;
        // The two differ when a pass is due: nextcolour() goes by alternation, tomove() by who can
        // move. Searching here would answer with a move of the wrong colour.
        if (!game.tomove() || game.nextcolour() != *game.tomove()) {
            // The side whose turn it is has no move.
            say("=== PA");
            return;
        }
        if (!choose(r)) {
            say("=== PA");
            return;
        }
        // No evaluation: the search's values are not discs.
        char tail[64];
        // Milliseconds become seconds: 1500 ms on F5 ends as "=== F5//1.500".
        std::snprintf(tail, sizeof tail, "//%.3f", r.ms / 1000);
        say("nodestats " + std::to_string(r.nodes) + " " + std::to_string(r.ms / 1000));
        say("=== " + vertexname(r.move) + tail);
    }

    void hint() {
        TurnReport r;
        say("status Quorb is thinking");
        if (!choose(r)) {
            say("status no move to hint");
            return;
        }
        // Reading tomove() without a test is sound here, as choose() succeeds only when it has a
        // value, and nothing was played since.
        const int movenum = game.positionfor(*game.tomove()).movenum;
        say("nodestats " + std::to_string(r.nodes) + " " + std::to_string(r.ms / 1000));
        say("search " + vertexname(r.move) + " " + std::to_string(r.value.value_or(0)) + " 0 " +
            std::to_string(depthof(game.level, movenum)));
        say("status");
    }
};

} // namespace

int runnboard(std::istream& in, std::ostream& out, std::ostream& err,
              const ProtocolOptions& options) {
    Session session(out, options);
    return runlines(
        in, out, err, [&](const std::string& line) { return session.handle(line); },
        [&] { session.say("status line too long"); });
}

} // namespace quorb::tools
