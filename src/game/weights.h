// The square weights the computer player values cells by, and the three
// stages they pass through in a game: every value and every change of
// stage is here.
//
//   stage    corners  C-cells  X-cells  other cells   set by
//   opening    30       -1      -10         0         initweights: a new game, the setup hand-over
//   late       10        0        0         0         lateweights: from movenum 40 on
//   none        0        0        0         0         turnweights: a turn that counts discs
//
// The game record keeps the weights with every position, so stepping back
// through it can bring an earlier stage back.
#pragma once

#include <optional>
#include <string_view>

#include "game/state.h"

namespace quorb {

enum class WeightStage { opening, late, none };

// The weight of cell (x, y) in a stage.
int stageweight(WeightStage stage, int x, int y);

// The opening weights into the sixteen corners, C-cells and X-cells; no
// other entry is written.
void initweights(GameState& s);
// From movenum 40 on, the late weights into the corners, the other edge
// cells and the X-cells; before it, nothing.
void lateweights(GameState& s);
// The weights a computer turn starts from: late from movenum 40 on, and
// none on any playing cell once the turn counts discs (movenum above
// schedule[9]).
void turnweights(GameState& s);

// Every playing cell as the stage has it.
void setweights(GameState& s, WeightStage stage);
// The stage all 64 playing cells are in, or nullopt when they are in none
// of the three (weights written by hand).
std::optional<WeightStage> weightstage(const GameState& s);

// "opening", "late" and "none", and back.
const char* stagename(WeightStage stage);
std::optional<WeightStage> stagenamed(std::string_view name);

} // namespace quorb
