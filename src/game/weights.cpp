/*
 * Sorts a playing cell into a kind by its coordinates and looks its weight up by stage and kind.
 * The writers share one loop and differ in the stage and the kinds they touch; a skipped cell
 * keeps its old weight. Recognising a stage compares the board with the same table.
 */
#include "game/weights.h"

#include <algorithm>

namespace quorb {

namespace {

// The order matters: the first three values are columns of kWeights, and initweights selects kinds
// with <= xCell.
enum class Cells { corner, cCell, xCell, edge, inner };

Cells cellsOf(int x, int y) {
    const bool xedge = x == 1 || x == 8;
    const bool yedge = y == 1 || y == 8;
    const bool xnear = x == 2 || x == 7;
    const bool ynear = y == 2 || y == 7;
    if (xedge && yedge) return Cells::corner;
    if ((xedge && ynear) || (yedge && xnear)) return Cells::cCell;
    if (xnear && ynear) return Cells::xCell;
    if (xedge || yedge) return Cells::edge;
    return Cells::inner;
}

// Rows: the stages; columns: corner, C-cell, X-cell, the other cells.
constexpr int kWeights[3][4] = {{30, -1, -10, 0}, {10, 0, 0, 0}, {0, 0, 0, 0}};

int weightOf(WeightStage stage, Cells cells) {
    // Edge (3) and inner (4) share the last column: (1, 2) is a C-cell, column 1, while (4, 4) is
    // inner, 4 cut to 3.
    const int column = std::min(static_cast<int>(cells), 3);
    return kWeights[static_cast<int>(stage)][column];
}

// Writes the stage's weight into every playing cell of the given kinds.
template <typename Which> void writeStage(GameState& s, WeightStage stage, Which which) {
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const Cells cells = cellsOf(x, y);
            if (which(cells)) s.weights[cellIndex(x, y)] = weightOf(stage, cells);
        }
    }
}

// Indexed by WeightStage, so the order must match the enum.
constexpr const char* kNames[] = {"opening", "late", "none"};

} // namespace

int stageweight(WeightStage stage, int x, int y) {
    return weightOf(stage, cellsOf(x, y));
}

void initweights(GameState& s) {
    writeStage(s, WeightStage::opening, [](Cells c) { return c <= Cells::xCell; });
}

void lateweights(GameState& s) {
    if (s.movenum <= 39) return;
    writeStage(s, WeightStage::late, [](Cells c) { return c != Cells::inner; });
}

void turnweights(GameState& s) {
    lateweights(s);
    // Must follow lateweights, whose corner weight of 10 would otherwise overwrite the zeros.
    if (s.movenum > s.schedule[9]) setweights(s, WeightStage::none);
}

void setweights(GameState& s, WeightStage stage) {
    writeStage(s, stage, [](Cells) { return true; });
}

std::optional<WeightStage> weightstage(const GameState& s) {
    for (WeightStage stage : {WeightStage::opening, WeightStage::late, WeightStage::none}) {
        bool all = true;
        for (int x = 1; x <= 8 && all; ++x) {
            for (int y = 1; y <= 8 && all; ++y)
                all = s.weights[cellIndex(x, y)] == stageweight(stage, x, y);
        }
        // At most one stage can match, since the corners differ: 30, 10 or 0.
        if (all) return stage;
    }
    return std::nullopt;
}

const char* stagename(WeightStage stage) {
    return kNames[static_cast<int>(stage)];
}

std::optional<WeightStage> stagenamed(std::string_view name) {
    for (int i = 0; i < 3; ++i) {
        if (name == kNames[i]) return static_cast<WeightStage>(i);
    }
    return std::nullopt;
}

} // namespace quorb
