// The computer's search on bitboards, one build of it (isa.h); FastSearch
// (fastsearch.h) runs the one for this processor.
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
//
// Where each ply goes (see PlyRule for what a ply does this turn), by file:
//   fastsearch.cpp       the turn's facts and ply rules (prepare)
//   search_root.cpp      plies 1 and 2, entry by entry: searchroot, ply2,
//                        ordered by the two-ply probe (orderTwoPly)
//   search_weights.cpp   plies 3..16 not valued by gains (plyValue), through
//                        the position table:
//     lastPly            a last ply: by weights (bestWeight), by the
//                        evaluation (lastEvaluated) or by own values
//                        (lastValued), then the pass
//     searchMoves        a ply searched below: table or killer move first,
//                        the rest ordered (listMoves), then the pass
//   search_gains.cpp     a ply from which on every move is worth its gain
//                        (gainValue): negamax with disc bounds (fewEmpties,
//                        gainChild)
//   split.cpp            searchMoves' and gainValue's moves after the first,
//                        shared with a second thread (splitMoves)
//   position_table.h     the table of positions already searched
//   move_order.h         the order of a ply's moves
#pragma once

#include <cstdint>
#include <memory>

#include "engine/bits.h"
#include "engine/fastsearch.h"
#include "engine/isa.h"
#include "engine/move_order.h"
#include "engine/position_table.h"
#include "game/state.h"

namespace quorb::inline QUORB_ISA {

class Search final : public SearchBuild {
  public:
    // Sets up the position table once; no search allocates anything.
    Search();
    ~Search() override;
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;
    std::int32_t searchroot(GameState& s, Progress* progress) override;

  private:
    using U64 = bits::U64;

    using Entry = order::Entry;
    using Move = order::Move;

    // The best of a ply before any move: -200, which counts as 0 above it.
    static constexpr int kUnset = -200;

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
    bool scanOrder = false; // the list runs column by column, as up to move 40

    // What one ply does this turn; the move number and the level's schedule
    // decide it before the search starts. Plies 1..16, and 17 for the end.
    struct PlyRule {
        // No deeper ply is searched below its moves; the moves' own values
        // are all there is.
        bool last = false;
        // A move is worth its weight less the opponent's prospects after it,
        // instead of its own value.
        bool evaluated = false;
        // The own value is the disc gain (flips + 1), not the square weight.
        bool gainOwn = false;
        // The own value is less the gain (plies 1..4 before move 20).
        bool lessGain = false;
        // The evaluated value is less the flips (up to ply 9 before move 20).
        bool lessFlips = false;
        // A last ply whose moves are worth their square weights alone, none
        // of them -200: no move needs making, and no pass can follow.
        bool byWeight = false;
        // A last, evaluated ply in potential-mobility mode: most moves can be
        // ruled out by a bound before they are made (lastEvaluated).
        bool byFrontier = false;
        // The ply walks the candidate list in its order (7 on): a pass also
        // follows legal moves when the one last in the list is worth -200.
        bool walksCandidates = false;
        // The side may pass here; not at ply 16, whose best then stays -200.
        bool passes = false;
        // This ply and every one below: moves worth their gains, passes 0.
        // Such plies go to gainValue.
        bool pure = false;
        int passvalue = 0; // what a pass is worth to the side of this ply
    };
    PlyRule rule[18]{};

    // Position: the computer's and the player's discs.
    U64 h = 0, p = 0;

    // Bounds of ply values already searched in this turn.
    PositionTable table;

    Entry rootlist[64]{};
    Entry ply2list[64]{};
    Move moves[18][64]{}; // per ply, its moves in the order they are searched
    int killer[18]{};     // per ply, the move that last settled it, 64 for none

