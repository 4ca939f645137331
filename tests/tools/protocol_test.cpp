// quorb-engine gtp and nboard as the Othello programs drive them: answers in
// order, each the computer's own choice (the move `quorb-engine move` gives
// for the same position), every move legal by the game's rules, and
// malformed input answered without a crash or a hang.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "game/notation.h"
#include "game/rules.h"
#include "support/tool_run.h"

namespace quorb {
namespace {

struct Answer {
    bool ok = false;
    std::string text;
};

// GTP answers: "=text" or "?text", each ended by an empty line.
std::vector<Answer> answers(const std::string& out) {
    std::vector<Answer> all;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        Answer a;
        a.ok = line[0] == '=';
        EXPECT_TRUE(line[0] == '=' || line[0] == '?') << line;
        std::size_t start = 1;
        while (start < line.size() && line[start] >= '0' && line[start] <= '9') ++start;
        a.text = line.substr(std::min(line.size(), start + 1));
        while (std::getline(in, line) && !line.empty()) a.text += "\n" + line;
        all.push_back(a);
    }
    return all;
}

// The handshake Quarry 0.2.0 sends for a Reversi game, read from its
// --gtp-log, all of it before it reads the first answer.
constexpr const char* kQuarryHandshake =
    "protocol_version\nname\nversion\nlist_commands\nlist_games\nset_game Othello\n"
    "boardsize 8\nclear_board\n";

// A whole game of Quorb against itself, as Quarry runs one between two
// engines, with the position of each move asked first; passes unsaid; no
// quit, the input just ends. Returns the script and the number of moves asked.
std::string selfplay(int moves) {
    std::string script = kQuarryHandshake;
    for (int i = 0; i < moves; ++i) {
        const char* colour = i % 2 == 0 ? "black" : "white";
        script += std::string("quorb-position ") + colour + "\ngenmove " + colour + "\n";
    }
    return script + "final_score";
}

TEST(Gtp, QuarrysHandshakeThenAWholeGameWithEveryMoveLegal) {
    // More asks than a game has moves: the side without a move passes, and
    // after the end both pass.
    constexpr int kAsks = 70;
    const ToolRun r = runtool("--level 7 gtp", selfplay(kAsks));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Answer> a = answers(r.out);
    ASSERT_EQ(a.size(), 8u + 2 * kAsks + 1);
    for (const Answer& x : a) EXPECT_TRUE(x.ok) << x.text;
    EXPECT_EQ(a[0].text, "2");
    EXPECT_EQ(a[1].text, "Quorb");
    EXPECT_NE(a[3].text.find("genmove"), std::string::npos);
    EXPECT_EQ(a[4].text, "Othello");
    // The answers as a transcript with its passes: the rules check it.
    std::string transcript;
    int passes = 0;
    for (int i = 0; i < kAsks; ++i) {
        const std::string& move = a[8 + 2 * i + 1].text;
        transcript += move + " ";
        passes += move == "pass";
    }
    // Trailing passes after the end are no part of the game.
    while (transcript.size() >= 5 && transcript.substr(transcript.size() - 5) == "pass ")
        transcript.erase(transcript.size() - 5);
    const GameText t = readgametext(transcript, kPlayer);
    ASSERT_EQ(errortext(t), "") << transcript;
    EXPECT_GE(t.moves.size(), 50u);
    EXPECT_GT(passes, 0);
    // The score is the discs', the empty cells to the winner.
    auto s = std::make_unique<GameState>();
    resetstate(*s, false);
    for (const TextMove& m : t.moves) playcell(*s, m.side, m.cell);
    const int dark = s->pdiscs, light = s->hdiscs, empties = 64 - dark - light;
    const std::string score = dark > light   ? "B+" + std::to_string(dark - light + empties)
                              : light > dark ? "W+" + std::to_string(light - dark + empties)
                                             : "0";
    EXPECT_EQ(a.back().text, score);
}

TEST(Gtp, EveryGenmoveIsTheMoveTheComputerMakesInThatPosition) {
    constexpr int kAsks = 64;
    for (const char* level : {"Fun1", "Expert", "7"}) {
        SCOPED_TRACE(level);
        const ToolRun r = runtool(std::string("--level ") + level + " gtp", selfplay(kAsks));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<Answer> a = answers(r.out);
        ASSERT_EQ(a.size(), 8u + 2 * kAsks + 1);
        // The positions, each answered by `move`.
        std::string positions;
        std::vector<std::string> genmoves;
        for (int i = 0; i < kAsks; ++i) {
            if (a[8 + 2 * i + 1].text == "pass") continue;
            positions += a[8 + 2 * i].text + "\n\n";
            genmoves.push_back(a[8 + 2 * i + 1].text);
        }
        const ToolRun m = runtool("move", positions);
        ASSERT_EQ(m.status, 0) << m.err;
        std::istringstream blocks(m.out);
        std::size_t k = 0;
        for (std::string line; std::getline(blocks, line);) {
            if (line.rfind("move ", 0) != 0) continue;
            ASSERT_LT(k, genmoves.size());
            const int x = line[5] - '0', y = line[7] - '0';
            const std::string vertex = {static_cast<char>('A' + x - 1), static_cast<char>('0' + y)};
            EXPECT_EQ(genmoves[k], vertex) << "move " << k + 1;
            ++k;
        }
        EXPECT_EQ(k, genmoves.size());
    }
}

// The answers as sent, each without the empty line that ends it.
std::vector<std::string> rawanswers(const std::string& out) {
    std::vector<std::string> all;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find("\n\n", start)) != std::string::npos; start = end + 2)
        all.push_back(out.substr(start, end - start));
    EXPECT_EQ(start, out.size()) << "an answer without its empty line";
    return all;
}

