// The computer's search, written plainly: one routine per ply, moves made
// and taken back on the live board, per-ply state in fixed arrays. Faster
// searches are checked against this one move for move.
#pragma once

#include <array>
#include <cstdint>

#include "engine/progress.h"
#include "game/state.h"
#include "reference/orderply.h"

namespace quorb {

inline constexpr int kMaxPly = 16;

class RefSearch {
  public:
    // Searches the computer's move in s. Needs candlist, candcount, evalmode
    // and the turn's weights in place. Writes s.movecell (0: no legal move)
    // and, for the chosen move, s.chosenflips[1..chosencount], s.chosencount
    // and s.hintx/hinty from the noted reply; s.notedx/notedy carry over
    // from turn to turn. Raises s.progress by 5 per root-list entry and tells
    // `progress` each time, when given. The board is left exactly as it was.
    // Returns the best root value (plybest[1]).
    std::int32_t searchroot(GameState& s, Progress* progress);

    // Work of the last searchroot: one node per move made and per pass taken
    // at any ply, plus one per move valued by its gain alone at a last ply
    // from 12 on (those moves are never made).
    std::uint64_t nodes = 0;

    // Tests that compare searches give up on a position past this many
    // nodes; `abandoned` then tells that the results mean nothing.
    std::uint64_t nodelimit = ~std::uint64_t{0};
    bool abandoned = false;

    // Per-ply values of the last search, index = ply (1..16).
    std::array<std::int32_t, kMaxPly + 2> plyvalue{};
    std::array<std::int32_t, kMaxPly + 2> plybest{};

  private:
    // The move a ply has on the board while deeper plies run.
    struct Ply {
        OrderedList list;
        std::int32_t cell = 0;
        int n = 0;
        std::array<std::int32_t, 20> flips{};
    };

    void searchply(int k, std::int32_t parentvalue, std::int32_t parentbest);
    template <int side> void searchside(int k, std::int32_t parentvalue, std::int32_t parentbest);

    // Rules of the ply table at the current movenum and schedule.
    bool lastply(int k) const;
    bool evaluated(int k) const;
    std::int32_t ownvalue(int k, int cell, int gain) const;
    std::int32_t passvalue(int k) const;

    template <int side> void copymove(int k, int cell);

    GameState* st = nullptr;
    std::array<Ply, kMaxPly + 1> plies{};
};

} // namespace quorb
