// Games in and out as text through the controller: what copy gives, what a
// paste plays into the record, and bad text refused without a change.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/messages.h"
#include "support/controller_fixture.h"
#include "ui/commands.h"

namespace quorb::test {
namespace {

namespace fs = std::filesystem;

// A second main window with its own state, for pasting what the first copied.
struct OtherWindow {
    LoggingWindow win;
    MemorySettingsStore store;
    Quorb q{win, store};
    GameState& s = q.st();

    explicit OtherWindow(int level) {
        store.stored = level;
        EXPECT_TRUE(q.construct());
        win.log.clear();
    }
};

bool blank(const std::string& t) {
    return t.find_first_not_of(' ') == std::string::npos;
}

// Everything a paste or copy could touch, entry by entry of the record.
void expectSameGame(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.board, b.board);
    EXPECT_EQ(a.weights, b.weights);
    EXPECT_EQ(a.movenum, b.movenum);
    EXPECT_EQ(a.histlen, b.histlen);
    EXPECT_EQ(a.hdiscs, b.hdiscs);
    EXPECT_EQ(a.pdiscs, b.pdiscs);
    EXPECT_EQ(a.hpass, b.hpass);
    EXPECT_EQ(a.ppass, b.ppass);
    EXPECT_EQ(a.hcolor, b.hcolor);
    EXPECT_EQ(a.pcolor, b.pcolor);
    EXPECT_EQ(a.ptomove[0], b.ptomove[0]);
    for (int m = 1; m <= std::max(a.histlen, b.histlen); ++m) {
        SCOPED_TRACE("entry " + std::to_string(m));
        EXPECT_EQ(a.histboard[m], b.histboard[m]);
        EXPECT_EQ(a.histweights[m], b.histweights[m]);
        EXPECT_EQ(a.histdiscs[m][0], b.histdiscs[m][0]);
        EXPECT_EQ(a.histdiscs[m][1], b.histdiscs[m][1]);
        EXPECT_EQ(a.ptomove[m], b.ptomove[m]);
    }
}

class Text : public Controller {
  protected:
    // Plays to the end with the player's moves drawn by `seed`; counts the
    // passes of each side on the way.
    void playOut(unsigned seed) {
        std::mt19937 rng(seed);
        for (int turn = 0; turn < 200 && blank(win.textOf(Control::lblover)); ++turn) {
            if (win.isVisible(Control::btnpass)) {
                ++playerPasses;
                q.passmove();
                continue;
            }
            const auto legal = legalCells();
            ASSERT_FALSE(legal.empty()) << "no move and no PASS at move " << s.movenum;
            const int c = legal[rng() % legal.size()];
            press(c / 10, c % 10);
            // The computer's answer was a pass: the player moves again here.
            computerPasses += s.hpass == 1 && s.ptomove[s.movenum] == 1;
        }
    }

    // Snapshot of the whole state, to show that something changed nothing.
    std::unique_ptr<GameState> snapshot() const { return std::make_unique<GameState>(s); }
    void expectUnchanged(const GameState& before) {
        expectSameGame(before, s);
        EXPECT_EQ(before.scancell, s.scancell);
        EXPECT_EQ(before.flipnext, s.flipnext);
        EXPECT_EQ(before.fliplist, s.fliplist);
        EXPECT_EQ(before.candlist, s.candlist);
        EXPECT_EQ(before.setupmode, s.setupmode);
        EXPECT_EQ(before.hintoff, s.hintoff);
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) EXPECT_EQ(before.legalmap[x][y], s.legalmap[x][y]);
    }

    int playerPasses = 0;
    int computerPasses = 0;
};

struct RoundTrip {
    const char* what;
    int level;
    bool switched;
    unsigned seed;
    bool passes; // the game has a pass of each side
};

void PrintTo(const RoundTrip& c, std::ostream* os) {
    *os << c.what;
}

class GameRoundTrip : public Text, public ::testing::WithParamInterface<RoundTrip> {};

// Fun1 searches little and clears the weights every turn; Amateur goes
// through the late weights; Switch colors gives the player light.
const RoundTrip kGames[] = {
    {"Fun1, passes of both sides", 8, false, 47, true},
    {"Fun1 after Switch colors, passes of both sides", 8, true, 151, true},
    {"Amateur", 4, false, 1, false},
    {"Amateur after Switch colors", 4, true, 2, false},
};

