// Game records of other programs: SGF as Quarry saves it, GGF as NBoard
// sends it, transcripts with passes written out, and the message for each
// kind of bad record.
#include <gtest/gtest.h>

#include <memory>

#include "game/messages.h"
#include "game/notation.h"
#include "game/records.h"
#include "game/rules.h"

namespace quorb {
namespace {

// A whole game as Quarry 0.2.0 saved it (two programs playing); light passes
// twice at the end without a word, so dark plays h8, b7 and b2 running.
constexpr const char* kQuarryGame = R"((;GM[2]FF[4]
CA[UTF-8]
AP[Quarry:0.2.0]
SZ[8]
PB[GTP GRhino 0.16.1]
PW[GTP GRhino 0.16.1]
RE[B+30]
;B[fe];W[ff];B[ef];W[df];B[ce];W[ec];B[dc];W[ge];B[eb];W[bd]
;B[bf];W[be];B[cf];W[cd];B[cc];W[bc];B[dg];W[eg];B[ac];W[ch]
;B[dh];W[fd];B[fc];W[eh];B[cg];W[fb];B[af];W[ea];B[gd];W[hc]
;B[db];W[gc];B[ga];W[ca];B[gb];W[bh];B[da];W[fa];B[ha];W[ad]
;B[ae];W[cb];B[fh];W[gh];B[hb];W[hd];B[fg];W[gf];B[he];W[hf]
;B[hg];W[ab];B[aa];W[ag];B[ah];W[gg];B[hh];B[bg];B[bb];W[ba]
)
)";

// The example game of NBoard's protocol description.
constexpr const char* kNboardGame =
    "(;GM[Othello]PC[NBoard]DT[2014-02-21 20:52:27 GMT]PB[./mEdax]PW[chris]RE[?]TI[15:00]"
    "TY[8]BO[8 ---------------------------O*------*O--------------------------- *]"
    "B[F5]W[F6]B[D3]W[C5]B[E6]W[F7]B[E7]W[F4];)";

// A random game with a pass of each side, ending with one cell empty.
constexpr const char* kPassGame =
    "e6f6f5d6c4d3c2f4f7c6g4e3d2b4d7h4h3b1b2h2g6c8c3g7e7f8b5c7e8c1d1d8a1b3a4c5h7h5f3g8h6a3a5g3b7"
    "h8a2a6e2f2a7e1f1b8b6g5g1g2h1";

// Spells a move list as one string of cell names, so two lists compare in a single check. A move
// whose cell is 0 is a pass and becomes "--", so a pass that is added, lost or misplaced changes
// the string. The sides are not part of it; a test that cares about them checks them separately.
std::string cells(const std::vector<TextMove>& moves) {
    std::string out;
    for (const TextMove& m : moves) out += m.cell == 0 ? std::string("--") : cellname(m.cell);
    return out;
}

// The pass game with every pass written out as `pass`.
std::string withpasses(const char* pass) {
    const GameText t = readgametext(kPassGame, kPlayer);
    std::string out;
    for (std::size_t i = 0; i < t.moves.size(); ++i) {
        // The list read back holds no entry for a pass, so a pass shows only as two moves running
        // by the same side, and the word goes between those two. The test on i keeps the first
        // move from looking at an entry before it.
        if (i > 0 && t.moves[i].side == t.moves[i - 1].side) out += std::string(" ") + pass + " ";
        out += cellname(t.moves[i].cell);
    }
    return out;
}

// SGF names a cell by two letters, column then row, so B[fe] is f5 and B[hh] is h8. Moves 56, 57
// and 58 are all dark's with nothing between them for light's passes, so the 60 entries are
// exactly the 60 discs that fill the board from the opening.
TEST(Records, QuarrysGameReadsAsATranscriptWithItsSilentPasses) {
    const GameText t = readgametext(kQuarryGame, kPlayer);
    ASSERT_EQ(errortext(t), "");
    ASSERT_EQ(t.kind, GameText::Kind::transcript);
    ASSERT_EQ(t.moves.size(), 60u);
    EXPECT_EQ(cellname(t.moves[0].cell), "f5");
    EXPECT_EQ(t.moves[0].side, kPlayer);
    EXPECT_EQ(cellname(t.moves[56].cell), "h8");
    EXPECT_EQ(cellname(t.moves[57].cell), "b7");
    EXPECT_EQ(t.moves[57].side, kPlayer);
    EXPECT_EQ(cellname(t.moves[59].cell), "b1");
    EXPECT_EQ(t.moves[59].side, kComputer);
}

