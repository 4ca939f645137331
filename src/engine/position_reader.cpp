/*
 * Turns a text stream into positions, one per call of PositionReader::next. readline pulls single
 * characters from the stream buffer, cuts the comment and trims the line; next gathers lines up to
 * a blank one and hands them to a Group, which fills the caller's ParsedPosition key by key and
 * then checks it as a whole. Faults in the text go into the ParsedPosition and leave the reader
 * usable, while a failing stream sets the reader's own error, after which next returns false for
 * good. Line numbers run on across positions.
 */
#include "engine/position_reader.h"

#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/schedule.h"
#include "game/notation.h"
#include "game/rules.h"

namespace quorb {

namespace {

// The one notion of a blank, for trimming, splitting and blank lines alike.
constexpr std::string_view kBlanks = " \t\r\v\f";

// CR counts as a blank, so lines ending in CR LF read like those ending in LF; the newline itself
// is absent because readline consumes it first.
bool isblank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

std::string_view trim(std::string_view t) {
    const auto first = t.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // A non-blank exists here, so find_last_not_of cannot fail; for " ab " first is 1, the last is
    // 2, and the length is 2 - 1 + 1 = 2.
    return t.substr(first, t.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> words(std::string_view t) {
    std::vector<std::string_view> w;
    for (std::size_t at = t.find_first_not_of(kBlanks); at != std::string_view::npos;) {
        const std::size_t end = t.find_first_of(kBlanks, at);
        // The last word may have no blank after it: end is then npos, substr runs to the end of
        // the text, and at becomes npos to stop the loop.
        w.push_back(t.substr(at, end == std::string_view::npos ? end : end - at));
        at = end == std::string_view::npos ? end : t.find_first_not_of(kBlanks, end);
    }
    return w;
}

bool toint(std::string_view word, int& value) {
    const char* end = word.data() + word.size();
    const auto [p, ec] = std::from_chars(word.data(), end, value);
    // from_chars stops at the first character it cannot use, so p must reach the end for 12x to be
    // refused; a number too large for int sets ec, and a leading plus sign is refused too.
    return ec == std::errc() && p == end;
}

std::string at(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

// A word of the input for a message: short, and every byte readable.
std::string quoted(std::string_view word) {
    constexpr std::size_t kShown = 24;
    std::string q = "'";
    for (std::size_t i = 0; i < word.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c >= 0x20 && c < 0x7f) {
            q += static_cast<char>(c);
        } else {
            constexpr char kHex[] = "0123456789abcdef";
            q += "\\x";
            q += kHex[c >> 4];
            q += kHex[c & 15];
        }
    }
    if (word.size() > kShown) q += "...";
    return q + "'";
}

// Reads the integers after the key; false when any is not one or the count is wrong.
bool ints(const std::vector<std::string_view>& w, std::size_t count, std::vector<int>& out) {
    if (w.size() != count + 1) return false;
    out.clear();
    for (std::size_t i = 1; i < w.size(); ++i) {
        int v = 0;
        if (!toint(w[i], v)) return false;
        out.push_back(v);
    }
    return true;
}

// The index is also the bit in seen: board has to stay at 7, which finish tests, and the count of
// 8 is repeated in take.
constexpr std::string_view kKeys[] = {"level", "schedule", "movenum", "hpass",
                                      "ppass", "weights",  "noted",   "board"};

// One position, line by line; the first fault is kept and ends the reading.
class Group {
  public:
    explicit Group(ParsedPosition& out) : out(out), p(out.position) {}

    void take(int line, std::string_view text) {
        // Rows are handled before keys, since a row is a bare word that would otherwise be looked
        // up as a key and refused.
        if (rowsleft > 0) {
            if (text.size() != 8 || text.find_first_not_of("012") != std::string_view::npos) {
                fail(line, "board row must be 8 characters of 0, 1 or 2");
                return;
            }
            // With 8 rows left this fills rows[0], with 1 left rows[7].
            p.rows[8 - rowsleft] = text;
            --rowsleft;
            return;
        }
        // next passes no empty text, so there is at least one word and w[0] exists.
        const auto w = words(text);
        const std::string_view key = w[0];
        int k = 0;
        while (k < 8 && kKeys[k] != key) ++k;
        if (k == 8) return fail(line, "unknown key " + quoted(key));
        if (seen & 1u << k) return fail(line, quoted(key) + " given twice");
        seen |= 1u << k;
        std::vector<int> v;
        if (key == "level") {
            if (p.schedule) return fail(line, "give level or schedule, not both");
            if (!ints(w, 1, v)) return fail(line, "level needs one integer");
            if (!levelOf(v[0])) return fail(line, "level must be " + levelRange());
            p.level = v[0];
        } else if (key == "schedule") {
            if (p.level) return fail(line, "give level or schedule, not both");
            if (!ints(w, 11, v)) return fail(line, "schedule needs eleven integer thresholds");
            Thresholds t{};
            for (int i = 0; i < 11; ++i) t[i] = v[i];
            p.schedule = t;
        } else if (key == "movenum") {
            if (!ints(w, 1, v)) return fail(line, "movenum needs one integer");
            if (v[0] < 0 || v[0] > kLastEntry) return fail(line, "movenum must be 0 to 61");
            p.movenum = v[0];
            // Kept for finish, which can judge movenum only once the board is known and then names
            // this line, not the last.
            movenumline = line;
        } else if (key == "hpass" || key == "ppass") {
            if (!ints(w, 1, v) || (v[0] != 0 && v[0] != 1))
                return fail(line, std::string(key) + " must be 0 or 1");
            (key == "hpass" ? p.hpass : p.ppass) = v[0];
        } else if (key == "weights") {
            if (w.size() != 2) return fail(line, "weights needs opening, late or none");
            const std::optional<WeightStage> stage = stagenamed(w[1]);
            if (!stage) return fail(line, "weights must be opening, late or none");
            p.weights = *stage;
        } else if (key == "noted") {
            if (!ints(w, 2, v)) return fail(line, "noted needs two integers");
            p.notedx = v[0];
            p.notedy = v[1];
        } else if (w.size() > 1) {
            // A board text on the same line, its side to move the computer's.
            const std::string problem = boardtext(text.substr(key.size()));
            if (!problem.empty()) return fail(line, problem);
        } else {
            rowsleft = 8;
        }
    }

    // The checks that need the whole position; `line` is its last line.
    void finish(int line) {
        // A refused position may be half filled, so the first fault stands and nothing further is
        // checked.
        if (!out.error.empty()) return;
        if (rowsleft > 0)
            return fail(line, "board needs 8 rows, found " + std::to_string(8 - rowsleft));
        const std::string where = "position from line " + std::to_string(out.firstline) + ": ";
        if (!(seen & 1u << 7)) {
            out.error = where + "no board";
            return;
        }
        if (!p.level && !p.schedule) {
            out.error = where + "no level or schedule";
            return;
        }
        // The range the game keeps: a larger movenum would let the search
        // think the game later than any board with this many empty cells.
        int empties = 0;
        for (const std::string& row : p.rows)
            for (char c : row) empties += c == '0';
        if (p.movenum > highestmovenum(empties))
            fail(movenumline, "movenum " + std::to_string(p.movenum) + " is past any game with " +
                                  std::to_string(empties) + " empty cells (at most " +
                                  std::to_string(highestmovenum(empties)) + ")");
    }

  private:
    ParsedPosition& out;
    Position& p;
    unsigned seen = 0; // keys given, bit k for kKeys[k]
    int rowsleft = 0;  // board rows still to come
    int movenumline = 0;

    void fail(int line, const std::string& what) { out.error = at(line, what); }

    // Reads a board text into the rows; the problem when it is not one, else "".
    std::string boardtext(std::string_view text) {
        const GameText t = readgametext(text, kComputer);
        if (t.error) return errortext(t);
        if (t.kind != GameText::Kind::board)
            return "board takes a board text on its line or eight rows below it";
        // Whichever colour is to move is the computer's.
        const bool swap = t.tomove != kComputer;
        // Cells are 1-based in the game and rows 0-based here. When swapping, subtracting a disc
        // from kComputer + kPlayer turns either side's value into the other's; empty cells stay as
        // they are.
        for (int y = 1; y <= 8; ++y) {
            std::string row;
            for (int x = 1; x <= 8; ++x) {
                const int v = t.board[cellIndex(x, y)];
                row += static_cast<char>('0' + (swap && v != kEmpty ? kComputer + kPlayer - v : v));
            }
            p.rows[y - 1] = row;
        }
        return {};
    }
};

} // namespace

bool PositionReader::readline(Line& line) {
    line.text.clear();
    line.blank = true;
    line.toolong = false;
    // Reading the buffer directly lets its exceptions reach the catch below; the istream's own
    // read functions would by default swallow them and only set badbit.
    std::streambuf* buf = in.rdbuf();
    if (!buf || !error.empty()) return false;
    bool any = false;
    bool comment = false;
    for (;;) {
        int c = 0;
        try {
            c = buf->sbumpc();
        } catch (const std::exception& e) {
            error = readfailure(e);
            return false;
        }
        if (c == std::char_traits<char>::eof()) {
            // End of input after at least one character still yields a line, so a last line
            // without a newline counts.
            if (!any) return false;
            break;
        }
        any = true;
        if (c == '\n') break;
        const char ch = static_cast<char>(c);
        // A # is no blank, so a line holding only a comment leaves blank false and does not end
        // the position.
        if (!isblank(ch)) line.blank = false;
        if (ch == '#') comment = true;
        if (comment) continue;
        if (line.text.size() < kLongestLine)
            line.text += ch;
        else
            line.toolong = true;
    }
    ++number;
    line.text = std::string(trim(line.text));
    return true;
}

bool PositionReader::next(ParsedPosition& out) {
    out = ParsedPosition{};
    Group group(out);
    Line line;
    int last = 0; // last line of this position, 0 before its first
    while (readline(line)) {
        if (line.blank) {
            if (last != 0) break;
            continue;
        }
        if (line.text.empty()) continue; // a comment alone
        if (last == 0) out.firstline = number;
        last = number;
        // After a fault the rest of the position is still read, so that the next call starts at
        // the following position and not in the middle of this one.
        if (!out.error.empty()) continue;
        if (line.toolong)
            out.error = at(number, "more than " + std::to_string(kLongestLine) +
                                       " characters before the comment");
        else
            group.take(number, line.text);
    }
    // last is still 0 when only blank lines or comments were left; a read failure drops the lines
    // gathered so far.
    if (last == 0 || !error.empty()) return false;
    group.finish(last);
    return true;
}

std::string readfailure(const std::exception& e) {
    if (const auto* failure = dynamic_cast<const std::ios_base::failure*>(&e)) {
        const std::error_code code = failure->code();
        // These two categories carry the operating system's reason; a failure in the stream
        // library's own category falls through to what().
        if (code.category() == std::generic_category() || code.category() == std::system_category())
            return code.message();
    }
    return e.what();
}

} // namespace quorb