TEST_P(GameRoundTrip, ACopiedGamePastedIntoANewWindowHasTheSameRecord) {
    const RoundTrip& c = GetParam();
    start(c.level);
    if (c.switched) q.chmove();
    playOut(c.seed);
    if (c.passes) {
        ASSERT_GT(playerPasses, 0);
        ASSERT_GT(computerPasses, 0);
    }
    const std::string text = q.copygame();
    ASSERT_EQ(text.size(), 2u * s.movenum) << text;

    OtherWindow other(c.level);
    if (c.switched) other.q.chmove();
    ASSERT_TRUE(other.q.pastegame(text));
    expectSameGame(s, other.s);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) EXPECT_EQ(other.win.at(x, y), win.at(x, y));
    for (Control l : {Control::lblover, Control::lblhdisc, Control::lblpdisc})
        EXPECT_EQ(other.win.textOf(l), win.textOf(l));
    EXPECT_EQ(other.win.isVisible(Control::btnpass), win.isVisible(Control::btnpass));
    EXPECT_EQ(other.q.copygame(), text);

    // Navigation steps through the pasted game as through the played one.
    for (Quorb* w : {&q, &other.q}) w->startpositionClick();
    expectSameGame(s, other.s);
    for (int m = 2; m <= s.histlen; ++m) {
        for (Quorb* w : {&q, &other.q}) w->forward();
        ASSERT_EQ(other.s.movenum, m);
        EXPECT_EQ(other.s.board, s.board);
        EXPECT_EQ(other.win.isVisible(Control::btnpass), win.isVisible(Control::btnpass));
    }
}

INSTANTIATE_TEST_SUITE_P(Games, GameRoundTrip, ::testing::ValuesIn(kGames));

TEST_F(Text, CopyAfterTakeBackGivesTheMovesUpToTheShownPosition) {
    start(8);
    playOut(3);
    const std::string whole = q.copygame();
    q.startpositionClick();
    for (int i = 0; i < 6; ++i) q.forward();
    ASSERT_EQ(s.movenum, 7);
    EXPECT_EQ(q.copygame(), whole.substr(0, 14));
}

// What Ctrl+Shift+C gives is the same game for another program, and for a
// paste here: the played game as moves, a set-up one as its board.
TEST_F(Text, CtrlShiftCCopiesTheGameAsSgf) {
    void (Quorb::*copysgf)() = nullptr;
    for (const Command& c : commands())
        if (c.key == std::string("Ctrl+Shift+C")) copysgf = c.handler;
    ASSERT_NE(copysgf, nullptr);
    start(4);
    for (int i = 0; i < 6; ++i) playFirstLegal();
    (q.*copysgf)();
    const std::string sgf = win.clipboard;
    EXPECT_EQ(sgf.rfind("(;GM[2]FF[4]", 0), 0u) << sgf;
    EXPECT_NE(sgf.find("SZ[8]"), std::string::npos);
    EXPECT_NE(sgf.find("PW[Quorb]"), std::string::npos) << sgf;
    OtherWindow other(4);
    other.win.clipboard = sgf;
    ASSERT_TRUE(other.q.pastegame(sgf));
    EXPECT_EQ(other.q.copygame(), q.copygame());
    // A board text, as a set-up position: its board and side to move.
    const std::string board = "-------------------------XOOX------XO--------------------------- X";
    ASSERT_TRUE(q.pastegame(board));
    (q.*copysgf)();
    EXPECT_NE(win.clipboard.find("AB["), std::string::npos) << win.clipboard;
    ASSERT_TRUE(other.q.pastegame(win.clipboard));
    EXPECT_EQ(other.q.copygame(), q.copygame());
}

TEST_F(Text, CtrlCAndCtrlVGoThroughTheWindowsClipboard) {
    auto handler = [](const std::string& key) {
        for (const Command& c : commands())
            if (c.key == key) return c.handler;
        return static_cast<void (Quorb::*)()>(nullptr);
    };
    const auto copy = handler("Ctrl+C"), paste = handler("Ctrl+V");
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(paste, nullptr);
    start(8);
    playFirstLegal();
    (q.*copy)();
    EXPECT_EQ(win.clipboard, q.copygame());
    OtherWindow other(8);
    other.win.clipboard = win.clipboard;
    (other.q.*paste)();
    EXPECT_EQ(other.s.board, s.board);
    EXPECT_EQ(other.win.clipboard, win.clipboard);
    other.win.clipboard = "f5zz";
    (other.q.*paste)();
    EXPECT_EQ(other.win.errors,
              std::vector<std::string>{messages::fillmessage(messages::kNotACell, {"2", "zz"})});
    EXPECT_EQ(other.s.board, s.board);
}