TEST(Records, WrittenAsQuarryWritesIt) {
    const GameRecord r = readrecord(kQuarryGame, kPlayer);
    ASSERT_FALSE(r.error);
    const std::string sgf = writesgf(r, kPlayer, {"GTP GRhino 0.16.1", "GTP GRhino 0.16.1", ""});
    // Everything but the application line, which names Quarry.
    std::string quarry = kQuarryGame;
    // Cuts from AP[ up to SZ[, line break included, so the lines on either side join up. What is
    // left must match to the character: the order of the properties, the names, the result and the
    // ten moves to a line.
    quarry.erase(quarry.find("AP["), quarry.find("SZ[") - quarry.find("AP["));
    EXPECT_EQ(sgf, quarry);
}

TEST(Records, GgfSaysThePassesSgfLeavesOut) {
    const GameRecord r = readrecord(kQuarryGame, kPlayer);
    ASSERT_FALSE(r.error);
    const std::string ggf = writeggf(r, kPlayer, {});
    // Light cannot move after H8 nor after B7, and each of these turns must appear as W[PA]
    // although the SGF text had nothing there. The result changes form too, from B+30 to a signed
    // number with three decimals.
    EXPECT_NE(ggf.find("W[G7]B[H8]W[PA]B[B7]W[PA]B[B2]W[B1];)"), std::string::npos) << ggf;
    EXPECT_NE(ggf.find("RE[+30.000]"), std::string::npos) << ggf;
}

// The BO board is the standard opening, with * for dark, so the game still reads as a transcript
// and not as a board. Dark is given to the computer here, so the first move, B[F5], must come back
// as the computer's.
TEST(Records, NboardsGameReadsWithItsBoardAndMoves) {
    const GameText t = readgametext(kNboardGame, kComputer);
    ASSERT_EQ(errortext(t), "");
    ASSERT_EQ(t.kind, GameText::Kind::transcript);
    EXPECT_EQ(cells(t.moves), "f5f6d3c5e6f7e7f4");
    EXPECT_EQ(t.moves[0].side, kComputer);
}

TEST(Records, EachWriterReadsBackWithThePasses) {
    const GameText game = readgametext(kPassGame, kPlayer);
    ASSERT_EQ(errortext(game), "");
    // A record without moves supplies the start position; the moves are then put in by hand,
    // because the list from the transcript lacks the passes.
    GameRecord r = readrecord("(;GM[2]SZ[8])", kPlayer);
    ASSERT_FALSE(r.error);
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        // Cell 0 with the other side's number is a written pass. Subtracting a side from the sum
        // of both gives its opponent. The pass game has two such places, hence the two extra
        // entries checked below.
        if (i > 0 && game.moves[i].side == game.moves[i - 1].side)
            r.moves.push_back({0, kComputer + kPlayer - game.moves[i].side});
        r.moves.push_back(game.moves[i]);
    }
    ASSERT_EQ(r.moves.size(), game.moves.size() + 2);
    // Both texts are written with dark as the player but read with dark as either side. The cell
    // strings carry no sides, so the same expectation holds for both readings.
    for (const int dark : {kPlayer, kComputer}) {
        const GameRecord ggf = readrecord(writeggf(r, kPlayer, {}), dark);
        ASSERT_FALSE(ggf.error) << messages::english(*ggf.error);
        // GGF says its passes, SGF leaves them out.
        EXPECT_EQ(cells(ggf.moves), cells(r.moves));
        const GameRecord sgf = readrecord(writesgf(r, kPlayer, {}), dark);
        ASSERT_FALSE(sgf.error) << messages::english(*sgf.error);
        EXPECT_EQ(cells(sgf.moves), cells(game.moves));
    }
}

// Each spelling of a pass is accepted where the side to move has no legal cell, and is then
// dropped: the moves equal those of the plain transcript, with no "--" among them.
TEST(Records, TranscriptsMayWriteTheirPasses) {
    const std::string plain = cells(readgametext(kPassGame, kPlayer).moves);
    for (const char* pass : {"pass", "PASS", "PA", "pa"}) {
        const std::string text = withpasses(pass);
        SCOPED_TRACE(text);
        const GameText t = readgametext(text, kPlayer);
        ASSERT_EQ(errortext(t), "");
        EXPECT_EQ(cells(t.moves), plain);
    }
}