    // A ply's moves after the first can be searched by a helper thread side
    // by side with this one, each with a search and a position table of its
    // own (split.cpp).
    struct Split;
    struct Crew;
    std::shared_ptr<Crew> crew;           // the helper, made by the first large turn that may share
    Crew* partner = nullptr;              // this turn's helper, none where it runs alone
    bool partnerPrepared = false;         // the helper has learnt this turn
    const GameState* turnState = nullptr; // the position of this turn
    int shareUpTo = 0;                    // plies up to this one, not valued by gains, are shared
    int shareGainsFrom = 65; // plies valued by gains with this many empty cells or more are shared
    Split* split = nullptr;  // the innermost shared ply this search works under
    // About a millisecond of search; a thread is made in a tenth of that.
    static constexpr std::uint64_t kNodesBeforeHelper = 25000;
    void cancelled() const;
    bool sharing() const;
    Crew* partnerFor();
    void makePartner();
    void partnerDone();
    bool shareMove(Split& j, int i);
    bool takeMoves(Split& j);
    void help(Split& j);
    bool splitMoves(int k, int alpha, int beta, bool gains, const Move* list, int count, int& best,
                    int& bestbit);
    [[gnu::always_inline]] inline int moveValue(int k, const Move& mv, int alpha, int beta,
                                                int best, bool probe);
    [[gnu::always_inline]] inline int gainMoveValue(int k, const Move& mv, int alpha, int beta,
                                                    int best, bool probe);
    // A shared ply's move after its first, by weights or by gains.
    int splitMoveValue(int k, const Move& mv, int alpha, int beta, int best);
    int splitGainValue(int k, const Move& mv, int alpha, int beta, int best);

    void prepare(const GameState& s);
    void prepareRules(const GameState& s);
    int prospects(U64 own, U64 opp) const;
    int orderTwoPly(U64& own, U64& opp, Entry* list);
    int ply2(int parentValue, int parentBest, GameState& s);
    bool walkPly2(bool exact, bool full, int count, int parentValue, int parentBest, GameState& s,
                  int& best);
    int childValue(int k, int lo, int hi);
    int plyValue(int k, int alpha, int beta);
    int ownValue(int k, int bit, U64 f);

    // Plies 3..16 not valued by gains alone, by their mode.
    [[gnu::always_inline]] inline int lastPly(int k, int alpha, int beta, U64 legal);
    [[gnu::always_inline]] inline int bestWeight(U64 legal, int beta) const;
    [[gnu::always_inline]] inline int lastValued(int k, int beta, U64 legal, int& lastvalue);
    int lastEvaluated(int k, int alpha, int beta, U64 legal, int& lastvalue);
    int lastInList(U64 cells) const;
    [[gnu::always_inline]] inline int lastOfList(int k, U64 legal) const;
    int searchMoves(int k, int alpha, int beta, U64 legal, int hintbit, int& bestbit);
    [[gnu::always_inline]] inline int listMoves(int k, U64 others, int lastbit, int& lastvalue);
    [[gnu::always_inline]] inline int withPass(int k, int alpha, int beta, U64 legal, int best,
                                               int lastvalue);

    // Plies valued by gains alone.
    int gainValue(int k, int alpha, int beta);
    [[gnu::always_inline]] inline bool boundedByDiscs(int k, int alpha, int beta, U64 open,
                                                      int& bound);
    [[gnu::always_inline]] inline int searchGainPly(int k, int alpha, int beta, int empties);
    [[gnu::always_inline]] inline int oneCell(int k, U64 cell);
    [[gnu::always_inline]] inline int gainMove(int k, int alpha, int beta, int bit);
    [[gnu::always_inline]] inline int bestGain(int k, U64 legal, int beta);
    [[gnu::always_inline]] inline int listGains(int k, U64 moves, int hintbit, bool ordered,
                                                bool toTheEnd, bool gainBound);
    [[gnu::always_inline]] inline void searchGains(int k, int alpha, int beta, int count,
                                                   bool gainBound, bool share, int& best,
                                                   int& bestbit);
    int gainChild(int k, int lo, int hi);
    int fewEmpties(int k, int alpha, int beta, U64 open);

    // Where the current position at ply k lies in the table.
    PositionTable::Entry* places(int k) const { return table.places(h, p, k); }
    U64& side(int k) { return k % 2 ? h : p; }
    U64& other(int k) { return k % 2 ? p : h; }
};

// This build of the search, for FastSearch to choose.
std::unique_ptr<SearchBuild> makeSearch();

} // namespace quorb::inline QUORB_ISA