TEST_F(Text, CopyingChangesNothing) {
    start(8);
    for (int i = 0; i < 5; ++i) playFirstLegal();
    q.takeback();
    auto copyOnce = [&](std::size_t size) {
        const auto before = snapshot();
        win.log.clear();
        EXPECT_EQ(q.copygame().size(), size);
        EXPECT_TRUE(win.log.empty());
        expectUnchanged(*before);
    };
    copyOnce(2u * s.movenum);
    // A board text, in setup mode after an edit.
    q.SetupboardClick();
    put(kEmpty, 4, 4);
    copyOnce(66);
}

TEST_F(Text, WithoutAGameFromTheOpeningCopyGivesTheBoardText) {
    start(8);
    // The opening itself: no moves to give.
    EXPECT_EQ(q.copygame(), "---------------------------OX------XO--------------------------- X");
    // Inverted discs are no standard opening.
    q.invert();
    EXPECT_EQ(q.copygame(), "---------------------------XO------OX--------------------------- X");
    q.invert();
    // After a hand-over from setup mode.
    playFirstLegal();
    q.SetupboardClick();
    q.whiteClick();
    EXPECT_EQ(q.copygame().size(), 66u);
    // A disc edited in without a hand-over.
    q.newgame();
    playFirstLegal();
    ASSERT_EQ(q.copygame().size(), 4u);
    q.SetupboardClick();
    put(kPlayer, 1, 1);
    const std::string text = q.copygame();
    EXPECT_EQ(text.size(), 66u);
    EXPECT_EQ(text[0], 'X');
}

TEST_F(Text, TheBoardTextNamesTheSideWhoseTurnItIs) {
    start(8);
    playFirstLegal();
    playFirstLegal();
    // Recolouring a disc in setup mode keeps the move number and its turn.
    auto recoloured = [&] {
        const auto discs = cellsShowing(s.hcolor);
        q.SetupboardClick();
        put(kPlayer, discs.front() / 10, discs.front() % 10);
        q.SetupboardClick();
        return q.copygame();
    };
    // Your turn, and you play dark.
    EXPECT_EQ(recoloured().back(), 'X');
    // One step back the computer, light, is to move.
    q.takeback();
    EXPECT_EQ(recoloured().back(), 'O');
}

TEST_F(Text, ABoardTextRoundTrip) {
    start(8);
    // A position set up by hand; the computer moves after the hand-over.
    q.SetupboardClick();
    put(kPlayer, 3, 3);
    put(kComputer, 6, 6);
    q.whiteClick();
    ASSERT_EQ(s.ptomove[s.movenum], 1);
    const std::string text = q.copygame();
    ASSERT_EQ(text.back(), 'X');

    OtherWindow other(8);
    ASSERT_TRUE(other.q.pastegame(text));
    EXPECT_EQ(other.s.board, s.board);
    EXPECT_EQ(other.s.movenum, s.movenum);
    EXPECT_EQ(other.s.hdiscs, s.hdiscs);
    EXPECT_EQ(other.s.pdiscs, s.pdiscs);
    EXPECT_EQ(other.s.ptomove[other.s.movenum], 1);
    EXPECT_EQ(other.q.copygame(), text);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) EXPECT_EQ(other.win.at(x, y), win.at(x, y));
}

TEST_F(Text, APastedBoardWithTheComputerToMoveGetsItsMove) {
    start(8);
    const std::string board = "---------------------------OX------XO--------------------------- ";
    ASSERT_TRUE(q.pastegame(board + "O"));
    // Light is the computer's: it plays one of its four openings at once.
    EXPECT_EQ(s.movenum, 2);
    EXPECT_EQ(s.hdiscs, 4);
    EXPECT_EQ(s.pdiscs, 1);
    EXPECT_EQ(s.ptomove[1], 0);
    EXPECT_EQ(s.ptomove[2], 1);
    ASSERT_TRUE(q.pastegame(board + "X"));
    EXPECT_EQ(s.movenum, 1);
    EXPECT_EQ(s.ptomove[1], 1);
    expectScreenShowsBoard(kMarkers);
}

