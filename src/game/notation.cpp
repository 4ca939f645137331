#include "game/notation.h"

#include <memory>

#include "game/messages.h"
#include "game/records.h"
#include "game/rules.h"

namespace quorb {

namespace {

using namespace textchars;
using messages::Message;
using messages::MessageId;

// The standard opening, dark to move, in a scratch state of its own.
std::unique_ptr<GameState> standardopening(int dark) {
    auto s = std::make_unique<GameState>();
    // Not inverted, the computer holds d4 and e5: the light discs.
    resetstate(*s, dark == kComputer);
    return s;
}

// The length of a pass token at the start of `text`, 0 when there is none.
std::size_t passlength(std::string_view text) {
    auto at = [&](std::size_t k) { return k < text.size() ? lower(text[k]) : ' '; };
    if (at(0) != 'p' || at(1) != 'a') return 0;
    return at(2) == 's' && at(3) == 's' ? 4 : 2;
}

GameText failed(Message error) {
    GameText t;
    t.error = std::move(error);
    return t;
}

GameText readtranscript(std::string_view text, int dark) {
    GameText t;
    t.kind = GameText::Kind::transcript;
    auto s = standardopening(dark);
    int last = otherside(dark);
    std::size_t i = 0;
    for (int number = 1;; ++number) {
        while (i < text.size() && isblank(text[i])) ++i;
        if (i == text.size()) break;
        const char column = lower(text[i]);
        const char row = i + 1 < text.size() ? text[i + 1] : ' ';
        // A pass, as other programs write it: "pass" or "PA".
        if (const std::size_t length = passlength(text.substr(i)); length > 0) {
            i += length;
            const int side = otherside(last);
            if (canmove(*s, side))
                return failed(
                    {MessageId::kPassWithMove, {std::to_string(number), colourname(side, dark)}});
            if (!canmove(*s, last))
                return failed({MessageId::kAfterEnd, {std::to_string(number), "pass"}});
            last = side;
            continue;
        }
        if (column < 'a' || column > 'h' || row < '1' || row > '8') {
            const std::string_view token = text.substr(i, isblank(row) ? 1 : 2);
            return failed({MessageId::kNotACell, {std::to_string(number), quoted(token)}});
        }
        i += 2;
        const int cell = cellIndex(column - 'a' + 1, row - '0');
        const int side = sideafter(*s, last);
        if (side == 0)
            return failed({MessageId::kAfterEnd, {std::to_string(number), cellname(cell)}});
        if (!scanmove(*s, side, cell))
            return failed({MessageId::kIllegal,
                           {std::to_string(number), cellname(cell), colourname(side, dark)}});
        placescanned(*s, side);
        t.moves.push_back({cell, side});
        last = side;
    }
    return t;
}

GameText readboard(std::string_view text, int dark) {
    std::string chars;
    for (char c : text)
        if (!isblank(c)) chars += c;
    auto cellvalue = [dark](char c) {
        c = lower(c);
        return c == 'x' ? dark : c == 'o' ? otherside(dark) : c == '-' ? kEmpty : -1;
    };
    // Sixty-four cells and no lone letter at the end: the side was left out.
    const std::size_t end = text.find_last_not_of(" \t\n\r\f\v");
    const bool loneside = end > 0 && isblank(text[end - 1]);
    if (chars.size() == 64 && !loneside && chars.find_first_not_of("XxOo-") == std::string::npos)
        return failed({MessageId::kBoardNoSide, {}});
    // Counted as the reader takes them: the cells, then the side if it stands apart.
    if (chars.size() != 65)
        return failed(loneside
                          ? Message{MessageId::kBoardLength, {std::to_string(chars.size() - 1)}}
                          : Message{MessageId::kBoardLengthNoSide, {std::to_string(chars.size())}});
    GameText t;
    t.kind = GameText::Kind::board;
    for (int i = 0; i < 64; ++i) {
        const int cell = cellIndex(i % 8 + 1, i / 8 + 1);
        const int v = cellvalue(chars[i]);
        if (v < 0)
            return failed(
                {MessageId::kBoardCell, {cellname(cell), quoted(std::string_view(&chars[i], 1))}});
        t.board[cell] = v;
    }
    t.tomove = cellvalue(chars[64]);
    if (t.tomove <= 0)
        return failed({MessageId::kBoardSide, {quoted(std::string_view(&chars[64], 1))}});
    return t;
}

// A record from the standard opening is a transcript; one from a set-up
// position is the board at its end.
GameText fromrecord(const GameRecord& r, int dark) {
    if (r.error) return failed(*r.error);
    GameText t;
    for (const TextMove& m : r.moves)
        if (m.cell != 0) t.moves.push_back(m);
    if (r.standardstart(dark) && !t.moves.empty()) {
        t.kind = GameText::Kind::transcript;
        return t;
    }
    t.moves.clear();
    t.kind = GameText::Kind::board;
    const RecordEnd end = recordend(r);
    t.board = end.board;
    // Where nobody can move, the side that would have been next.
    int tomove = end.tomove;
    if (tomove == 0) tomove = r.moves.empty() ? r.starttomove : otherside(r.moves.back().side);
    t.tomove = tomove;
    return t;
}

} // namespace

bool textchars::scanmove(GameState& s, int side, int cell) {
    if (s.board[cell] != kEmpty) return false;
    s.scancell = cell;
    side == kPlayer ? pscan(s) : hscan(s);
    return s.flipnext > 1;
}

MessageId textchars::colourname(int side, int dark) {
    return side == dark ? MessageId::kDark : MessageId::kLight;
}

std::string textchars::quoted(std::string_view text) {
    std::string out;
    for (char c : text) out += c >= ' ' && c <= '~' ? c : '?';
    return out;
}

std::string errortext(const GameText& t) {
    return t.error ? messages::english(*t.error) : std::string();
}

std::string cellname(int cell) {
    return {static_cast<char>('a' + cell / 10 - 1), static_cast<char>('0' + cell % 10)};
}

int sideafter(GameState& s, int last) {
    const int other = otherside(last);
    if (canmove(s, other)) return other;
    if (canmove(s, last)) return last;
    return 0;
}

GameText readgametext(std::string_view text, int dark) {
    // A UTF-8 byte order mark, as some editors write it, is no part of the game.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::size_t first = 0;
    while (first < text.size() && isblank(text[first])) ++first;
    if (first == text.size()) return failed({MessageId::kEmptyText, {}});
    const char c = lower(text[first]);
    if (c == '(') return fromrecord(readrecord(text, dark), dark);
    if (c >= 'a' && c <= 'h') return readtranscript(text, dark);
    if (c == 'x' || c == 'o' || c == '-') return readboard(text, dark);
    return failed({MessageId::kNeither, {}});
}

std::string writetranscript(const std::vector<int>& cells) {
    std::string out;
    for (int c : cells) out += cellname(c);
    return out;
}

std::string writeboardtext(const Board& board, int tomove, int dark) {
    auto letter = [dark](int v) { return v == dark ? 'X' : v == otherside(dark) ? 'O' : '-'; };
    std::string out;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) out += letter(board[cellIndex(x, y)]);
    out += ' ';
    out += letter(tomove);
    return out;
}