TEST(Gtp, MalformedInputIsAnsweredInOrder) {
    const struct {
        std::string input;
        std::vector<std::string> answers;
    } cases[] = {
        {"boardsize 10\nboardsize 8\n", {"? unacceptable size", "="}},
        {"play black z9\nplay black a1\nplay black\nplay purple d3\n",
         {"? invalid coordinate", "? illegal move", "? play takes a colour and a vertex",
          "? play takes a colour and a vertex"}},
        {"play white c5\ngenmove white\n", {"? illegal move", "? it is black's turn"}},
        {"7 name\n08 version extra\n", {"=7 Quorb", "?08 too many arguments"}},
        {"frobnicate\n# a comment\n\n   \nknown_command frobnicate\nknown_command genmove\n",
         {"? unknown command", "= false", "= true"}},
        {"na\tme\n\x01name\x7f\r\nkomi 6.5\nkomi six\n",
         {"? unknown command", "= Quorb", "=", "? komi not a float"}},
        {"final_score\nundo\nplay b d3\nundo\nundo\n",
         {"? cannot score: the game goes on", "? cannot undo", "=", "=", "? cannot undo"}},
        {"quorb-level 3\nquorb-level grand-master\nquorb-level\n",
         {"? unknown level; the levels are 4 to 9 or their names", "= 7 Grand Master",
          "= 7 Grand Master"}},
        {std::string(100000, 'x') + "\nname\n", {"? line too long", "= Quorb"}},
        {"loadsgf /nonexistent/file\nset_game Go\n", {"? cannot open file", "? unsupported game"}},
        // The last line may lack its end; quit ends at once.
        {"name\nquit\nname\n", {"= Quorb", "="}},
        {"name", {"= Quorb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 60));
        const ToolRun r = runtool("gtp", c.input);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(rawanswers(r.out), c.answers);
    }
}

TEST(Gtp, LoadsAGameFileAndWritesItAsSgf) {
    const std::string path =
        testing::TempDir() + "quorb_gtp_" + std::to_string(::getpid()) + ".sgf";
    std::ofstream(path) << "(;GM[2]FF[4]SZ[8];B[fe];W[fd];B[cc])";
    const ToolRun r = runtool("gtp", "loadsgf " + path + "\nprintsgf\nloadsgf " + path +
                                         " 3\nshowboard\nplay b c3\nloadsgf " + path + " x\n");
    std::remove(path.c_str());
    ASSERT_EQ(r.status, 0);
    const std::vector<Answer> a = answers(r.out);
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0].text, "white");
    EXPECT_NE(a[1].text.find(";B[fe];W[fd];B[cc]"), std::string::npos) << a[1].text;
    // Before the third move: dark to move, and c3 is still free for it.
    EXPECT_EQ(a[2].text, "black");
    EXPECT_NE(a[3].text.find("black to move"), std::string::npos) << a[3].text;
    EXPECT_TRUE(a[4].ok);
    EXPECT_FALSE(a[5].ok);
}