TEST_F(Text, APastedBoardWhereThePlayerCannotMoveShowsPass) {
    start(8);
    // Dark (the player) has nothing to flank; light can take a3.
    std::string board = "OOOOOOOO"
                        "XX------" +
                        std::string(48, '-');
    ASSERT_TRUE(q.pastegame(board + " X"));
    EXPECT_EQ(s.ppass, 1);
    EXPECT_EQ(s.ptomove[s.movenum], 0);
    EXPECT_TRUE(win.isVisible(Control::btnpass));
    EXPECT_TRUE(blank(win.textOf(Control::lblover)));
    // Copied back with you to move: pasted again, it asks for PASS again.
    EXPECT_EQ(q.copygame(), board + " X");
    const int movenum = s.movenum;
    q.passmove();
    EXPECT_EQ(s.movenum, movenum + 1);
}

TEST_F(Text, APastedBoardWhereNobodyCanMoveShowsTheResult) {
    start(8);
    for (const char* side : {" X", " O"}) {
        ASSERT_TRUE(q.pastegame("XXXXXXXX" + std::string(56, '-') + side));
        EXPECT_EQ(win.textOf(Control::lblover), "you win    ");
        EXPECT_EQ(s.movenum, 5);
    }
}

TEST_F(Text, YouKeepYourColourAndTheComputerAnswersYourMove) {
    start(8);
    ASSERT_TRUE(q.pastegame("f5"));
    // f5 is yours (dark); the computer has answered.
    EXPECT_EQ(s.board[cellIndex(6, 5)], kPlayer);
    EXPECT_EQ(s.movenum, 2);
    EXPECT_EQ(s.hcolor, 1);
    EXPECT_FALSE(win.enabled[static_cast<int>(Control::Change_side)]);
    EXPECT_FALSE(win.enabled[static_cast<int>(Control::Invertdiscs1)]);

    q.newgame();
    q.chmove();
    ASSERT_TRUE(q.pastegame("f5"));
    // After Switch colors f5 is the computer's, and it is your turn.
    EXPECT_EQ(s.board[cellIndex(6, 5)], kComputer);
    EXPECT_EQ(s.movenum, 1);
    EXPECT_EQ(s.hcolor, 2);
    EXPECT_EQ(s.ptomove[1], 1);
    expectScreenShowsBoard(kMarkers);
}

TEST_F(Text, APasteEndsSetupModeAndTheFinishedGame) {
    start(8);
    playOut(5);
    ASSERT_FALSE(blank(win.textOf(Control::lblover)));
    q.SetupboardClick();
    ASSERT_TRUE(q.pastegame("f5d6"));
    EXPECT_EQ(s.setupmode, 0);
    EXPECT_FALSE(win.isVisible(Control::white));
    EXPECT_TRUE(blank(win.textOf(Control::lblover)));
    EXPECT_FALSE(win.isVisible(Control::btnpass));
    EXPECT_EQ(s.histlen, 2);
    EXPECT_EQ(s.movenum, 2);
}

TEST_F(Text, BadTextChangesNothingAndSaysWhatIsWrong) {
    using namespace messages;
    const std::string empty(64, '-');
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"", kEmptyText},
        {"hello", fillmessage(kNotACell, {"1", "he"})},
        {"#f5", kNeither},
        {"f5 f6 a1", fillmessage(kIllegal, {"3", "a1", kDark})},
        {"c4c5b6d3e2e3e6d6d7 a1", fillmessage(kAfterEnd, {"10", "a1"})},
        {"XXXX O", fillmessage(kBoardLength, {"4"})},
        {empty, kBoardNoSide},
        {empty.substr(1) + "0 X", fillmessage(kBoardCell, {"h8", "0"})},
        {empty + " W", fillmessage(kBoardSide, {"W"})},
    };
    start(8);
    for (int i = 0; i < 4; ++i) playFirstLegal();
    q.takeback();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto before = snapshot();
        win.log.clear();
        EXPECT_FALSE(q.pastegame(c.text));
        EXPECT_EQ(win.log, std::vector<std::string>{"error " + c.message});
        expectUnchanged(*before);
    }
}