// A game that starts from a set-up position cannot be given as a transcript, so it comes back as
// the board after its last move, together with the side that can move there.
TEST(Records, SetUpPositionOpensAtItsEnd) {
    // The centre cleared, dark on a1, b1 and c1, light on d1 and b2; dark
    // plays e1, taking d1.
    const GameText t =
        readgametext("(;GM[2]SZ[8]AE[dd][ee][de][ed]AB[aa][ba][ca]AW[da][bb]PL[B];B[ea])", kPlayer);
    ASSERT_EQ(errortext(t), "");
    ASSERT_EQ(t.kind, GameText::Kind::board);
    EXPECT_EQ(t.board[cellIndex(4, 1)], kPlayer);
    EXPECT_EQ(t.board[cellIndex(5, 1)], kPlayer);
    EXPECT_EQ(t.board[cellIndex(2, 2)], kComputer);
    // Light cannot move on that board; dark can (a3 takes b2).
    EXPECT_EQ(t.tomove, kPlayer);
}

// Written in either format, the start position must survive with its side to move. PL[W] makes
// that light, which is the computer because dark is read as the player.
TEST(Records, SetUpPositionIsWrittenAndReadBack) {
    const GameRecord r =
        readrecord("(;GM[2]SZ[8]AE[dd]AB[aa][ba][ca][ee]AW[da][bb]PL[W])", kPlayer);
    ASSERT_FALSE(r.error);
    for (const std::string& text : {writesgf(r, kPlayer, {}), writeggf(r, kPlayer, {})}) {
        SCOPED_TRACE(text);
        const GameRecord back = readrecord(text, kPlayer);
        ASSERT_FALSE(back.error) << messages::english(*back.error);
        EXPECT_EQ(back.start, r.start);
        EXPECT_EQ(back.starttomove, kComputer);
    }
}

// Where the tree branches after f5, the first branch is followed, giving d6 and c3; the f6 of the
// second branch is left out.
TEST(Records, OnlyTheMainLineCounts) {
    const GameText t = readgametext("(;GM[2];B[fe](;W[df];B[cc])(;W[ff]))", kPlayer);
    ASSERT_EQ(errortext(t), "");
    EXPECT_EQ(cells(t.moves), "f5d6c3");
}

TEST(Records, BadRecordsSayWhatIsWrong) {
    using namespace messages;
    // The number for a broken record is a character position counted from 1. "(;GM[2];B[fe]" has
    // 13 characters, so its missing bracket is reported at 14, one past the end. Move numbers also
    // count from 1. B[dc] after B[fe] would take a disc, but it is light's turn and light can
    // move, so it is illegal. On the empty board neither side can move, so the game is already
    // over and even a pass comes after its end.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"(;GM[1]SZ[19];B[pd])", kNotOthello},
        {"(;GM[2]SZ[10];B[fe])", kNotOthello},
        {"(;SZ[8];B[fe])", kNotOthello},
        {"(;GM[Othello]TY[10]BO[8 " + std::string(64, '-') + " *])", kNotOthello},
        {"(;GM[2];B[fe]", fillmessage(kRecordBroken, {"14"})},
        {"(;GM[2];B[fe", fillmessage(kRecordBroken, {"13"})},
        {"(;GM[2];B[fe];3)", fillmessage(kRecordBroken, {"15"})},
        {"(;GM[2]AB[zz])", fillmessage(kRecordCell, {"zz"})},
        {"(;GM[2];B[fe];AB[aa])", fillmessage(kRecordBroken, {"15"})},
        {"(;GM[2];B[fe];W[zz])", fillmessage(kNotACell, {"2", "zz"})},
        {"(;GM[2];B[aa])", fillmessage(kIllegal, {"1", "a1", "dark (X)"})},
        {"(;GM[2];W[fe])", fillmessage(kIllegal, {"1", "f5", "light (O)"})},
        {"(;GM[2];B[fe];B[dc])", fillmessage(kIllegal, {"2", "d3", "dark (X)"})},
        {"(;GM[2];B[])", fillmessage(kPassWithMove, {"1", "dark (X)"})},
        {"(;GM[Othello]BO[8 " + std::string(63, '-') + " *])", kRecordBoard},
        {"(;GM[Othello]BO[8 " + std::string(64, '-') + " X])", kRecordBoard},
        {"(;GM[Othello]BO[8 " + std::string(64, '-') + " *]B[PA])",
         fillmessage(kAfterEnd, {"1", "pass"})},
        {"f5 pass", fillmessage(kPassWithMove, {"2", "light (O)"})},
        {"f5d6pa", fillmessage(kPassWithMove, {"3", "dark (X)"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(errortext(readgametext(c.text, kPlayer)), c.message);
    }
}

} // namespace
} // namespace quorb
