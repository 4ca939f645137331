// The steps of the commands that hand the move to the computer, up to its
// turn; the window's handlers and the bench's games both take them.
#pragma once

#include "game/game.h"

namespace quorb {

// PASS: the player passes; false, and nothing done, unless the computer's
// last turn left the player without a move (ppass).
bool playerpasses(GameState& s);
// "Switch colors": the sides swap the centre discs and their colours; false,
// and nothing done, once a disc has been placed.
bool switchcolors(Game& game);
// The four-cell swap of "Switch colors" and "Invert discs".
void swapcentre(GameState& s);

} // namespace quorb
