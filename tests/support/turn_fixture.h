// A game with its computer player on a recording window.
#pragma once

#include <cstdint>
#include <string>

#include "engine/computer.h"
#include "engine/schedule.h"
#include "support/position.h"
#include "support/recording_window.h"

namespace quorb::test {

// A level as the user reaches it: `before` is the level loaded earlier, 0
// for none (the program started with `level` in its settings file).
struct LevelPath {
    int level;
    int before;
};

inline std::string levelname(const LevelPath& l) {
    std::string n = "Level" + std::to_string(l.level);
    if (l.before != 0) n += "After" + std::to_string(l.before);
    return n;
}

struct TurnFixture {
    RecordingWindow win;
    Game g{win};
    Computer computer{g};
    GameState& s = g.st;

    TurnFixture() {
        s.showlegal = 1;
        s.hintoff = 1;
        resetstate(s, false);
    }

    void loadpath(const LevelPath& l) {
        if (l.before != 0) loadlevel(s, l.before);
        loadlevel(s, l.level);
    }

    // The position of a diagram with the given movenum and weights.
    void position(const Diagram& rows, int movenum, Weights w) { setposition(s, rows, movenum, w); }

    // "Switch colors" at the opening: sides swap the centre discs and colours.
    void switchcolors() {
        initdiscs(s, s.board[cellIndex(5, 5)] == kComputer);
        s.hcolor = 2;
        s.pcolor = 1;
    }

    // The player's move at (x, y) through the product's own path.
    bool playerclick(int x, int y) {
        s.clickx = x;
        s.clicky = y;
        g.playermove();
        return s.pmoved == 1;
    }
};

// A node cap far above any turn. A capped search runs alone, so it counts
// the same nodes every run; capped this far, it stops nowhere.
inline constexpr std::uint64_t kFarCap = 1'000'000'000'000;

} // namespace quorb::test