TEST_F(Text, APastedTranscriptWithPassesKeepsTheTurnFlagsOfPlay) {
    start(8);
    // A random game with a pass of each side; you play dark.
    const std::string game = "e6f6f5d6c4d3c2f4f7c6g4e3d2b4d7h4h3b1b2h2g6c8c3g7e7f8b5c7e8c1d1d8a1b3"
                             "a4c5h7h5f3g8h6a3a5g3b7h8a2a6e2f2a7e1f1b8b6g5g1g2h1";
    ASSERT_TRUE(q.pastegame(game));
    const GameText t = readgametext(game, kPlayer);
    // Entry m is the position after m moves; where moves m and m + 1 are one
    // side's, the other side passed at entry m.
    std::vector<int> yourPasses;
    int computerPasses = 0;
    for (int m = 1; m < static_cast<int>(t.moves.size()); ++m) {
        if (t.moves[m].side != t.moves[m - 1].side) continue;
        if (t.moves[m].side == kPlayer) {
            ++computerPasses;
            EXPECT_EQ(s.ptomove[m], 1) << m;
        } else {
            yourPasses.push_back(m);
            EXPECT_EQ(s.ptomove[m], 0) << m;
        }
    }
    ASSERT_EQ(computerPasses, 1);
    ASSERT_EQ(yourPasses.size(), 1u);
    // Stepping back onto the entry where you passed shows PASS again.
    while (s.movenum > yourPasses[0]) q.takeback();
    EXPECT_TRUE(win.isVisible(Control::btnpass));
    EXPECT_EQ(s.ptomove[s.movenum], 0);
}

class TextFile : public Text {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("quorb-text-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream((dir / name).string(), std::ios::binary) << text;
        return (dir / name).string();
    }
    fs::path dir;
};

TEST_F(TextFile, AFileOpensLikeAPaste) {
    start(8);
    ASSERT_TRUE(q.openfile(write("game.txt", "\xEF\xBB\xBF"
                                             "F5 D6\r\nC3\r\n")));
    EXPECT_EQ(s.histlen, 4);
    EXPECT_EQ(q.copygame().substr(0, 6), "f5d6c3");
}

// Games as Quarry and NBoard save them open like their transcripts.
TEST_F(TextFile, OtherProgramsGameFilesOpen) {
    start(8);
    ASSERT_TRUE(q.openfile(write("quarry.sgf", "(;GM[2]FF[4]\nCA[UTF-8]\nAP[Quarry:0.2.0]\nSZ[8]\n"
                                               ";B[fe];W[df];B[cc]\n)\n")));
    EXPECT_EQ(q.copygame().substr(0, 6), "f5d6c3");
    ASSERT_TRUE(q.openfile(write("nboard.ggf", "(;GM[Othello]PC[NBoard]TY[8]BO[8 " +
                                                   std::string(27, '-') + "O*------*O" +
                                                   std::string(27, '-') + " *]B[F5]W[F6]B[D3];)")));
    EXPECT_EQ(q.copygame().substr(0, 6), "f5f6d3");
    // A broken one changes nothing and says why.
    EXPECT_FALSE(q.openfile(write("broken.sgf", "(;GM[2];B[fe]")));
    EXPECT_EQ(q.copygame().substr(0, 6), "f5f6d3");
    EXPECT_EQ(win.errors.back(), messages::fillmessage(messages::kRecordBroken, {"14"}));
}

// Runs `release` once: after five seconds, or when the object goes, which
// comes first. A reader that waits on a pipe for good is let go that way,
// and sees an empty text instead of hanging the test.
class Release {
  public:
    explicit Release(std::function<void()> release)
        : thread([this, release = std::move(release)] {
              for (int i = 0; i < 100 && !done; ++i) ::usleep(50000);
              release();
          }) {}
    ~Release() {
        done = true;
        thread.join();
    }

  private:
    std::atomic<bool> done{false};
    std::thread thread;
};

// A writer that comes and goes at once.
void visit(const std::string& fifo) {
    if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
}

// Standard input replaced by `fd` for the life of the object.
class StandardInput {
  public:
    explicit StandardInput(int fd) : saved(::dup(STDIN_FILENO)) { ::dup2(fd, STDIN_FILENO); }
    ~StandardInput() {
        ::dup2(saved, STDIN_FILENO);
        ::close(saved);
    }

