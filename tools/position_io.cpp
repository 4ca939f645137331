/*
 * Parses positions from text, loads one into a game state and prints the result of a turn.
 * readpositions cuts comments and gathers lines up to a blank one; each group goes to
 * readposition, which fills a PositionInput or returns the text that becomes
 * ParsedPosition::error. applyposition relies on the checks made there and starts from a reset
 * state, so whatever the position does not set keeps its reset value. writereport stands apart
 * from that path and only formats a finished TurnReport.
 */
#include "tools/position_io.h"

#include <charconv>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/schedule.h"
#include "tools/game_text.h"

namespace quorb::tools {

namespace {

struct Line {
    int number;
    std::string text; // comment and surrounding blanks removed
};

std::string trim(const std::string& t) {
    const auto first = t.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = t.find_last_not_of(" \t\r");
    return t.substr(first, last - first + 1);
}

std::vector<std::string> words(const std::string& t) {
    std::istringstream in(t);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    return w;
}

// True only when from_chars uses up the whole word: "12x" stops at the x and fails, and so do an
// empty word and a number too large for int.
bool toint(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    const auto [p, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && p == end;
}

std::string at(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

// Reads the integers after the key; false when any is not one or the count is wrong.
bool ints(const std::vector<std::string>& w, std::size_t count, std::vector<int>& out) {
    if (w.size() != count + 1) return false;
    out.clear();
    for (std::size_t i = 1; i < w.size(); ++i) {
        int v = 0;
        if (!toint(w[i], v)) return false;
        out.push_back(v);
    }
    return true;
}

bool fullrows(const PositionInput& p) {
    for (const auto& row : p.rows)
        if (row.find('0') != std::string::npos) return false;
    return true;
}

// Reads one position from its non-blank lines; returns the error, or "".
std::string readposition(const std::vector<Line>& lines, PositionInput& p) {
    // flush passes no empty group and readpositions drops lines that are empty after trimming, so
    // front() here and w[0] below exist.
    p.firstline = lines.front().number;
    std::vector<std::string> seen;
    int movenumline = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const auto w = words(l.text);
        const std::string& key = w[0];
        // Both board forms share the key "board", so this also refuses a position that gives its
        // board twice in different forms.
        for (const auto& k : seen)
            if (k == key) return at(l.number, "'" + key + "' given twice");
        seen.push_back(key);
        std::vector<int> v;
        if (key == "level") {
            // The two keys differ, so the duplicate check above cannot catch this pair; each
            // branch tests for the other.
            if (p.schedule) return at(l.number, "give level or schedule, not both");
            if (!ints(w, 1, v)) return at(l.number, "level needs one integer");
            if (v[0] < 4 || v[0] > 9) return at(l.number, "level must be 4 to 9");
            p.level = v[0];
        } else if (key == "schedule") {
            if (p.level) return at(l.number, "give level or schedule, not both");
            if (!ints(w, 11, v)) return at(l.number, "schedule needs eleven integer thresholds");
            std::array<std::int32_t, 11> t{};
            for (int k = 0; k < 11; ++k) t[k] = v[k];
            p.schedule = t;
        } else if (key == "movenum") {
            if (!ints(w, 1, v)) return at(l.number, "movenum needs one integer");
            if (v[0] < 0 || v[0] > kLastEntry) return at(l.number, "movenum must be 0 to 61");
            p.movenum = v[0];
            movenumline = l.number;
        } else if (key == "hpass" || key == "ppass") {
            if (!ints(w, 1, v) || (v[0] != 0 && v[0] != 1))
                return at(l.number, key + " must be 0 or 1");
            (key == "hpass" ? p.hpass : p.ppass) = v[0];
        } else if (key == "weights") {
            if (w.size() != 2) return at(l.number, "weights needs opening, late or none");
            if (w[1] == "opening")
                p.weights = WeightStage::opening;
            else if (w[1] == "late")
                p.weights = WeightStage::late;
            else if (w[1] == "none")
                p.weights = WeightStage::none;
            else
                return at(l.number, "weights must be opening, late or none");
        } else if (key == "noted") {
            if (!ints(w, 2, v)) return at(l.number, "noted needs two integers");
            p.notedx = v[0];
            p.notedy = v[1];
        } else if (key == "board" && w.size() > 1) {
            // The board as a board text on the same line.
            const std::string problem = readboardtext(l.text.substr(key.size()), p);
            if (!problem.empty()) return at(l.number, problem);
            p.hasboard = true;
        } else if (key == "board") {
            if (w.size() != 1) return at(l.number, "board takes no value; its 8 rows follow");
            for (int y = 0; y < 8; ++y) {
                // Rows use up lines of the group, so this moves the outer loop's index too, and
                // after row 8 its own ++i reaches the next key. A blank line inside the board ends
                // the group early: after three rows the error says "found 3".
                ++i;
                if (i >= lines.size())
                    return at(lines.back().number,
                              "board needs 8 rows, found " + std::to_string(y));
                const std::string& row = lines[i].text;
                if (row.size() != 8 || row.find_first_not_of("012") != std::string::npos)
                    return at(lines[i].number, "board row must be 8 characters of 0, 1 or 2");
                p.rows[y] = row;
            }
            p.hasboard = true;
        } else {
            return at(l.number, "unknown key '" + key + "'");
        }
    }
    // Keys may come in any order, so what is missing or does not fit together can be judged only
    // after the last line.
    const std::string where = "position from line " + std::to_string(p.firstline) + ": ";
    if (!p.hasboard) return where + "no board";
    if (!p.level && !p.schedule) return where + "no level or schedule";
    // The board may follow movenum, hence the test down here and the line number kept in
    // movenumline for its message.
    if (p.movenum == kLastEntry && !fullrows(p))
        return at(movenumline, "movenum 61 needs a full board");
    return {};
}

} // namespace

std::vector<ParsedPosition> readpositions(std::istream& in) {
    std::vector<ParsedPosition> out;
    std::vector<Line> group;
    // A refused position is stored too, with its error, so the results keep the order of the
    // input.
    auto flush = [&] {
        if (group.empty()) return;
        ParsedPosition p;
        p.error = readposition(group, p.input);
        out.push_back(p);
        group.clear();
    };
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        // Tests the raw line, before the comment is cut: a line holding only a comment is skipped
        // below and does not end the position.
        if (trim(raw).empty()) {
            flush();
            continue;
        }
        const std::string text = trim(raw.substr(0, raw.find('#')));
        if (!text.empty()) group.push_back({number, text});
    }
    // The last position may end with the input instead of a blank line.
    flush();
    return out;
}

// Needs a position that readposition accepted: without a level the schedule is dereferenced
// unchecked, and eight rows of eight digits are indexed directly.
void applyposition(const PositionInput& p, GameState& s) {
    resetstate(s, false);
    s.showlegal = 1;
    s.hintoff = 1;
    if (p.level) {
        loadlevel(s, *p.level);
    } else {
        // The state counts thresholds from 1 and the input array from 0, so the first one read
        // goes to schedule[1] and the last to schedule[11].
        for (int i = 1; i <= 11; ++i) s.schedule[i] = (*p.schedule)[i - 1];
    }
    s.hdiscs = 0;
    s.pdiscs = 0;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            // The digit is the board's own cell code. Rows count from 0 and cells from 1, so the
            // third character of the second row lands on x = 3, y = 2.
            const int v = p.rows[y - 1][x - 1] - '0';
            s.board[cellIndex(x, y)] = v;
            s.hdiscs += v == kComputer;
            s.pdiscs += v == kPlayer;
        }
    }
    // Cleared for every stage, so nothing from the reset remains: "none" keeps these zeros, and
    // "late" then raises only the four corners to 10.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) s.weights[cellIndex(x, y)] = 0;
    if (p.weights == WeightStage::opening) initweights(s);
    if (p.weights == WeightStage::late)
        for (int c : {11, 18, 81, 88}) s.weights[c] = 10;
    s.movenum = p.movenum;
    s.hpass = p.hpass;
    s.ppass = p.ppass;
    s.notedx = p.notedx;
    s.notedy = p.notedy;
}

void writereport(std::ostream& out, const TurnReport& r) {
    // A cell index holds x in the tens and y in the ones, so 34 is written as "move 3 4"; 0 is no
    // cell and stands for no move.
    if (r.move == 0)
        out << "move none\n";
    else
        out << "move " << r.move / 10 << ' ' << r.move % 10 << '\n';
    out << "flips " << r.flips << '\n';
    if (r.value)
        out << "value " << *r.value << '\n';
    else
        out << "value none\n";
    out << "hint " << r.hintx << ' ' << r.hinty << '\n';
    out << "noted " << r.notedx << ' ' << r.notedy << '\n';
    out << "progress " << r.progress << '\n';
    out << "outcome " << r.outcome << '\n';
    // This line appears only when the game is over, so a block has no fixed number of lines.
    if (r.outcome == "over") out << "result \"" << r.result << "\"\n";
    out << "ppass " << r.ppass << '\n';
    out << "nodes " << r.nodes << '\n';
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", r.ms);
    out << "ms " << ms << '\n';
}

} // namespace quorb::tools
