/*
 * Keeps the thresholds of each level, copies them into the game state, and derives the search
 * depth from how many of them the move number has passed.
 */
#include "engine/schedule.h"

namespace quorb {

namespace {

// Thresholds [1]..[11] of levels 4..7 and 9; level 8 has only its first.
constexpr Thresholds kRows[6] = {
    {0, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70},  // 4 "Amateur"
    {0, 1, 32, 39, 44, 45, 45, 45, 45, 45, 70},   // 5 "Expert"
    {0, 1, 1, 35, 43, 45, 45, 45, 45, 45, 70},    // 6 "Master"
    {0, 1, 1, 1, 35, 44, 44, 44, 44, 44, 44},     // 7 "Grand Master   "
    {70},                                         // 8 "Fun1 ": [2]..[11] kept
    {47, 47, 47, 47, 47, 47, 47, 47, 47, 47, 47}, // 9 "Fun2"
};

// Needs a level from 4 to 9. Level 8 must not come this way: its ten unwritten entries are 0 and
// would replace those to be kept.
void writerow(GameState& s, int level) {
    setthresholds(s, kRows[level - 4]);
}

} // namespace

Thresholds thresholds(const GameState& s) {
    Thresholds t{};
    for (int i = 1; i <= 11; ++i) t[i - 1] = s.schedule[i];
    return t;
}

void setthresholds(GameState& s, const Thresholds& t) {
    for (int i = 1; i <= 11; ++i) s.schedule[i] = t[i - 1];
}

bool loadlevel(GameState& s, int level) {
    if (level < 4 || level > 9) return false;
    if (level == 8) {
        s.schedule[1] = kRows[8 - 4][0];
    } else {
        writerow(s, level);
    }
    s.level = level;
    return true;
}

void loadfallbackschedule(GameState& s) {
    writerow(s, 4);
}

int searchdepth(const GameState& s) {
    int depth = 5;
    // Stops at the first threshold not passed. On level 4 at movenum 40, the thresholds 0, 29 and
    // 39 are passed and 43 is not, so the depth is 5 + 3 = 8.
    for (int i = 1; i <= 11 && s.movenum > s.schedule[i]; ++i) ++depth;
    return depth;
}

} // namespace quorb
