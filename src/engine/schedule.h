// Level schedules: the eleven move-number thresholds of each level, read
// from the levels' rows (game/levels.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "game/controls.h"
#include "game/levels.h"
#include "game/state.h"

namespace quorb {

// A level's eleven thresholds, schedule[1] first.
using Thresholds = std::array<std::int32_t, 11>;

// One row of game/levels.h.
struct Level {
    int number;
    Control item;     // its Level menu item
    const char* name; // the menu item's caption, in English
    Thresholds thresholds;
    int written; // how many thresholds loading it writes, from schedule[1]
};

// Every level, in menu order.
std::span<const Level> levels();
// The level numbered `number`, or nullptr when no level has that number.
const Level* levelOf(int number);
// The level numbers from the lowest up.
std::span<const int> levelNumbers();
// Those numbers for a message: "4 to 9".
std::string levelRange();

Thresholds thresholds(const GameState& s);
void setthresholds(GameState& s, const Thresholds& t);

// Writes the thresholds of `level` into s.schedule and sets s.level. A
// level with fewer than eleven writes those only, keeping the others
// (level 8). Returns false and writes nothing for a number without a level.
bool loadlevel(GameState& s, int level);

// For a level number that has no schedule: the thresholds of the default
// level (4, "Amateur"), so the search stays bounded; s.level is left as it is.
void loadfallbackschedule(GameState& s);

// Number of the last ply searched at s.movenum under s.schedule (5..16).
int searchdepth(const GameState& s);

} // namespace quorb
