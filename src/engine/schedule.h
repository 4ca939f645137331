// Level schedules: eleven move-number thresholds per level.
#pragma once

#include "game/state.h"

namespace quorb {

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
