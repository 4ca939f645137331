/*
 * Turns SGF and GGF text into a start board and a move list, and writes such a record back in
 * either format. A lexer flattens the main line into a list of properties. The reader goes over
 * that list twice: first to settle the format and the board size, then to fill in the start and
 * the moves. The moves are replayed against the rules last, because recordend plays them again
 * without testing them. Both writers go through recordend to work out the result, and they spell
 * cells, passes and escapes in ways the reader accepts.
 */
#include "game/records.h"

#include <memory>

#include "game/rules.h"

namespace quorb {

namespace {

using namespace textchars;
using messages::Message;
using messages::MessageId;

// Not too much of what was written, quoted back.
std::string shortquoted(std::string_view text) {
    return quoted(text.substr(0, 12));
}

// One property of a node, its values as written (escapes removed).
struct Property {
    std::string name;
    // AB[dc][ef] gives two values. A property read from the text has at least one; a node boundary
    // has none.
    std::vector<std::string> values;
    // Counted from 0 after any byte order mark; messages show it plus one.
    std::size_t at = 0; // where it starts, for messages
};

// The properties of the main line, node after node, in the order written;
// a node boundary is a property named ";".
class Lexer {
  public:
    // The text is viewed, not copied, so it must outlive the lexer.
    explicit Lexer(std::string_view text) : text(text) {}

    // False with `brokenat` set when the text is not well formed.
    bool mainline(std::vector<Property>& out) {
        skipblanks();
        if (!take('(')) return broken();
        for (;;) {
            skipblanks();
            if (i == text.size()) return broken();
            const char c = text[i];
            if (c == ';') {
                out.push_back({";", {}, i});
                ++i;
            } else if (c == '(') {
                // The first variation goes on with the main line.
                ++i;
            } else if (c == ')') {
                // The end of the first variation is the end of the main line.
                ++i;
                // What follows, such as further variations, is not looked at, so no nesting depth
                // has to be kept: in (;B[fe](;W[fd])(;W[df])) reading stops after W[fd].
                return true;
            } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
                // A name without capitals ends up empty and matches nothing the reader looks for,
                // so it is skipped along with its values.
                Property p;
                p.at = i;
                while (i < text.size() &&
                       ((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= 'a' && text[i] <= 'z'))) {
                    // Old files mix lower-case letters into names: only the
                    // capitals name the property.
                    if (text[i] >= 'A' && text[i] <= 'Z') p.name += text[i];
                    ++i;
                }
                skipblanks();
                if (i == text.size() || text[i] != '[') return broken();
                while (i < text.size() && text[i] == '[') {
                    std::string value;
                    if (!readvalue(value)) return broken();
                    p.values.push_back(std::move(value));
                    skipblanks();
                }
                out.push_back(std::move(p));
            } else {
                return broken();
            }
        }
    }

    // The offset where reading stopped; it means something only after mainline gave false.
    std::size_t brokenat = 0;

  private:
    std::string_view text;
    std::size_t i = 0;

