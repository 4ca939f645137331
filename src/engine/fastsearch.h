// The computer's search on bitboards.
//
// Plies 1 and 2 run move for move as the one-level-bound search does: the
// same ordered lists, the same cut points, the same raises of the ply-2 best
// (which note the reply that becomes the hint). From ply 3 down only the value
// handed to ply 2 matters, so those plies run a full-window alpha-beta in any
// move order. The value of such a ply is
//     max(-200, T over its legal moves, T of the pass when it is taken)
// where T is the move's own value less the next ply's value (a best of -200
// counting as 0 there), and the pass is taken when the side has no legal move
// or, on a ply that walks the whole candidate list, when the move last in that
// list is valued exactly -200.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/bits.h"
#include "engine/nodecount.h"
#include "game/state.h"
#include "game/window.h"

namespace quorb {

class FastSearch {
  public:
    // Sets up the position table once; no search allocates anything.
    FastSearch();
    // Chooses the computer's move: writes movecell (0 for none), chosenflips,
    // chosencount, the hint and the noted reply, raises progress by 5 per
    // root-list entry (showing it on `progress` when given). Returns the best
    // value of ply 1. The board is not touched.
    std::int32_t searchroot(GameState& s, Window* progress);

    // Nodes of the last search; a search that would pass nodes.cap throws
    // NodeLimitReached (the cap stays from search to search).
    NodeCount nodes;
    int deepest = 0; // deepest ply the last search reached

    // The position table holds 2^kKnownBits entries.
    static constexpr int kKnownBits = 14;

  private:
    using U64 = bits::U64;

    struct Entry {
        int bit;
        int key;
    };
    struct Move {
        U64 bit, flips;
        int value, key;
    };

    // Fixed per-turn facts.
    int mn = 0;
    int evalmode = 0;
    bool gains = false; // movenum above schedule[9]: own values are disc gains
    bool cornerTermInMobility = false;
    U64 cand = 0;     // cells of the candidate list
    U64 weightOk = 0; // cells whose weight is -2 or more
    int weight[64]{};
    bool unsetWeight = false; // some weight equals -200, the unset best
    int candpos[64]{};        // position in the candidate list, 1-based
    int candbits[70]{};       // candidate list as bits, positions 1..candcount
    int candcount = 0;
    bool last[18]{};      // ply is the last one
    bool evaluated[18]{}; // ply's moves are valued by the evaluation
    int passvalue[18]{};
    bool pure[18]{}; // every ply from here on is valued by disc gains

    // Position: the computer's and the player's discs.
    U64 h = 0, p = 0;

    // Bounds of ply values already searched in this turn, by position and ply.
    struct Known {
        U64 h, p;
        std::uint32_t turn;
        std::int16_t lower, upper;
        std::uint8_t ply, size, bestbit; // size: empty cells of the position
    };
    std::unique_ptr<Known[]> known;
    std::uint32_t turn = 0;

    Entry rootlist[64]{};
    Entry ply2list[64]{};
    Move moves[18][64]{};
    int killer[18]{}; // per ply, the move that last settled it, 64 for none

    void prepare(const GameState& s);
    int prospects(U64 own, U64 opp) const;
    int orderTwoPly(U64& own, U64& opp, Entry* list);
    int ply2(int parentValue, int parentBest, GameState& s);
    int childValue(int k, int lo, int hi);
    int plyValue(int k, int alpha, int beta);
    int searchMoves(int k, int alpha, int beta, U64 legal, int hintbit);
    int ownValue(int k, int bit, U64 f);
    int lastEvaluated(int k, int alpha, int beta, U64 legal, int& lastvalue);
    int gainValue(int k, int alpha, int beta);
    Known* places(int k) const;
    Known* lookup(Known* two, int k) const;
    void remember(Known* two, int k, int empties, int alpha, int beta, int value, int bestbit);
    int gainChild(int k, int lo, int hi);
    int fewEmpties(int k, int alpha, int beta, U64 open);
    int lastBestBit = 64; // best move of the last searchMoves, 64 for none
    U64& side(int k) { return k % 2 ? h : p; }
    U64& other(int k) { return k % 2 ? p : h; }
};

} // namespace quorb
