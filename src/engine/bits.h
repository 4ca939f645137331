// Bitboards: one bit per playing cell, bit (y-1)*8 + (x-1) for cell (x, y).
#pragma once

#include <bit>
#include <cstdint>

#include "game/state.h"

namespace quorb::bits {

using U64 = std::uint64_t;

constexpr int bitOf(int x, int y) {
    return (y - 1) * 8 + (x - 1);
}
constexpr int cellOf(int bit) {
    return cellIndex(bit % 8 + 1, bit / 8 + 1);
}
constexpr U64 maskOf(int x, int y) {
    return U64{1} << bitOf(x, y);
}

inline int popcount(U64 b) {
    return std::popcount(b);
}

// One step in direction (dx, dy); discs that would leave the board vanish.
template <int dx, int dy> constexpr U64 shift(U64 b) {
    constexpr U64 notFirstColumn = 0xfefefefefefefefeULL;
    constexpr U64 notLastColumn = 0x7f7f7f7f7f7f7f7fULL;
    if constexpr (dx == 1) b = (b << 1) & notFirstColumn;
    if constexpr (dx == -1) b = (b >> 1) & notLastColumn;
    if constexpr (dy == 1) b <<= 8;
    if constexpr (dy == -1) b >>= 8;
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

// Empty cells where `own` may move: a run of `opp` discs closed by an own disc.
inline U64 moves(U64 own, U64 opp) {
    const U64 empty = ~(own | opp);
    U64 result = 0;
    forEachDirection([&]<int dx, int dy>() {
        U64 t = shift<dx, dy>(own) & opp;
        for (int i = 0; i < 5; ++i) t |= shift<dx, dy>(t) & opp;
        result |= shift<dx, dy>(t) & empty;
    });
    return result;
}

// Discs that a move of `own` on the empty cell `move` flips.
inline U64 flips(U64 own, U64 opp, U64 move) {
    U64 result = 0;
    forEachDirection([&]<int dx, int dy>() {
        U64 run = 0;
        U64 x = shift<dx, dy>(move);
        while (x & opp) {
            run |= x;
            x = shift<dx, dy>(x);
        }
        if (x & own) result |= run;
    });
    return result;
}

// Sum over the cells of `cells` of the number of neighbours in `discs`.
inline int neighbourCount(U64 discs, U64 cells) {
    int n = 0;
    forEachDirection([&]<int dx, int dy>() { n += popcount(shift<dx, dy>(discs) & cells); });
    return n;
}

// Cells of `cells` with at least one neighbour in `discs`.
inline U64 touching(U64 discs, U64 cells) {
    U64 t = 0;
    forEachDirection([&]<int dx, int dy>() { t |= shift<dx, dy>(discs); });
    return t & cells;
}

} // namespace quorb::bits
