// quorb-engine run as a program: its answer to a position is the library's,
// and malformed input is refused with the line named and status 2.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "game/perft.h"
#include "support/tool_run.h"
#include "support/turn_fixture.h"

namespace quorb {
namespace {

using test::Diagram;
using test::LevelPath;
using test::Weights;

// A result block as key -> rest of the line.
std::map<std::string, std::string> block(const std::string& text) {
    std::map<std::string, std::string> b;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // "move 1 8" becomes "move" -> "1 8". Without a space find gives npos, and npos + 1 wraps
        // to 0, so the whole line is both key and value. A repeated key keeps its last value.
        const auto space = line.find(' ');
        b[line.substr(0, space)] = line.substr(space + 1);
    }
    return b;
}

std::string pair(int a, int b) {
    return std::to_string(a) + " " + std::to_string(b);
}

// One position with the state a turn starts from. The diagram is held by address, so it must
// outlive the case; the ones used here are globals.
struct CliCase {
    const char* name;
    LevelPath level;
    const Diagram* board;
    int movenum;
    Weights weights;
    int hpass, ppass;
    int notedx, notedy;
};

// The 1 at (1,2) faces a run of 2s that reaches the edge with no empty cell behind it, so 1 has no
// move. 2 can still play (1,1), so this is a pass and not the end of the game.
const Diagram kComputerStuck = {"00000000", "10000000", "20000000", "20000000",
                                "20000000", "20000000", "20000000", "20000000"};
// The two discs stand in opposite corners and touch nothing, so neither side can flip a disc
// although 62 cells are empty.
const Diagram kBothStuck = {"10000000", "00000000", "00000000", "00000000",
                            "00000000", "00000000", "00000000", "00000002"};

// Writes a case as input for the tool, with its name in a comment line. The qualified call picks
// the overload that takes a Position, not this one.
std::string positiontext(const CliCase& c) {
    Position p;
    p.level = c.level.level;
    p.movenum = c.movenum;
    p.hpass = c.hpass;
    p.ppass = c.ppass;
    p.weights = c.weights;
    p.notedx = c.notedx;
    p.notedy = c.notedy;
    for (int y = 0; y < 8; ++y) p.rows[y] = (*c.board)[y];
    return std::string("# ") + c.name + "\n" + quorb::positiontext(p);
}

// The plain tests named CliMove do not clash with this class: the parameterised ones are
// registered as Positions/CliMove, which matters when filtering by name.
class CliMove : public testing::TestWithParam<CliCase> {};

// Capped far above any turn, the tool and the library count the same nodes.
const std::string kFarCapArg = " --max-nodes " + std::to_string(test::kFarCap);

// Plays the same turn twice, first in this process and then as a program, and uses the state the
// library leaves behind as the expected answer.
TEST_P(CliMove, AnswersAsTheLibrary) {
    const CliCase& c = GetParam();
    test::TurnFixture t;
    t.computer.capnodes(test::kFarCap);
    t.loadpath(c.level);
    t.position(*c.board, c.movenum, c.weights);
    t.s.hpass = c.hpass;
    t.s.ppass = c.ppass;
    t.s.notedx = c.notedx;
    t.s.notedy = c.notedy;
    t.computer.computermove();
    // A turn that leaves movenum as it was counts as no move: the tool must then print "none" for
    // move and value, and 0 flips.
    const bool moved = t.s.movenum != c.movenum;
    const std::string result = t.win.textOf(Control::lblover);

    const ToolRun r = runtool("move" + kFarCapArg, positiontext(c));
    ASSERT_EQ(r.status, 0) << r.err;
    auto b = block(r.out);
    // A cell index is ten times x plus y, so cell 18 is printed as "1 8".
    EXPECT_EQ(b["move"], moved ? pair(t.s.movecell / 10, t.s.movecell % 10) : "none");
    EXPECT_EQ(b["flips"], std::to_string(moved ? t.s.chosencount : 0));
    EXPECT_EQ(b["value"], moved ? std::to_string(t.computer.lastvalue()) : "none");
    EXPECT_EQ(b["hint"], pair(t.s.hintx, t.s.hinty));
    EXPECT_EQ(b["noted"], pair(t.s.notedx, t.s.notedy));
    EXPECT_EQ(b["progress"], std::to_string(t.s.progress));
    // The result text is looked at first, because a move that ends the game counts as "over" and
    // not as "moved".
    EXPECT_EQ(b["outcome"], !result.empty() ? "over" : moved ? "moved" : "pass");
    if (!result.empty())
        EXPECT_EQ(b["result"], "\"" + result + "\"");
    else
        EXPECT_EQ(b.count("result"), 0u);
    EXPECT_EQ(b["ppass"], std::to_string(t.s.ppass));
    EXPECT_EQ(b["nodes"], std::to_string(t.computer.lastnodes()));
    // The time changes from run to run, so the test asks only that the line is there.
    EXPECT_EQ(b.count("ms"), 1u);
}

// In the endgames movenum and the empty cells add up to 60: 54 and 6 for A, 57 and 3 for B. Stuck
// and BothPassed share a board, but the second starts with both passes already set. The names
// become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Positions, CliMove,
    testing::Values(CliCase{"EndgameA", {7, 0}, &test::kEndgameA, 54, Weights::late, 0, 0, 0, 0},
                    CliCase{
                        "EndgameAFun1", {8, 0}, &test::kEndgameA, 54, Weights::late, 0, 0, 0, 0},
                    CliCase{"EndgameB", {5, 0}, &test::kEndgameB, 57, Weights::none, 0, 0, 4, 1},
                    CliCase{"Pass", {4, 0}, &kComputerStuck, 4, Weights::opening, 0, 0, 2, 2},
                    CliCase{"Stuck", {6, 0}, &kBothStuck, 0, Weights::opening, 0, 0, 0, 0},
                    CliCase{"BothPassed", {9, 0}, &kBothStuck, 0, Weights::opening, 1, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The two positions have different best moves, so answers that came in the wrong order would be
// noticed.
TEST(CliMove, BlocksFollowTheirPositions) {
    CliCase a{"A", {4, 0}, &test::kEndgameA, 54, Weights::late, 0, 0, 0, 0};
    CliCase b{"B", {4, 0}, &test::kEndgameB, 57, Weights::late, 0, 0, 0, 0};
    const ToolRun r = runtool("move", positiontext(a) + "\n\n" + positiontext(b));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto split = r.out.find("\n\n");
    ASSERT_NE(split, std::string::npos);
    // split + 1 keeps the newline that ends the first block; split + 2 skips the blank line, so
    // the second block starts at its first key.
    EXPECT_EQ(block(r.out.substr(0, split + 1))["move"], "1 8");
    EXPECT_EQ(block(r.out.substr(split + 2))["move"], "1 3");
}

// One thread, two, and two beside a processor kept busy choose the same;
// only the count of nodes and the time may differ.
TEST(CliMove, ThreadsAndABusyProcessorChooseTheSame) {
    CliCase c{"A", {7, 0}, &test::kEndgameA, 54, Weights::late, 0, 0, 0, 0};
    std::map<std::string, std::string> first;
    for (const char* args : {"--threads 1 move", "--threads 2 move", "--busy move"}) {
        const ToolRun r = runtool(args, positiontext(c));
        ASSERT_EQ(r.status, 0) << args << ": " << r.err;
        auto b = block(r.out);
        // erase returns how many entries it removed, so a sum of 2 shows that both lines were
        // printed before they are left out of the comparison.
        EXPECT_EQ(b.erase("nodes") + b.erase("ms"), 2u) << args;
        // The first run sets the standard and is compared with itself; the other two are compared
        // with it.
        if (first.empty()) first = b;
        EXPECT_EQ(b, first) << args;
    }
}

// line counts from 1 and is the input line that the message must name.
struct BadCase {
    const char* name;
    const char* input;
    int line;
};

class CliBadInput : public testing::TestWithParam<BadCase> {};

// Each input holds a single position, so nothing at all may reach standard output.
TEST_P(CliBadInput, RefusedWithTheLineNamed) {
    const BadCase& c = GetParam();
    const ToolRun r = runtool("move", c.input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("line " + std::to_string(c.line)), std::string::npos) << r.err;
}

// The boards are macros because neighbouring string literals join at compile time, which lets them
// stand in the middle of a longer input. Each ends with a newline, so the text after it starts a
// new line.
#define BOARD8 "00000000\n00000000\n00000000\n00012000\n00021000\n00000000\n00000000\n00000000\n"
#define BOARD17 "00000000\n00000000\n00011100\n00122100\n00221200\n00121100\n00011000\n00000000\n"
#define BLANKS64 "                                                                "
#define BLANKS4096                                                                                 \
    BLANKS64 BLANKS64 BLANKS64 BLANKS64 BLANKS64 BLANKS64 BLANKS64 BLANKS64 BLANKS64 BLANKS64      \
        BLANKS64 BLANKS64 BLANKS64 BLANKS64 BLANKS64 BLANKS64
// Sixteen times sixteen copies of BLANKS64, to make one line longer than the tool accepts.
#define LONGBLANKS                                                                                 \
    BLANKS4096 BLANKS4096 BLANKS4096 BLANKS4096 BLANKS4096 BLANKS4096 BLANKS4096 BLANKS4096        \
        BLANKS4096 BLANKS4096 BLANKS4096 BLANKS4096 BLANKS4096 BLANKS4096 BLANKS4096 BLANKS4096

INSTANTIATE_TEST_SUITE_P(
    Inputs, CliBadInput,
    testing::Values(
        BadCase{"UnknownKey", "level 4\nspeed 3\nboard\n" BOARD8, 2},
        BadCase{"MissingBoard", "# comment\nlevel 4\nmovenum 3\n", 2},
        BadCase{"ShortRow", "level 4\nboard\n0000000\n", 3},
        BadCase{"BadCharacter", "level 4\nboard\n0001x000\n", 3},
        BadCase{"WrongDisc", "level 4\nboard\n00030000\n", 3},
        BadCase{"TooFewRows", "level 4\nboard\n00000000\n00000000\n", 4},
        BadCase{"LevelTooLow", "movenum 1\nlevel 3\nboard\n" BOARD8, 2},
        BadCase{"LevelTooHigh", "level 10\nboard\n" BOARD8, 1},
        BadCase{"TenThresholds", "schedule 0 1 2 3 4 5 6 7 8 9\nboard\n" BOARD8, 1},
        BadCase{"TwelveThresholds", "board\n" BOARD8 "schedule 0 1 2 3 4 5 6 7 8 9 10 11\n", 10},
        BadCase{"NoLevel", "movenum 2\nboard\n" BOARD8, 1},
        BadCase{"BadWeights", "level 5\nweights heavy\nboard\n" BOARD8, 2},
        // 47 empty cells: no game is past movenum 14 with them.
        BadCase{"MovenumPastTheBoard", "level 7\nmovenum 59\nboard\n" BOARD17, 2},
        BadCase{"LineTooLong", "level 4\n# long\nmovenum 1" LONGBLANKS "\nboard\n" BOARD8, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliBadInput, GoodPositionsStillAnswered) {
    const ToolRun r = runtool("move", "level 4\nboard\n" BOARD8 "\nlevel 4\nfoo\nboard\n" BOARD8);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(block(r.out)["outcome"], "moved");
    EXPECT_NE(r.err.find("line 13"), std::string::npos) << r.err;
}

// Every blank a line can hold is a blank: a line of them ends a position
// (a vertical tab alone used to crash the tool), and they separate words.
class CliBlanks : public testing::TestWithParam<const char*> {};

// The blank is used in three places: between key and value, as a line of its own between the
// positions, and at the very end without a newline, where it must not be taken for a third
// position.
TEST_P(CliBlanks, EndAPositionAndSeparateWords) {
    const std::string blank = GetParam();
    const std::string first = "level" + blank + "4\nboard\n" BOARD8;
    const ToolRun r = runtool("move", first + blank + "\nlevel 5\nboard\n" BOARD8 + blank);
    EXPECT_EQ(r.status, 0) << r.err;
    const auto split = r.out.find("\n\n");
    ASSERT_NE(split, std::string::npos) << r.out;
    EXPECT_EQ(block(r.out.substr(0, split + 1))["outcome"], "moved");
    EXPECT_EQ(block(r.out.substr(split + 2))["outcome"], "moved");
}

INSTANTIATE_TEST_SUITE_P(Blanks, CliBlanks, testing::Values("\v", "\f", "\t", "\r", " \v\f\t\r"));

// A search of some size: 47 empty cells at Grand Master, nine plies deep.
const char* const kDeepSearch = "level 7\nmovenum 13\nboard\n" BOARD17;

// Measures the search first and then uses its exact size as the boundary: a cap of that many nodes
// must change nothing, and a cap one lower must stop it. Both spellings of the option, with a
// space and with an equals sign, are used on the way.
TEST(CliMaxNodes, StopsOnlyWhenTheSearchWouldPassTheCap) {
    // Capped far above its size, the search runs alone like every capped
    // one, and counts its nodes the same way.
    const ToolRun free = runtool("move" + kFarCapArg, kDeepSearch);
    ASSERT_EQ(free.status, 0) << free.err;
    auto answer = block(free.out);
    const std::string nodes = answer["nodes"];
    // The cap is lowered by one further down, and a cap of 0 would be refused as a usage error
    // with status 2.
    ASSERT_GT(std::stoull(nodes), 1u);

    // Exactly the nodes it needs: the same answer.
    const ToolRun enough = runtool("move --max-nodes " + nodes, kDeepSearch);
    ASSERT_EQ(enough.status, 0) << enough.err;
    auto same = block(enough.out);
    // Only the time is left out, so the count of nodes must match as well.
    answer.erase("ms");
    same.erase("ms");
    EXPECT_EQ(same, answer);

    // One node fewer: no move at all, the next position still answered.
    const std::string less = std::to_string(std::stoull(nodes) - 1);
    const std::string small = "level 4\nboard\n" BOARD8;
    // The brackets join "\n" to a std::string first; a plain pointer and a literal cannot be
    // added.
    const ToolRun stopped = runtool("move --max-nodes=" + less, kDeepSearch + ("\n" + small));
    EXPECT_EQ(stopped.status, 3);
    // The stopped position prints no block, so the output must be just what the small position
    // gives when it is run by itself.
    auto next = block(stopped.out);
    auto alone = block(runtool("move" + kFarCapArg, small).out);
    next.erase("ms");
    alone.erase("ms");
    EXPECT_EQ(next, alone) << stopped.out;
    EXPECT_NE(stopped.err.find("position from line 1"), std::string::npos) << stopped.err;
    EXPECT_NE(stopped.err.find(less + " nodes"), std::string::npos) << stopped.err;
}

// A bench that hits the cap prints no partial figures, only the message.
TEST(CliMaxNodes, StopsTheBench) {
    const ToolRun r = runtool("bench --max-nodes 50", "");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("50 nodes"), std::string::npos) << r.err;
}

struct UsageCase {
    const char* args;
    int status;
    bool toStdout; // what it prints goes to standard output, else to standard error
};

class CliUsage : public testing::TestWithParam<UsageCase> {};

// The stream that is not expected to be used must stay empty, so that an error never mixes with
// output a caller reads.
TEST_P(CliUsage, PrintsWhereItShould) {
    const UsageCase& c = GetParam();
    const ToolRun r = runtool(c.args, "");
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE((c.toStdout ? r.out : r.err).find("quorb-engine"), std::string::npos);
    EXPECT_EQ(c.toStdout ? r.err : r.out, "");
}

// Options are tied to commands: --max-nodes and --busy work with move in the tests above but are
// refused with perft. Likewise 1 and 2 threads are accepted there, and 3 are not.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliUsage,
    testing::Values(UsageCase{"--help", 0, true}, UsageCase{"move --help", 0, true},
                    UsageCase{"--version", 0, true}, UsageCase{"", 2, false},
                    UsageCase{"--speed 3 move", 2, false}, UsageCase{"move extra", 2, false},
                    UsageCase{"--max-nodes move", 2, false},
                    UsageCase{"--max-nodes 0 move", 2, false},
                    UsageCase{"--max-nodes 10 perft 2", 2, false},
                    UsageCase{"--threads 3 move", 2, false}, UsageCase{"--threads move", 2, false},
                    UsageCase{"--busy perft 2", 2, false},
                    UsageCase{"--threads 1 bench threads", 2, false},
                    UsageCase{"bench compare hard", 2, false}));

TEST(CliUsage, VersionIsTheBuilds) {
    EXPECT_EQ(runtool("--version", "").out, std::string("quorb-engine ") + QUORB_VERSION + "\n");
}

// The tool behind two pipes: a position's answer must come while the
// input is still open, not after all of it is read.
TEST(CliMove, AnswersBeforeTheInputEnds) {
    // The test writes to in[1] and reads from out[0]. It closes its copies of the other two ends
    // after the fork; if it kept out[1], read would never report the end of the tool's output.
    int in[2], out[2];
    ASSERT_EQ(::pipe(in), 0);
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // If exec fails, _exit ends the child at once, so it does not go on to run the remaining tests
    // as a second copy of this program.
    if (child == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        // After dup2 the tool needs only descriptors 0 and 1. If it kept in[1], it would hold its
        // own input open and never see it end.
        for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
        ::execl(QUORB_ENGINE_PATH, QUORB_ENGINE_PATH, "move", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // The blank line at the end closes the position, so the tool has all it needs to answer.
    const std::string position = "level 4\nboard\n" BOARD8 "\n";
    // The text is 87 bytes, which an empty pipe takes in a single write.
    ASSERT_EQ(::write(in[1], position.data(), position.size()),
              static_cast<ssize_t>(position.size()));
    std::string answer;
    // Not a timing: a tool that waits for the end of the input never answers.
    pollfd p{out[0], POLLIN, 0};
    // The ms line marks a finished answer. Otherwise the loop gives up after two minutes without
    // output, or when the tool closes its end.
    while (answer.find("\nms ") == std::string::npos && ::poll(&p, 1, 120000) == 1) {
        char buf[256];
        // One read may bring only part of the answer, so the pieces are gathered until the ms line
        // is seen.
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        answer.append(buf, static_cast<std::size_t>(n));
    }
    ::close(in[1]);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(block(answer)["outcome"], "moved") << answer;
    // Closing in[1] gave the tool the end of its input, which it must take as a normal finish with
    // status 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The expected count comes from the library's own perft on the opening position, not from a fixed
// number. A depth that is not a number is refused with status 2.
TEST(CliPerft, CountsFromTheOpening) {
    const ToolRun r = runtool("perft 3", "");
    EXPECT_EQ(r.status, 0);
    GameState s;
    resetstate(s, false);
    EXPECT_EQ(r.out, std::to_string(perft(s, 3)) + "\n");
    EXPECT_EQ(runtool("perft x", "").status, 2);
}

} // namespace
} // namespace quorb
