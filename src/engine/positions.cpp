/*
 * Carries a position between its three forms: the Position struct, a live GameState and the text.
 * setposition fills a state, the two positionof overloads read one back, the second finding the
 * weight stage itself, and writeposition prints what the position reader accepts.
 */
#include "engine/positions.h"

#include <ostream>
#include <sstream>

namespace quorb {

BoardRows Position::board() const {
    BoardRows b;
    for (int y = 0; y < 8; ++y) b[y] = rows[y];
    return b;
}

void setposition(GameState& s, const Position& p) {
    // The reset has to come first: a level with fewer than eleven thresholds overwrites only its
    // own, and the others stay as the reset left them.
    resetstate(s, false);
    s.showlegal = 1;
    s.hintoff = 1;
    if (p.level)
        loadlevel(s, *p.level);
    else if (p.schedule)
        setthresholds(s, *p.schedule);
    setboard(s, p.board());
    setweights(s, p.weights);
    s.movenum = p.movenum;
    s.hpass = p.hpass;
    s.ppass = p.ppass;
    s.notedx = p.notedx;
    s.notedy = p.notedy;
}

Position positionof(const GameState& s, WeightStage weights) {
    Position p;
    // The thresholds are taken instead of s.level, because a level that writes fewer than eleven
    // does not determine the rest.
    p.schedule = thresholds(s);
    p.movenum = s.movenum;
    p.hpass = s.hpass;
    p.ppass = s.ppass;
    p.weights = weights;
    p.notedx = s.notedx;
    p.notedy = s.notedy;
    for (int y = 1; y <= 8; ++y) {
        p.rows[y - 1].clear();
        for (int x = 1; x <= 8; ++x)
            p.rows[y - 1] += static_cast<char>('0' + s.board[cellIndex(x, y)]);
    }
    return p;
}

std::optional<Position> positionof(const GameState& s, std::string* why) {
    if (const std::optional<WeightStage> stage = weightstage(s)) return positionof(s, *stage);
    if (why) {
        std::ostringstream cells;
        cells << "the weights are in no stage:";
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int w = s.weights[cellIndex(x, y)];
                if (w != 0) cells << ' ' << x << ',' << y << '=' << w;
            }
        }
        *why = cells.str();
    }
    return std::nullopt;
}

void writeposition(std::ostream& out, const Position& p) {
    if (p.level) {
        out << "level " << *p.level << '\n';
    } else if (p.schedule) {
        out << "schedule";
        for (std::int32_t t : *p.schedule) out << ' ' << t;
        out << '\n';
    }
    out << "movenum " << p.movenum << '\n';
    // Zero is the default of these keys, so leaving them out loses nothing when the text is read
    // back.
    if (p.hpass != 0) out << "hpass " << p.hpass << '\n';
    if (p.ppass != 0) out << "ppass " << p.ppass << '\n';
    out << "weights " << stagename(p.weights) << '\n';
    if (p.notedx != 0 || p.notedy != 0) out << "noted " << p.notedx << ' ' << p.notedy << '\n';
    // The rows must follow this key directly, since the reader takes the next eight lines as rows.
    out << "board\n";
    for (const std::string& row : p.rows) out << row << '\n';
}

std::string positiontext(const Position& p) {
    std::ostringstream out;
    writeposition(out, p);
    return out.str();
}

} // namespace quorb
