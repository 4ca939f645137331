#include "engine/candidates.h"

namespace quorb {

const std::array<std::int32_t, 61> cellorder = {
    0,                              // position 0 is not used
    88, 81, 18, 11, 86, 83, 68, 61, // corners, edge cells two from a corner
    38, 31, 16, 13, 66, 63, 36, 33, // ... and the diagonal cells two from a corner
    85, 84, 58, 51, 48, 41, 15, 14, // middle edge cells
    65, 64, 56, 53, 46, 43, 35, 34, // the ring around the centre
    75, 74, 57, 52, 47, 42, 25, 24, // middle of the ring next to the edge
    76, 73, 67, 62, 37, 32, 26, 23, // that ring next to its corners
    87, 82, 78, 71, 28, 21, 17, 12, // C-cells
    77, 72, 27, 22,                 // X-cells
};

void buildcandlist(GameState& s) {
    s.candcount = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (s.board[cellIndex(x, y)] == kEmpty) s.candlist[++s.candcount] = cellIndex(x, y);
    if (s.movenum > 40) {
        s.candcount = 0;
        for (int i = 1; i <= 60; ++i)
            if (s.board[cellorder[i]] == kEmpty) s.candlist[++s.candcount] = cellorder[i];
    }
}

} // namespace quorb
