// One computer's turn through the product's own code, timed and reported.
#pragma once

#include "engine/computer.h"
#include "tools/headless_window.h"
#include "tools/position_io.h"

namespace quorb::tools {

// Runs g's computer turn with `computer` and tells what it did. The window
// must be the one g paints on.
TurnReport runturn(Game& g, Computer& computer, HeadlessWindow& win);

} // namespace quorb::tools
