// Bitboards: one bit per playing cell, bit (y-1)*8 + (x-1) for cell (x, y).
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/isa.h"
#include "game/state.h"

namespace quorb::bits {

using U64 = std::uint64_t;

// Set once at start-up: the processor has AVX-512 (F and CD).
extern const bool kAllRaysAtOnce;

// Flips and moves all eight rays at once (bits_wide.cpp); only where
// kAllRaysAtOnce holds.
U64 flipsAllRays(U64 own, U64 opp, int bit);
U64 movesAllRays(U64 own, U64 opp);

} // namespace quorb::bits

namespace quorb::bits::inline QUORB_ISA {

constexpr int bitOf(int x, int y) {
    return (y - 1) * 8 + (x - 1);
}
constexpr int cellOf(int bit) {
    return cellIndex(bit % 8 + 1, bit / 8 + 1);
}
constexpr U64 maskOf(int x, int y) {
    return U64{1} << bitOf(x, y);
}

// The discs of `side` on the game's board.
inline U64 discsOf(const GameState& s, int side) {
    U64 d = 0;
    for (int b = 0; b < 64; ++b)
        if (s.board[cellOf(b)] == side) d |= U64{1} << b;
    return d;
}

// Not std::popcount: a library template would be one function for both
// builds of the search. Without the instruction the compiler would call a
// library function, slower than counting in place.
inline int popcount(U64 b) {
#ifdef __POPCNT__
    return __builtin_popcountll(b);
#else
    b -= (b >> 1) & 0x5555555555555555ULL;
    b = (b & 0x3333333333333333ULL) + ((b >> 2) & 0x3333333333333333ULL);
    b = (b + (b >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((b * 0x0101010101010101ULL) >> 56);
#endif
}

inline int lowestBit(U64 b) {
    return std::countr_zero(b);
}

// Makes a move, or takes it back: the mover gains the cell and the flipped
// discs, the other side loses the flipped discs.
inline void toggle(U64& mover, U64& other, U64 flipped, U64 cell) {
    mover ^= flipped | cell;
    other ^= flipped;
}

// `n` steps (one unless given) in direction (dx, dy); discs that would leave
// the board vanish.
template <int dx, int dy, int n = 1> constexpr U64 shift(U64 b) {
    constexpr int by = n * (dx + 8 * dy);
    constexpr U64 columns = dx == 1    ? (0xffULL << n & 0xff) * 0x0101010101010101ULL
                            : dx == -1 ? (0xffULL >> n) * 0x0101010101010101ULL
                                       : ~U64{0};
    if constexpr (by > 0) b <<= by;
    if constexpr (by < 0) b >>= -by;
    return b & columns;
}

// The cells with x and y exchanged: bit (x-1)*8 + (y-1) for cell (x, y).
constexpr U64 transposed(U64 b) {
    U64 t = 0x0f0f0f0f00000000ULL & (b ^ (b << 28));
    b ^= t ^ (t >> 28);
    t = 0x3333000033330000ULL & (b ^ (b << 14));
    b ^= t ^ (t >> 14);
    t = 0x5500550055005500ULL & (b ^ (b << 7));
    b ^= t ^ (t >> 7);
    return b;
}

template <typename F> constexpr void forEachDirection(F&& f) {
    f.template operator()<0, 1>();
    f.template operator()<1, 1>();
    f.template operator()<-1, 1>();
    f.template operator()<-1, 0>();
    f.template operator()<1, 0>();
    f.template operator()<1, -1>();
    f.template operator()<0, -1>();
    f.template operator()<-1, -1>();
}

namespace detail {

// Cells one step beyond a run of `opp` discs that starts next to an own disc,
// along one line and both ways, doubling the reach at each step. `opp` must
// hold no disc that a shift by `dir` would carry across the board's edge.
template <int dir> inline U64 beyondRuns(U64 own, U64 opp) {
    U64 up = opp & (own << dir);
    U64 down = opp & (own >> dir);
    up |= opp & (up << dir);
    down |= opp & (down >> dir);
    const U64 pairs = opp & (opp << dir);
    const U64 pairsDown = opp & (opp >> dir);
    up |= pairs & (up << 2 * dir);
    down |= pairsDown & (down >> 2 * dir);
    up |= pairs & (up << 2 * dir);
    down |= pairsDown & (down >> 2 * dir);
    return (up << dir) | (down >> dir);
}

} // namespace detail

// Empty cells where `own` may move: a run of `opp` discs closed by an own disc.
// Runs across a row stop short of the first and last column, so no shift
// wraps from one row into the next. Four lines, one after the other.
[[gnu::always_inline]] inline U64 movesByLine(U64 own, U64 opp) {
    const U64 inner = opp & 0x7e7e7e7e7e7e7e7eULL;
    const U64 reach = detail::beyondRuns<1>(own, inner) | detail::beyondRuns<8>(own, opp) |
                      detail::beyondRuns<7>(own, inner) | detail::beyondRuns<9>(own, inner);
    return reach & ~(own | opp);
}

namespace detail {

// Cells from each cell outwards in each direction, nearest first.
struct Rays {
    U64 ray[64][8];
};

constexpr int kSteps[8][2] = {{0, 1}, {1, 1}, {-1, 1}, {-1, 0}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};

constexpr Rays makeRays() {
    Rays r{};
    for (int b = 0; b < 64; ++b)
        for (int d = 0; d < 8; ++d) {
            int x = b % 8 + kSteps[d][0], y = b / 8 + kSteps[d][1];
            while (x >= 0 && x < 8 && y >= 0 && y < 8) {
                r.ray[b][d] |= U64{1} << (y * 8 + x);
                x += kSteps[d][0];
                y += kSteps[d][1];
            }
        }
    return r;
}

inline constexpr Rays kRays = makeRays();

constexpr std::array<U64, 64> makeLines() {
    std::array<U64, 64> l{};
    const Rays r = makeRays();
    for (int b = 0; b < 64; ++b)
        for (int d = 0; d < 8; ++d) l[b] |= r.ray[b][d];
    return l;
}

inline constexpr std::array<U64, 64> kLines = makeLines();

} // namespace detail

// The cells on the eight lines out of `bit`: a move there flips no others.
inline U64 lines(int bit) {
    return detail::kLines[bit];
}

// Discs that a move of `own` on the empty cell `bit` flips: along each ray,
// the run of `opp` discs up to the nearest other cell, when that cell is own.
// One ray after the other.
inline U64 flipsByRay(U64 own, U64 opp, int bit) {
    const auto& rays = detail::kRays.ray[bit];
    // Rays that run to higher bits: the nearest cell is the lowest bit.
    // Branch-free: whether a ray flips is as good as random.
    const auto towardHigh = [&](int d) {
        const U64 stop = ~opp & rays[d];
        const U64 first = stop & (0 - stop);
        return (first - 1) & rays[d] & (0 - static_cast<U64>((first & own) != 0));
    };
    // Rays that run to lower bits: the nearest cell is the highest bit (with
    // no such cell, bit 0 stands in and flips nothing).
    const auto towardLow = [&](int d) {
        const U64 stop = ~opp & rays[d];
        const U64 first = U64{1} << (63 - std::countl_zero(stop | 1));
        return rays[d] & ~((first << 1) - 1) & (0 - static_cast<U64>((first & own & stop) != 0));
    };
    // Down, down-right, down-left, right; left, up-right, up, up-left.
    return towardHigh(0) | towardHigh(1) | towardHigh(2) | towardHigh(4) | towardLow(3) |
           towardLow(5) | towardLow(6) | towardLow(7);
}

// The same by the quicker way on this processor.
inline U64 flipsAt(U64 own, U64 opp, int bit) {
    return kAllRaysAtOnce ? flipsAllRays(own, opp, bit) : flipsByRay(own, opp, bit);
}
inline U64 moves(U64 own, U64 opp) {
    return kAllRaysAtOnce ? movesAllRays(own, opp) : movesByLine(own, opp);
}

// The same for a move given as a one-bit mask.
inline U64 flips(U64 own, U64 opp, U64 move) {
    return flipsAt(own, opp, std::countr_zero(move));
}

namespace detail {

constexpr std::array<U64, 64> makeNeighbours() {
    std::array<U64, 64> n{};
    for (int b = 0; b < 64; ++b) {
        const U64 m = U64{1} << b;
        const U64 row = m | shift<1, 0>(m) | shift<-1, 0>(m);
        n[b] = (row | shift<0, 1>(row) | shift<0, -1>(row)) & ~m;
    }
    return n;
}

inline constexpr std::array<U64, 64> kNeighbours = makeNeighbours();

} // namespace detail

// The up to eight cells next to `bit`.
inline U64 neighbours(int bit) {
    return detail::kNeighbours[bit];
}

// Potential mobility against `discs`: over the cells of `cells` that touch
// at least one of them, one more than the number of such neighbours.
inline int frontierScore(U64 discs, U64 cells) {
    int n = 0;
    U64 touched = 0;
    forEachDirection([&]<int dx, int dy>() {
        const U64 t = shift<dx, dy>(discs) & cells;
        n += popcount(t);
        touched |= t;
    });
    return n + popcount(touched);
}

namespace detail {

// The cells whose whole line in direction (dx, dy), both ways, is occupied:
// the empty cells are spread along the lines 1, 2 and 4 steps each way.
template <int dx, int dy> constexpr U64 fullLines(U64 occupied) {
    U64 open = ~occupied;
    open |= shift<dx, dy>(open) | shift<-dx, -dy>(open);
    open |= shift<dx, dy, 2>(open) | shift<-dx, -dy, 2>(open);
    open |= shift<dx, dy, 4>(open) | shift<-dx, -dy, 4>(open);
    return ~open;
}

} // namespace detail

// Discs of `discs` that no move can flip, now or later: along each of the
// four lines through such a disc, the line is full, or a neighbour on it is
// the board's edge or another such disc. (A flip along a line needs empty
// cells on it, and would flip the neighbour too.) Not every disc that can
// never flip is found; none is found that can.
inline U64 stableDiscs(U64 discs, U64 occupied) {
    using detail::fullLines;
    const U64 rows = fullLines<1, 0>(occupied) | 0x8181818181818181ULL;
    const U64 columns = fullLines<0, 1>(occupied) | 0xff000000000000ffULL;
    constexpr U64 edge = 0xff818181818181ffULL;
    const U64 down = fullLines<1, 1>(occupied) | edge;
    const U64 up = fullLines<1, -1>(occupied) | edge;
    U64 stable = 0;
    for (;;) {
        const U64 next = discs & (rows | shift<1, 0>(stable) | shift<-1, 0>(stable)) &
                         (columns | shift<0, 1>(stable) | shift<0, -1>(stable)) &
                         (down | shift<1, 1>(stable) | shift<-1, -1>(stable)) &
                         (up | shift<1, -1>(stable) | shift<-1, 1>(stable));
        if (next == stable) return stable;
        stable = next;
    }
}

} // namespace quorb::bits::inline QUORB_ISA