    void skipblanks() {
        while (i < text.size() && isblank(text[i])) ++i;
    }
    bool take(char c) {
        if (i < text.size() && text[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool broken() {
        brokenat = i;
        return false;
    }
    // Must be entered with text[i] on the '['. A backslash is dropped and the character after it
    // is taken as it stands, so "a\]b]" gives "a]b" and the first ']' does not end the value. Text
    // that runs out before the closing ']' gives false.
    bool readvalue(std::string& value) {
        ++i; // '['
        while (i < text.size() && text[i] != ']') {
            if (text[i] == '\\' && i + 1 < text.size()) ++i;
            value += text[i++];
        }
        return take(']');
    }
};

// The record holds the error and nothing read so far, so a failure halfway through leaves no
// half-filled start or moves in the result.
GameRecord failed(Message error) {
    GameRecord r;
    r.error = std::move(error);
    return r;
}

// A cell written as "f5" (the game's notation) or as SGF's "fe"; 0 when it
// is neither.
int parsecell(std::string_view v) {
    // 0 is free to mean "no cell" because playing cells start at 11 (a1).
    if (v.size() != 2) return 0;
    const char column = lower(v[0]);
    const char row = lower(v[1]);
    if (column < 'a' || column > 'h') return 0;
    // The second character tells the notations apart: a digit is a row number, a letter counts
    // rows from a. Both "f5" and "fe" give x = 6, y = 5, cell 65.
    if (row >= '1' && row <= '8') return cellIndex(column - 'a' + 1, row - '0');
    if (row >= 'a' && row <= 'h') return cellIndex(column - 'a' + 1, row - 'a' + 1);
    return 0;
}

// Expects trimmed text. Ask this before parsecell, which returns 0 for all these spellings and
// would turn a pass into an error.
bool ispass(std::string_view v) {
    std::string l;
    for (char c : v) l += lower(c);
    return l.empty() || l == "tt" || l == "pa" || l == "pass";
}

std::string trimmed(std::string_view v) {
    while (!v.empty() && isblank(v.front())) v.remove_prefix(1);
    while (!v.empty() && isblank(v.back())) v.remove_suffix(1);
    return std::string(v);
}

// The standard opening in sides: light on d4 and e5.
void standardboard(Board& b, int dark) {
    b.fill(kEmpty);
    b[cellIndex(4, 4)] = b[cellIndex(5, 5)] = otherside(dark);
    b[cellIndex(5, 4)] = b[cellIndex(4, 5)] = dark;
}

std::unique_ptr<GameState> statewith(const Board& board) {
    auto s = std::make_unique<GameState>();
    fillboard(*s, [&](int x, int y) { return board[cellIndex(x, y)]; });
    return s;
}

// Checks the moves against the rules from the start; the error, if any.
std::optional<Message> checkmoves(const GameRecord& r, int dark) {
    // `turn` is the side expected next. It is set to the opponent after each move without asking
    // whether that side can move; the next entry settles that, so a silent pass needs no entry of
    // its own.
    auto s = statewith(r.start);
    int turn = r.starttomove;
    int number = 0;
    for (const TextMove& m : r.moves) {
        ++number;
        const std::string n = std::to_string(number);
        const bool turnmoves = canmove(*s, turn);
        if (m.side != turn) {
            // The side whose turn it was passed without saying so.
            if (turnmoves)
                return m.cell == 0
                           ? Message{MessageId::kPassWithMove, {n, colourname(m.side, dark)}}
                           : Message{MessageId::kIllegal,
                                     {n, cellname(m.cell), colourname(m.side, dark)}};
            turn = m.side;
        }
        // A written pass holds when its side has no move and the other side has one. If neither
        // can move, the game is already over and the pass comes too late.
        if (m.cell == 0) {
            if (canmove(*s, m.side))
                return Message{MessageId::kPassWithMove, {n, colourname(m.side, dark)}};
            if (!canmove(*s, otherside(m.side))) return Message{MessageId::kAfterEnd, {n, "pass"}};
            turn = otherside(m.side);
            continue;
        }
        // Tested before the move itself, so that a move after the end is reported as that and not
        // as an illegal one.
        if (!canmove(*s, turn) && !canmove(*s, otherside(turn)))
            return Message{MessageId::kAfterEnd, {n, cellname(m.cell)}};
        if (!scanmove(*s, m.side, m.cell))
            return Message{MessageId::kIllegal, {n, cellname(m.cell), colourname(m.side, dark)}};
        // Uses the flips scanmove has just left in the state; another scan in between would
        // replace them.
        placescanned(*s, m.side);
        turn = otherside(m.side);
    }
    return std::nullopt;
}

// BO[8 <64 cells> <side>]: '-' empty, '*' dark, 'O' light.
bool readggfboard(std::string_view v, GameRecord& r, int dark) {
    std::string chars;
    for (char c : v)
        if (!isblank(c)) chars += c;
    // Without blanks the value is the 8, the 64 cells and the side: 1 + 64 + 1 characters.
    if (chars.size() != 66 || chars[0] != '8') return false;
    auto value = [dark](char c) {
        return c == '-' ? kEmpty : c == '*' ? dark : (c == 'O' || c == 'o') ? otherside(dark) : -1;
    };
    for (int k = 0; k < 64; ++k) {
        const int v = value(chars[1 + k]);
        if (v < 0) return false;
        // The cells run along each row: k = 10 is column 3, row 2, which is c2. An unknown
        // character further on leaves the board half overwritten, so the caller must drop the
        // record on false.
        r.start[cellIndex(k % 8 + 1, k / 8 + 1)] = v;
    }
    const int side = value(chars[65]);
    if (side <= 0) return false;
    r.starttomove = side;
    return true;
}

} // namespace

// Compares playing cells only, so what a board holds in its border makes no difference.
bool GameRecord::standardstart(int dark) const {
    Board b{};
    standardboard(b, dark);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (start[cellIndex(x, y)] != b[cellIndex(x, y)]) return false;
    return starttomove == dark;
}

bool isrecordtext(std::string_view text) {
    // A UTF-8 byte order mark is stepped over here and in readrecord, so both see the same first
    // character.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::size_t i = 0;
    while (i < text.size() && isblank(text[i])) ++i;
    return i < text.size() && text[i] == '(';
}

GameRecord readrecord(std::string_view text, int dark) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<Property> props;
    Lexer lexer(text);
    if (!lexer.mainline(props))
        return failed({MessageId::kRecordBroken, {std::to_string(lexer.brokenat + 1)}});

    // The kind of record and its board size, from the first node.
    std::string game;
    bool hasboard = false;
    for (const Property& p : props) {
        if (p.name == "GM" && !p.values.empty()) game = trimmed(p.values[0]);
        if (p.name == "BO") hasboard = true;
        // A record without SZ passes; one with any other size is refused.
        if (p.name == "SZ" && (p.values.empty() || trimmed(p.values[0]) != "8"))
            return failed({MessageId::kNotOthello, {}});
    }
    std::string gamelower;
    for (char c : game) gamelower += lower(c);
    // GM decides when it has a value. With neither GM nor BO the text is not GGF, and the next
    // test refuses it because `game` is not "2".
    const bool ggf = gamelower == "othello" || (game.empty() && hasboard);
    if (!ggf && game != "2") return failed({MessageId::kNotOthello, {}});

    GameRecord r;
    // The standard opening is the base: AB, AW and AE change single cells of it, while BO replaces
    // all 64 and the side to move.
    standardboard(r.start, dark);
    r.starttomove = dark;
    bool moved = false;
    int number = 0;
    for (const Property& p : props) {
        if (p.name == "TY" && ggf && (p.values.empty() || trimmed(p.values[0]).rfind('8', 0) != 0))
            return failed({MessageId::kNotOthello, {}});
        const bool setup = p.name == "AB" || p.name == "AW" || p.name == "AE";
        // The start is kept apart from the moves, so a set-up after a move would change the board
        // under moves already listed. A pass counts as a move here.
        if ((setup || p.name == "BO" || p.name == "PL") && moved)
            return failed({MessageId::kRecordBroken, {std::to_string(p.at + 1)}});
        if (p.name == "BO") {
            if (p.values.size() != 1 || !readggfboard(p.values[0], r, dark))
                return failed({MessageId::kRecordBoard, {}});
        } else if (setup) {
            const int v = p.name == "AB" ? dark : p.name == "AW" ? otherside(dark) : kEmpty;
            for (const std::string& value : p.values) {
                const int cell = parsecell(trimmed(value));
                if (cell == 0) return failed({MessageId::kRecordCell, {shortquoted(value)}});
                r.start[cell] = v;
            }
        } else if (p.name == "PL") {
            const std::string v = p.values.empty() ? "" : trimmed(p.values[0]);
            if (v == "B" || v == "b" || v == "*")
                r.starttomove = dark;
            else if (v == "W" || v == "w" || v == "O")
                r.starttomove = otherside(dark);
            else
                return failed({MessageId::kRecordBroken, {std::to_string(p.at + 1)}});
        } else if (p.name == "B" || p.name == "W") {
            moved = true;
            ++number;
            // Passes count towards the 200 entries too.
            if (p.values.size() != 1 || r.moves.size() >= 200)
                return failed({MessageId::kRecordBroken, {std::to_string(p.at + 1)}});
            // GGF adds an evaluation and a time after the cell: "F5/1.5/2".
            std::string_view v = p.values[0];
            // "F5/1.5/2" is cut to "F5"; without a slash, find gives npos and the whole value
            // stays.
            v = v.substr(0, v.find('/'));
            const std::string move = trimmed(v);
            const int side = p.name == "B" ? dark : otherside(dark);
            if (ispass(move)) {
                r.moves.push_back({0, side});
                continue;
            }
            const int cell = parsecell(move);
            if (cell == 0)
                return failed({MessageId::kNotACell, {std::to_string(number), shortquoted(move)}});
            r.moves.push_back({cell, side});
        }
    }
    // Waits until the whole line is read, since the replay needs the finished start and side to
    // move.
    if (auto error = checkmoves(r, dark)) return failed(std::move(*error));
    return r;
}

RecordEnd recordend(const GameRecord& r) {
    auto s = statewith(r.start);
    // As if the other side had just moved: with no moves at all, sideafter then asks about
    // starttomove first.
    int last = otherside(r.starttomove);
    for (const TextMove& m : r.moves) {
        // playcell does not test the move, which is why the record must have passed checkmoves. A
        // pass changes only `last`.
        if (m.cell != 0) playcell(*s, m.side, m.cell);
        last = m.side;
    }
    RecordEnd end;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) end.board[cellIndex(x, y)] = s->board[cellIndex(x, y)];
    end.tomove = sideafter(*s, last);
    return end;
}

namespace {

// The reverse of Lexer::readvalue: "a]b" is written as "a\]b", so a name cannot close its own
// value.
std::string escaped(std::string_view v) {
    std::string out;
    for (char c : v) {
        if (c == ']' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// "B+30", "W+2", "0" when neither side can move; "" while the game goes on.
std::string resultof(const GameRecord& r, int dark) {
    const RecordEnd end = recordend(r);
    // An unfinished game has no result, and the writers then leave out RE.
    if (end.tomove != 0) return {};
    int darkdiscs = 0, lightdiscs = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int v = end.board[cellIndex(x, y)];
            darkdiscs += v == dark;
            lightdiscs += v == otherside(dark);
        }
    // The empty cells go to the winner.
    const int empties = 64 - darkdiscs - lightdiscs;
    if (darkdiscs > lightdiscs) return "B+" + std::to_string(darkdiscs - lightdiscs + empties);
    if (lightdiscs > darkdiscs) return "W+" + std::to_string(lightdiscs - darkdiscs + empties);
    return "0";
}

} // namespace

std::string writesgf(const GameRecord& r, int dark, const RecordInfo& info) {
    std::string out = "(;GM[2]FF[4]\nCA[UTF-8]\n";
    if (!info.application.empty()) out += "AP[" + escaped(info.application) + "]\n";
    out += "SZ[8]\nPB[" + escaped(info.black) + "]\nPW[" + escaped(info.white) + "]\n";
    if (const std::string result = resultof(r, dark); !result.empty())
        out += "RE[" + result + "]\n";
    // Written before the first move, as readrecord refuses a set-up after one.
    if (!r.standardstart(dark)) {
        // What differs from the standard opening, which a record starts from.
        Board opening{};
        standardboard(opening, dark);
        std::string ab, aw, ae;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                const int v = r.start[cellIndex(x, y)];
                if (v == opening[cellIndex(x, y)]) continue;
                // Each cell brings its own brackets, so a list can be appended straight after its
                // property name: "[dc]" and "[ef]" become AB[dc][ef].
                const char cell[] = {'[', static_cast<char>('a' + x - 1),
                                     static_cast<char>('a' + y - 1), ']', '\0'};
                (v == dark ? ab : v == kEmpty ? ae : aw) += cell;
            }
        // AE is needed for opening discs that the start does not have; without it they would stay
        // on the board when the record is read back.
        if (!ae.empty()) out += "AE" + ae + "\n";
        if (!ab.empty()) out += "AB" + ab + "\n";
        if (!aw.empty()) out += "AW" + aw + "\n";
        // Written even when no cell differs, for a standard opening with light to move.
        out += std::string("PL[") + (r.starttomove == dark ? "B" : "W") + "]\n";
    }
    int written = 0;
    for (const TextMove& m : r.moves) {
        // Nothing is lost by this: each move names its side, and checkmoves takes a change of turn
        // as a silent pass.
        if (m.cell == 0) continue;
        out += std::string(";") + (m.side == dark ? "B" : "W") + "[" +
               static_cast<char>('a' + m.cell / 10 - 1) + static_cast<char>('a' + m.cell % 10 - 1) +
               "]";
        // A line break after every ten moves written; the test after the loop ends a last, shorter
        // line.
        if (++written % 10 == 0) out += '\n';
    }
    if (written % 10 != 0) out += '\n';
    out += ")\n";
    return out;
}

std::string writeggf(const GameRecord& r, int dark, const RecordInfo& info) {
    std::string out = "(;GM[Othello]PC[" + escaped(info.application) + "]PB[" +
                      escaped(info.black) + "]PW[" + escaped(info.white) + "]";
    // From dark's side, in discs.
    if (const std::string result = resultof(r, dark); !result.empty()) {
        out += "RE[";
        if (result != "0") {
            out += result[0] == 'B' ? '+' : '-';
            // Skips the colour and the sign: "B+30" becomes "+30.000" and "W+2" becomes "-2.000".
            out.append(result, 2, std::string::npos);
        } else {
            out += '0';
        }
        out += ".000]";
    }
    out += "TY[8]BO[8 ";
    // Rows outside, columns inside: the order in which readggfboard takes the cells.
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const int v = r.start[cellIndex(x, y)];
            out += v == dark ? '*' : v == otherside(dark) ? 'O' : '-';
        }
    out += r.starttomove == dark ? " *]" : " O]";
    // Set so that a first move by the side not to move shows up as a pass left unsaid. Two entries
    // in a row by one side mean the same later on. A pass in the record updates `last` as well, so
    // it is not written twice.
    int last = otherside(r.starttomove);
    for (const TextMove& m : r.moves) {
        // A pass left unsaid is written out.
        if (m.side == last) out += m.side == dark ? "W[PA]" : "B[PA]";
        last = m.side;
        out += m.side == dark ? "B[" : "W[";
        if (m.cell == 0)
            out += "PA";
        else {
            out += static_cast<char>('A' + m.cell / 10 - 1);
            out += static_cast<char>('0' + m.cell % 10);
        }
        out += "]";
    }
    out += ";)\n";
    return out;
}

GameRecord recordofgametext(const GameText& t, int dark) {
    // Reading an empty record is a short way to get the standard opening with dark to move.
    GameRecord r = readrecord("(;GM[2])", dark);
    r.error = t.error;
    if (t.kind == GameText::Kind::transcript) {
        r.moves = t.moves;
    } else {
        r.start = t.board;
        r.starttomove = t.tomove;
    }
    return r;
}

} // namespace quorb
