/*
 * Carries a position between the Position struct, a GameState and text. setposition fills a state
 * and positionof reads one back, giving the schedule as thresholds even where a level was loaded.
 * writeposition prints the lines that PositionReader takes.
 */
#include "engine/positions.h"

#include <ostream>
#include <sstream>

namespace quorb {

void setweights(GameState& s, WeightStage w) {
    // Cleared first, because the late stage sets four cells only and the stage none sets nothing.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) s.weights[cellIndex(x, y)] = 0;
    if (w == WeightStage::opening) initweights(s);
    // positionof knows this stage by the 10 at corner (1,1), so the two must change together.
    if (w == WeightStage::late)
        for (int c : {11, 18, 81, 88}) s.weights[c] = 10;
}

BoardRows Position::board() const {
    BoardRows b;
    for (int y = 0; y < 8; ++y) b[y] = rows[y];
    return b;
}

void setposition(GameState& s, const Position& p) {
    // Has to come first, since all below writes over the reset state. Level 8 leaves ten
    // thresholds as the reset made them.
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

Position positionof(const GameState& s) {
    Position p;
    p.schedule = thresholds(s);
    p.movenum = s.movenum;
    p.hpass = s.hpass;
    p.ppass = s.ppass;
    const int corner = s.weights[cellIndex(1, 1)];
    p.weights = corner == 0    ? WeightStage::none
                : corner == 10 ? WeightStage::late
                               : WeightStage::opening;
    p.notedx = s.notedx;
    p.notedy = s.notedy;
    for (int y = 1; y <= 8; ++y) {
        p.rows[y - 1].clear();
        for (int x = 1; x <= 8; ++x)
            p.rows[y - 1] += static_cast<char>('0' + s.board[cellIndex(x, y)]);
    }
    return p;
}

void writeposition(std::ostream& out, const Position& p) {
    // With neither set no line is written, and the reader refuses such a text.
    if (p.level) {
        out << "level " << *p.level << '\n';
    } else if (p.schedule) {
        out << "schedule";
        for (std::int32_t t : *p.schedule) out << ' ' << t;
        out << '\n';
    }
    out << "movenum " << p.movenum << '\n';
    if (p.hpass != 0) out << "hpass " << p.hpass << '\n';
    if (p.ppass != 0) out << "ppass " << p.ppass << '\n';
    const WeightStage w = p.weights;
    out << "weights "
        << (w == WeightStage::none   ? "none"
            : w == WeightStage::late ? "late"
                                     : "opening")
        << '\n';
    if (p.notedx != 0 || p.notedy != 0) out << "noted " << p.notedx << ' ' << p.notedy << '\n';
    // The board goes last with its rows right below it, as the reader expects. No blank line
    // follows, so a caller writing several positions must separate them.
    out << "board\n";
    for (const std::string& row : p.rows) out << row << '\n';
}

std::string positiontext(const Position& p) {
    std::ostringstream out;
    writeposition(out, p);
    return out.str();
}

} // namespace quorb