// NBoard's example session, then the rest of its commands.
TEST(Nboard, AnswersAsTheProtocolAsks) {
    const std::string game =
        "(;GM[Othello]PC[NBoard]DT[2014-02-21 20:52:27 GMT]PB[./mEdax]PW[chris]RE[?]TI[15:00]"
        "TY[8]BO[8 ---------------------------O*------*O--------------------------- *]"
        "B[F5]W[F6]B[D3]W[C5]B[E6]W[F7]B[E7]W[F4];)";
    const ToolRun r = runtool("--level Expert nboard",
                              "nboard 2\nset game " + game +
                                  "\nset depth 6\nping 1\ngo\nhint 1\nlearn\nanalyze\nfoo bar\n"
                                  "move Z9\nmove PA\nset game (;GM[2\nset contempt 0\nping 2\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 12u) << r.out;
    EXPECT_EQ(lines[0], "set myname Quorb Expert");
    EXPECT_EQ(lines[1], "pong 1");
    std::string go, search;
    for (const std::string& l : lines) {
        if (l.rfind("=== ", 0) == 0) go = l.substr(4, 2);
        if (l.rfind("search ", 0) == 0) search = l.substr(7, 2);
    }
    // Dark to move after eight moves; the answer is `move`'s for the position.
    const GameText t = readgametext(game, kComputer);
    ASSERT_EQ(errortext(t), "");
    auto s = std::make_unique<GameState>();
    resetstate(*s, true);
    for (const TextMove& mv : t.moves) playcell(*s, mv.side, mv.cell);
    const ToolRun own = runtool("move", "level 5\nmovenum 8\nboard " +
                                            writeboardtext(s->board, kComputer, kComputer) + "\n");
    ASSERT_EQ(own.status, 0) << own.err;
    const std::size_t at = own.out.find("move ");
    ASSERT_NE(at, std::string::npos);
    const std::string expected = {static_cast<char>('A' + own.out[at + 5] - '1'), own.out[at + 7]};
    EXPECT_EQ(go, expected);
    EXPECT_EQ(search, expected);
    auto has = [&](const std::string& prefix) {
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has("learned"));
    EXPECT_TRUE(has("status Quorb does not analyze games"));
    EXPECT_TRUE(has("status unknown command: foo"));
    EXPECT_TRUE(has("status move needs a cell such as F5, or PA: Z9"));
    EXPECT_TRUE(has("status illegal move: PA"));
    EXPECT_TRUE(has("status cannot read the game: "));
    EXPECT_EQ(lines.back(), "pong 2");
}

TEST(Nboard, DepthChoosesTheLevelUnlessOneWasGiven) {
    const ToolRun r = runtool("nboard", "nboard 2\nset depth 1\nset depth 3\nset depth 20\n");
    EXPECT_EQ(r.out, "set myname Quorb Amateur\nset myname Quorb Fun1\nset myname Quorb "
                     "Amateur\nset myname Quorb Grand Master\n");
    const ToolRun given = runtool("--level 6 nboard", "nboard 2\nset depth 1\n");
    EXPECT_EQ(given.out, "set myname Quorb Master\n");
}

} // namespace
} // namespace quorb
