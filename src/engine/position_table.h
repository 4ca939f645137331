// The position table: bounds of ply values already searched in this turn.
//
// Contract. An entry says of one position (both sides' discs) at one ply
// that its value, searched in some window, is at least `lower` and at most
// `upper`; the best move found there comes along as a hint. Only the turn
// that wrote an entry reads it: weights, candidate list and ply rules change
// from turn to turn, so a new turn number retires every entry at once and
// nothing is ever cleared. A position lives in one of two neighbouring
// slots; of those, an entry of an earlier turn or of a smaller search gives
// way. A lookup that finds nothing costs the search nodes, never a wrong
// value, so the table may lose any entry at any time. Each search (and so
// each thread) has a table of its own; nothing here is shared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/bits.h"

namespace quorb {

// Bounds of a table entry that bound nothing.
constexpr int kFloor = -32000;
constexpr int kCeiling = 32000;

class PositionTable {
  public:
    using U64 = bits::U64;

    // The table holds 2^kBits entries.
    static constexpr int kBits = 14;

    struct Entry {
        U64 h, p;
        std::uint32_t turn;
        std::int16_t lower, upper;
        std::uint8_t ply, size, bestbit; // size: empty cells of the position
    };

    // Allocated once; no search allocates anything.
    PositionTable() : entries(new Entry[std::size_t{1} << kBits]()) {}

    // Retires every entry of earlier turns.
    void newTurn() { ++turn; }

    // The two slots where position (h, p) at ply k can be.
    Entry* places(U64 h, U64 p, int k) const { return &entries[slotOf(h, p, k) & ~std::size_t{1}]; }

    // The entry of this turn for (h, p) at ply k in its two slots, if any.
    Entry* lookup(Entry* two, U64 h, U64 p, int k) const {
        for (Entry* e = two; e != two + 2; ++e)
            if (e->turn == turn && e->ply == k && e->h == h && e->p == p) return e;
        return nullptr;
    }

    // True where the entry for (h, p) at ply k settles a search in (alpha,
    // beta), its bound then in `value`; otherwise `hintbit` takes the entry's
    // best move, if there is an entry.
    bool settles(Entry* two, U64 h, U64 p, int k, int alpha, int beta, int& value,
                 int& hintbit) const {
        const Entry* e = lookup(two, h, p, k);
        if (!e) return false;
        if (e->lower >= beta || e->lower == e->upper)
            value = e->lower;
        else if (e->upper <= alpha)
            value = e->upper;
        else {
            hintbit = e->bestbit;
            return false;
        }
        return true;
    }

    // Keeps what a search of ply k in (alpha, beta) found: exact, a lower
    // bound (at or above beta) or an upper bound (at or below alpha).
    void remember(Entry* two, U64 h, U64 p, int k, int empties, int alpha, int beta, int value,
                  int bestbit) {
        Entry* e = lookup(two, h, p, k);
        if (!e) {
            Entry& a = two[0];
            Entry& b = two[1];
            e = a.turn != turn ? &a : b.turn != turn ? &b : a.size <= b.size ? &a : &b;
        }
        e->h = h;
        e->p = p;
        e->turn = turn;
        e->ply = static_cast<std::uint8_t>(k);
        e->size = static_cast<std::uint8_t>(empties);
        e->bestbit = static_cast<std::uint8_t>(bestbit);
        e->lower = static_cast<std::int16_t>(value > alpha ? value : kFloor);
        e->upper = static_cast<std::int16_t>(value < beta ? value : kCeiling);
    }

  private:
    static std::size_t slotOf(U64 h, U64 p, int k) {
        // Every bit of both boards reaches the slot number.
        U64 x = h ^ (p * 0x9E3779B97F4A7C15ULL) ^ (static_cast<U64>(k) << 58);
        x ^= x >> 33;
        x *= 0xFF51AFD7ED558CCDULL;
        x ^= x >> 33;
        x *= 0xC4CEB9FE1A85EC53ULL;
        x ^= x >> 33;
        return static_cast<std::size_t>(x) & ((std::size_t{1} << kBits) - 1);
    }

    std::unique_ptr<Entry[]> entries;
    std::uint32_t turn = 0;
};

} // namespace quorb
