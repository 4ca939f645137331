// Fuzz target `gametext`: any bytes as a pasted text or a game file, through
// the game-text reader with either side dark, to the position its moves or
// cells build, and back through the writers. Whatever the input: no crash, a
// refusal is one line of printable text, every move read is legal for the
// side the rules give it, and what is read, written and read again is the
// same game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/notation.h"
#include "game/rules.h"

namespace {

using namespace quorb;

void require(bool holds) {
    if (!holds) std::abort();
}

bool plaintext(const std::string& t) {
    for (const char c : t)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

bool sameboard(const Board& a, const Board& b) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (a[cellIndex(x, y)] != b[cellIndex(x, y)]) return false;
    return true;
}

// A board text's position, written and read again, is the same position.
void checkboardtext(const Board& board, int tomove, int dark) {
    const std::string text = writeboardtext(board, tomove, dark);
    require(text.size() == 66);
    const GameText again = readgametext(text, dark);
    require(!again.error && again.kind == GameText::Kind::board);
    require(again.tomove == tomove && sameboard(again.board, board));
    require(writeboardtext(again.board, again.tomove, dark) == text);
}

// Plays the moves from the standard opening, each the move of the side the
// rules give it, and checks that the transcript written from them reads the
// same moves back and that the boards lead back to them.
void checktranscript(const GameText& t, int dark) {
    auto s = std::make_unique<GameState>();
    resetstate(*s, dark == kComputer);
    std::vector<int> cells;
    std::vector<Board> boards;
    int last = kComputer + kPlayer - dark;
    for (const TextMove& m : t.moves) {
        require(m.side == sideafter(*s, last));
        require(s->board[m.cell] == kEmpty);
        s->scancell = m.cell;
        m.side == kPlayer ? pscan(*s) : hscan(*s);
        require(s->flipnext > 1);
        placescanned(*s, m.side);
        int h = 0, p = 0;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                h += s->board[cellIndex(x, y)] == kComputer;
                p += s->board[cellIndex(x, y)] == kPlayer;
            }
        }
        require(h == s->hdiscs && p == s->pdiscs);
        cells.push_back(m.cell);
        boards.push_back(s->board);
        last = m.side;
    }
    require(cells.size() <= 60);
    const std::string text = writetranscript(cells);
    require(text.size() == 2 * cells.size());
    const GameText again = readgametext(text, dark);
    require(!again.error && again.kind == GameText::Kind::transcript);
    require(again.moves.size() == t.moves.size());
    for (std::size_t i = 0; i < t.moves.size(); ++i)
        require(again.moves[i].cell == t.moves[i].cell && again.moves[i].side == t.moves[i].side);
    const auto back = transcriptof(boards.data(), static_cast<int>(boards.size()), dark);
    require(back && *back == cells);
    // The position reached reads back as a board text too, with whoever moves next.
    if (const int next = sideafter(*s, last); next != 0) checkboardtext(s->board, next, dark);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GameText read[] = {readgametext(text, kPlayer), readgametext(text, kComputer)};
    // Which side holds dark changes the sides' names, not what is read.
    require(!read[0].error == !read[1].error && read[0].kind == read[1].kind);
    require(read[0].moves.size() == read[1].moves.size());
    for (std::size_t i = 0; i < read[0].moves.size(); ++i)
        require(read[0].moves[i].cell == read[1].moves[i].cell &&
                read[0].moves[i].side + read[1].moves[i].side == kComputer + kPlayer);
    for (const int dark : {kPlayer, kComputer}) {
        const GameText& t = read[dark == kPlayer ? 0 : 1];
        if (t.error) {
            require(plaintext(errortext(t)));
            continue;
        }
        if (t.kind == GameText::Kind::transcript) {
            require(!t.moves.empty());
            checktranscript(t, dark);
        } else {
            require(t.tomove == kComputer || t.tomove == kPlayer);
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y) require(t.board[cellIndex(x, y)] <= kPlayer);
            checkboardtext(t.board, t.tomove, dark);
        }
    }
    return 0;
}
