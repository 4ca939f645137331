// Games as text: cell names, transcripts with their passes, board texts, and
// the message for each kind of bad text.
#include <gtest/gtest.h>

#include <memory>

#include "game/messages.h"
#include "game/notation.h"
#include "game/rules.h"

namespace quorb {
namespace {

// A random game with a pass of each side, ending with one cell empty.
constexpr const char* kPassGame =
    "e6f6f5d6c4d3c2f4f7c6g4e3d2b4d7h4h3b1b2h2g6c8c3g7e7f8b5c7e8c1d1d8a1b3a4c5h7h5f3g8h6a3a5g3b7"
    "h8a2a6e2f2a7e1f1b8b6g5g1g2h1";
// Dark takes every light disc in nine moves.
constexpr const char* kWipeout = "c4c5b6d3e2e3e6d6d7";
constexpr const char* kOpeningText =
    "---------------------------OX------XO--------------------------- X";

int other(int side) {
    return kComputer + kPlayer - side;
}

TEST(Notation, CellNames) {
    const std::pair<int, const char*> cases[] = {
        {cellIndex(1, 1), "a1"}, {cellIndex(8, 1), "h1"}, {cellIndex(1, 8), "a8"},
        {cellIndex(8, 8), "h8"}, {cellIndex(4, 3), "d3"},
    };
    for (const auto& [cell, name] : cases) EXPECT_EQ(cellname(cell), name);
}

TEST(Notation, TranscriptInEitherCaseWithOrWithoutBlanks) {
    for (const char* text : {"f5d6c3", "F5 D6 C3", "  f5\n\td6  C3\r\n"}) {
        SCOPED_TRACE(text);
        const GameText t = readgametext(text, kPlayer);
        ASSERT_EQ(errortext(t), "");
        ASSERT_EQ(t.kind, GameText::Kind::transcript);
        ASSERT_EQ(t.moves.size(), 3u);
        EXPECT_EQ(t.moves[0].cell, cellIndex(6, 5));
        EXPECT_EQ(t.moves[1].cell, cellIndex(4, 6));
        EXPECT_EQ(t.moves[2].cell, cellIndex(3, 3));
        // Dark moves first, whichever side holds it.
        EXPECT_EQ(t.moves[0].side, kPlayer);
        EXPECT_EQ(t.moves[1].side, kComputer);
        EXPECT_EQ(t.moves[2].side, kPlayer);
        std::vector<int> cells;
        for (const TextMove& m : t.moves) cells.push_back(m.cell);
        EXPECT_EQ(writetranscript(cells), "f5d6c3");
    }
}

TEST(Notation, DarkMayBeEitherSide) {
    const GameText t = readgametext("f5d6", kComputer);
    ASSERT_EQ(errortext(t), "");
    EXPECT_EQ(t.moves[0].side, kComputer);
    EXPECT_EQ(t.moves[1].side, kPlayer);
}

// Replays the moves on a board of its own: a side plays twice running
// exactly where the other side has no legal move.
TEST(Notation, PassesAreLeftOutAndPutBackByTheRules) {
    const GameText t = readgametext(kPassGame, kPlayer);
    ASSERT_EQ(errortext(t), "");
    ASSERT_EQ(t.moves.size(), 59u);
    auto s = std::make_unique<GameState>();
    resetstate(*s, false);
    int last = kComputer, passes = 0;
    for (const TextMove& m : t.moves) {
        std::int32_t cells[64];
        const bool otherCanMove = legalcells(*s, other(last), cells) > 0;
        EXPECT_EQ(m.side, otherCanMove ? other(last) : last) << cellname(m.cell);
        passes += m.side == last;
        playcell(*s, m.side, m.cell);
        last = m.side;
    }
    EXPECT_EQ(passes, 2);
}

TEST(Notation, BadTexts) {
    using namespace messages;
    const std::string opening = std::string(kOpeningText).substr(0, 64);
    auto withCell = [&](int i, char c) {
        std::string b = opening;
        b[i] = c;
        return b + " X";
    };
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"", kEmptyText},
        {" \n\t ", kEmptyText},
        {"1. f5 d6", kNeither},
        {"*", kNeither},
        {"f5 d9", fillmessage(kNotACell, {"2", "d9"})},
        {"f5 i3", fillmessage(kNotACell, {"2", "i3"})},
        {"f5d", fillmessage(kNotACell, {"2", "d"})},
        {"f5 d 6", fillmessage(kNotACell, {"2", "d"})},
        {"f5,d6", fillmessage(kNotACell, {"2", ",d"})},
        {"f5\xC3\xA9", fillmessage(kNotACell, {"2", "??"})},
        {"a1", fillmessage(kIllegal, {"1", "a1", kDark})},
        {"f5f5", fillmessage(kIllegal, {"2", "f5", kLight})},
        {"F5 D6 C3 H8", fillmessage(kIllegal, {"4", "h8", kLight})},
        {std::string(kWipeout) + "f5", fillmessage(kAfterEnd, {"10", "f5"})},
        {opening, kBoardNoSide},
        // Counted as cells, before the side or without one.
        {opening.substr(1) + " X", fillmessage(kBoardLength, {"63"})},
        {opening + " X X", fillmessage(kBoardLength, {"65"})},
        // One cell is "1 cell".
        {"X O", fillmessage(text(MessageId::kBoardLength, 1), {"1"})},
        {"X", fillmessage(text(MessageId::kBoardLengthNoSide, 1), {"1"})},
        {opening.substr(1), fillmessage(kBoardLengthNoSide, {"63"})},
        {opening + "--", fillmessage(kBoardLengthNoSide, {"66"})},
        {opening.substr(2) + "\n X", fillmessage(kBoardLength, {"62"})},
        {withCell(10, '0'), fillmessage(kBoardCell, {"c2", "0"})},
        {withCell(1, '*'), fillmessage(kBoardCell, {"b1", "*"})},
        {opening + " Z", fillmessage(kBoardSide, {"Z"})},
        {opening + " -", fillmessage(kBoardSide, {"-"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(errortext(readgametext(c.text, kPlayer)), c.message);
    }
}

TEST(Notation, BoardTextOfTheOpening) {
    auto s = std::make_unique<GameState>();
    resetstate(*s, false);
    EXPECT_EQ(writeboardtext(s->board, kPlayer, kPlayer), kOpeningText);
    // The same position with the computer holding dark reads X where it is.
    const GameText t = readgametext(kOpeningText, kComputer);
    ASSERT_EQ(errortext(t), "");
    EXPECT_EQ(t.kind, GameText::Kind::board);
    EXPECT_EQ(t.tomove, kComputer);
    EXPECT_EQ(t.board[cellIndex(5, 4)], kComputer);
    EXPECT_EQ(t.board[cellIndex(4, 4)], kPlayer);
}

TEST(Notation, BoardTextsRoundTrip) {
    // Every position of a whole game, either side to move, either side dark.
    const GameText game = readgametext(kPassGame, kPlayer);
    ASSERT_EQ(errortext(game), "");
    auto s = std::make_unique<GameState>();
    resetstate(*s, false);
    for (const TextMove& m : game.moves) {
        playcell(*s, m.side, m.cell);
        for (int dark : {kPlayer, kComputer}) {
            for (int tomove : {kPlayer, kComputer}) {
                const std::string text = writeboardtext(s->board, tomove, dark);
                const GameText t = readgametext(text, dark);
                ASSERT_EQ(errortext(t), "") << text;
                EXPECT_EQ(t.tomove, tomove);
                for (int x = 1; x <= 8; ++x)
                    for (int y = 1; y <= 8; ++y)
                        ASSERT_EQ(t.board[cellIndex(x, y)], s->board[cellIndex(x, y)]) << text;
            }
        }
    }
}

TEST(Notation, BoardTextInRowsAndLowerCase) {
    std::string rows;
    for (int y = 0; y < 8; ++y) rows += std::string(kOpeningText).substr(8 * y, 8) + "\n";
    for (char& c : rows) c = c == 'X' ? 'x' : c;
    const GameText t = readgametext(rows + "o\n", kPlayer);
    ASSERT_EQ(errortext(t), "");
    EXPECT_EQ(t.tomove, kComputer);
    EXPECT_EQ(writeboardtext(t.board, t.tomove, kPlayer),
              std::string(kOpeningText).substr(0, 64) + " O");
}

class TranscriptOf : public ::testing::Test {
  protected:
    // The boards after each move of the transcript, as the record keeps them.
    std::vector<Board> boards(const char* transcript, int dark) {
        const GameText t = readgametext(transcript, dark);
        EXPECT_EQ(errortext(t), "");
        auto s = std::make_unique<GameState>();
        resetstate(*s, dark == kComputer);
        std::vector<Board> out;
        for (const TextMove& m : t.moves) {
            playcell(*s, m.side, m.cell);
            out.push_back(s->board);
        }
        return out;
    }
    static std::string of(const std::vector<Board>& b, int dark) {
        const auto cells = transcriptof(b.data(), static_cast<int>(b.size()), dark);
        return cells ? writetranscript(*cells) : "none";
    }
};

TEST_F(TranscriptOf, GivesBackTheMovesOfAGameWithPasses) {
    for (int dark : {kPlayer, kComputer}) {
        EXPECT_EQ(of(boards(kPassGame, dark), dark), kPassGame);
        EXPECT_EQ(of(boards(kWipeout, dark), dark), kWipeout);
    }
}

TEST_F(TranscriptOf, RefusesWhatNoMoveLeadsTo) {
    const auto game = boards("f5d6c3d3c4", kPlayer);
    // The colours read the other way round: no longer the standard opening.
    EXPECT_EQ(of(game, kComputer), "none");
    // A hand-over stores a position under one move number more.
    auto handover = game;
    handover.insert(handover.begin() + 2, handover[1]);
    EXPECT_EQ(of(handover, kPlayer), "none");
    // A disc added by hand besides the move.
    auto edited = game;
    edited[3][cellIndex(1, 1)] = kPlayer;
    EXPECT_EQ(of(edited, kPlayer), "none");
    // Light's reply d6 made with a dark disc.
    auto wrongSide = boards("f5", kPlayer);
    wrongSide.push_back(wrongSide[0]);
    wrongSide[1][cellIndex(4, 6)] = kPlayer;
    EXPECT_EQ(of(wrongSide, kPlayer), "none");
    // Nothing before the first move.
    EXPECT_EQ(of({}, kPlayer), "");
}

} // namespace
} // namespace quorb