std::optional<std::vector<int>> transcriptof(const Board* boards, int count, int dark) {
    auto s = standardopening(dark);
    int last = otherside(dark);
    std::vector<int> cells;
    // With count 0 the loop is skipped and the result is an empty list, not nullopt.
    for (int k = 0; k < count; ++k) {
        const Board& next = boards[k];
        // The one cell that gained a disc must be the legal move of the side
        // to play, and playing it must give exactly the next board.
        int cell = 0;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int c = cellIndex(x, y);
                if (s->board[c] != kEmpty || next[c] == kEmpty) continue;
                // A second newly filled cell means that more than one move lies between the
                // boards.
                if (cell != 0) return std::nullopt;
                cell = c;
            }
        }
        const int side = sideafter(*s, last);
        // The cell == 0 test comes first, so next is read only at a playing cell. scanmove comes
        // last because placescanned needs its results.
        if (cell == 0 || side == 0 || next[cell] != side || !scanmove(*s, side, cell))
            return std::nullopt;
        placescanned(*s, side);
        // The search above sees only added discs; this comparison also catches wrong flips and
        // discs that vanished.
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (s->board[cellIndex(x, y)] != next[cellIndex(x, y)]) return std::nullopt;
        cells.push_back(cell);
        last = side;
    }
    return cells;
}

} // namespace quorb
