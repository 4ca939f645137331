// quorb-engine's board texts and transcripts: a board text reads as the
// eight rows would, and a transcript becomes the positions of its game with
// the side to move as the computer.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/position_reader.h"
#include "support/failing_stream.h"
#include "game/messages.h"
#include "game/notation.h"
#include "game/rules.h"
#include "tools/game_text.h"

namespace quorb::tools {
namespace {

// A random game with a pass of each side, ending with one cell empty.
constexpr const char* kPassGame =
    "e6f6f5d6c4d3c2f4f7c6g4e3d2b4d7h4h3b1b2h2g6c8c3g7e7f8b5c7e8c1d1d8a1b3a4c5h7h5f3g8h6a3a5g3b7"
    "h8a2a6e2f2a7e1f1b8b6g5g1g2h1";

std::vector<ParsedPosition> read(const std::string& text) {
    std::istringstream in(text);
    PositionReader reader(in);
    std::vector<ParsedPosition> all;
    ParsedPosition p;
    while (reader.next(p)) all.push_back(p);
    return all;
}

TEST(EngineBoardText, ReadsAsTheEightRowsWithTheSideToMoveAsTheComputer) {
    const std::string cells = "OOOOOOOO"
                              "XX------"
                              "--X-O---" +
                              std::string(40, '-');
    const struct {
        std::string side;
        std::array<const char*, 3> rows; // rows 1..3; the rest are empty
    } cases[] = {
        {"X", {"22222222", "11000000", "00102000"}},
        {"O", {"11111111", "22000000", "00201000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        std::string rows = "level 5\nmovenum 7\nboard\n";
        for (int y = 0; y < 8; ++y) rows += std::string(y < 3 ? c.rows[y] : "00000000") + "\n";
        const auto fromRows = read(rows);
        const auto fromText = read("level 5\nmovenum 7\nboard " + cells + " " + c.side + "\n");
        ASSERT_EQ(fromRows.size(), 1u);
        ASSERT_EQ(fromText.size(), 1u);
        ASSERT_EQ(fromRows[0].error, "");
        ASSERT_EQ(fromText[0].error, "");
        EXPECT_EQ(fromText[0].position.rows, fromRows[0].position.rows);
        EXPECT_EQ(fromText[0].position.movenum, 7);
    }
}

TEST(EngineBoardText, BadBoardTextsNameTheirLine) {
    const std::string empty(64, '-');
    const std::pair<std::string, std::string> cases[] = {
        {"board " + empty, messages::kBoardNoSide},
        {"board " + empty + " Z", messages::fillmessage(messages::kBoardSide, {"Z"})},
        {"board f5d6", "board takes a board text on its line or eight rows below it"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        const auto p = read("level 4\n" + line + "\n");
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].error, "line 2: " + message);
    }
}

TEST(EngineTranscript, GivesEveryPositionOfTheGameWithTheMoverAsTheComputer) {
    std::istringstream in(kPassGame);
    std::ostringstream out, err;
    ASSERT_EQ(writegamepositions(in, out, err, 6), 0);
    EXPECT_EQ(err.str(), "");
    const auto positions = read(out.str());
    const GameText game = readgametext(kPassGame, kPlayer);
    ASSERT_EQ(errortext(game), "");
    // One empty cell is left that nobody can take: no position after the last move.
    ASSERT_EQ(positions.size(), game.moves.size());
    auto s = std::make_unique<GameState>();
    resetstate(*s, false);
    for (std::size_t k = 0; k < positions.size(); ++k) {
        SCOPED_TRACE("move " + std::to_string(k + 1));
        const ParsedPosition& p = positions[k];
        ASSERT_EQ(p.error, "");
        EXPECT_EQ(p.position.level, 6);
        EXPECT_EQ(p.position.movenum, static_cast<int>(k));
        const TextMove& move = game.moves[k];
        // The position as the computer sees it holds the game's board with
        // the mover's discs as 1, and the game's move is legal for it.
        auto g = std::make_unique<GameState>();
        setposition(*g, p.position);
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int v = s->board[cellIndex(x, y)];
                const int seen = v == kEmpty ? kEmpty : v == move.side ? kComputer : kPlayer;
                ASSERT_EQ(g->board[cellIndex(x, y)], seen) << x << "," << y;
            }
        }
        g->scancell = move.cell;
        hscan(*g);
        EXPECT_GT(g->flipnext, 1);
        playcell(*s, move.side, move.cell);
    }
}

TEST(EngineTranscript, EndsWithThePositionAfterTheLastMoveWhileASideCanMove) {
    std::istringstream in("f5 d6");
    std::ostringstream out, err;
    ASSERT_EQ(writegamepositions(in, out, err, 4), 0);
    const auto positions = read(out.str());
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[2].error, "");
    EXPECT_EQ(positions[2].position.movenum, 2);
    EXPECT_NE(out.str().find("# after move 2: X to move\n"), std::string::npos);
}

TEST(EngineTranscript, RefusesWhatIsNoTranscript) {
    const std::pair<std::string, std::string> cases[] = {
        {"f5 f5", messages::fillmessage(messages::kIllegal, {"2", "f5", messages::kLight})},
        {std::string(64, '-') + " X", messages::kNotTranscript},
        {"", messages::kEmptyText},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        std::istringstream in(text);
        std::ostringstream out, err;
        EXPECT_EQ(writegamepositions(in, out, err, 4), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "quorb-engine: " + message + "\n");
    }
}

// A transcript that cannot be read is told as such, not as an empty text.
TEST(EngineTranscript, AReadErrorIsToldAsSuch) {
    for (const std::string text : {"", "f5d6"}) {
        SCOPED_TRACE(text);
        test::FailingBuffer buffer(text);
        std::istream in(&buffer);
        std::ostringstream out, err;
        EXPECT_EQ(writegamepositions(in, out, err, 4), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "quorb-engine: cannot read standard input: Is a directory\n");
    }
}

} // namespace
} // namespace quorb::tools
