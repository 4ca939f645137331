// The game's own light look, the same on a light or a dark desktop.
#pragma once

#include <QPalette>

namespace quorb {

// Qt's light palette, the one the game's window, board and controls were
// drawn for: black text on light grey and white.
QPalette lightPalette();

// Gives the whole program the light palette, whatever the desktop's theme:
// the window is white and the board pale cyan, so a dark theme's light text
// would be lost on them.
void keepLightLook();

} // namespace quorb