  private:
    int saved;
};

TEST_F(TextFile, AFileThatCannotBeReadChangesNothing) {
    using namespace messages;
    start(8);
    const std::string missing = (dir / "missing.txt").string();
    const std::string big = write("big.txt", std::string(70000, ' ') + "f5");
    const std::string bad = write("bad.txt", "f5 z9");
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Release release([&fifo] { visit(fifo); });
    // A gigabyte of nothing, read no further than a game can go.
    const std::string sparse = (dir / "sparse").string();
    fs::resize_file(write("sparse", ""), std::uintmax_t{1} << 30);
    const std::string dangling = (dir / "dangling").string();
    fs::create_symlink(dir / "gone", dangling);
    const std::string loop = (dir / "loop").string();
    fs::create_symlink(dir / "loop", loop);
    // Names that look like placeholders or break a line are only names.
    const std::string odd = (dir / "%1 %n\nname").string();
    const std::pair<std::string, std::string> cases[] = {
        {missing, fillmessage(kCannotRead, {missing, std::strerror(ENOENT)})},
        {dir.string(), fillmessage(kCannotRead, {dir.string(), std::strerror(EISDIR)})},
        {big, fillmessage(kTooLong, {big})},
        {bad, fillmessage(kNotACell, {"2", "z9"})},
        {fifo, fillmessage(kNothingCame, {fifo})},
        {"/dev/zero", fillmessage(kTooLong, {"/dev/zero"})},
        {"/dev/urandom", fillmessage(kTooLong, {"/dev/urandom"})},
        {sparse, fillmessage(kTooLong, {sparse})},
        {dangling, fillmessage(kCannotRead, {dangling, std::strerror(ENOENT)})},
        {loop, fillmessage(kCannotRead, {loop, std::strerror(ELOOP)})},
        {odd, fillmessage(kCannotRead, {odd, std::strerror(ENOENT)})},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        const auto before = snapshot();
        win.log.clear();
        EXPECT_FALSE(q.openfile(path));
        EXPECT_EQ(win.log, std::vector<std::string>{"error " + message});
        expectUnchanged(*before);
    }
}

// A pipe that carries a game opens it: a named one, standard input as "-"
// or as /dev/stdin. One that stays silent gets a message, not a wait.
TEST_F(TextFile, APipeOpensItsGameAndASilentOneIsGivenUp) {
    using namespace messages;
    start(8);
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] {
        // Waits for the reader, as a shell's writer would.
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        if (fd < 0) return;
        EXPECT_EQ(::write(fd, "f5 d6\n", 6), 6);
        ::close(fd);
    });
    const bool opened = q.openfile(fifo);
    writer.join();
    ASSERT_TRUE(opened);
    EXPECT_EQ(q.copygame().substr(0, 4), "f5d6");

    for (const std::string name : {"-", "/dev/stdin"}) {
        SCOPED_TRACE(name);
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ASSERT_EQ(::write(ends[1], "c4c3", 4), 4);
        ::close(ends[1]);
        {
            const StandardInput in(ends[0]);
            EXPECT_TRUE(q.openfile(name));
        }
        ::close(ends[0]);
        EXPECT_EQ(q.copygame().substr(0, 4), "c4c3");

        // A writer that never writes: given up after a while.
        ASSERT_EQ(::pipe(ends), 0);
        const auto before = snapshot();
        win.log.clear();
        {
            const StandardInput in(ends[0]);
            const Release release([&ends] { ::close(ends[1]); });
            EXPECT_FALSE(q.openfile(name));
        }
        ::close(ends[0]);
        const std::string shown = name == "-" ? "standard input" : name;
        EXPECT_EQ(win.log, std::vector<std::string>{"error " + fillmessage(kNothingCame, {shown})});
        expectUnchanged(*before);
    }
}

// A paste longer than a game file may be is refused as such a file is.
TEST_F(Text, APasteTooLongForAGameChangesNothing) {
    start(8);
    win.clipboard = std::string(70000, ' ') + "f5";
    const auto before = snapshot();
    win.log.clear();
    q.paste();
    EXPECT_EQ(win.log, std::vector<std::string>{std::string("error ") + messages::kPasteTooLong});
    expectUnchanged(*before);
}

} // namespace
} // namespace quorb::test
