// Level schedules: eleven move-number thresholds per level.
#pragma once

#include <array>
#include <cstdint>

#include "game/state.h"

namespace quorb {

// A level's eleven thresholds, schedule[1] first.
using Thresholds = std::array<std::int32_t, 11>;

Thresholds thresholds(const GameState& s);
void setthresholds(GameState& s, const Thresholds& t);

// Writes the thresholds of `level` into s.schedule and sets s.level.
// Level 8 writes schedule[1] only, keeping the other ten. Returns false and
// writes nothing for a number outside 4..9.
bool loadlevel(GameState& s, int level);

// For a level number that has no schedule: the thresholds of level 4
// ("Amateur"), so the search stays bounded; s.level is left as it is.
void loadfallbackschedule(GameState& s);

// Number of the last ply searched at s.movenum under s.schedule (5..16).
int searchdepth(const GameState& s);

} // namespace quorb
