// A ply shared by two threads. Below ply 2 only the value handed up counts,
// and a ply's value is the same whichever of its moves is searched first and
// whatever window a move is asked in, so once its first move has not settled
// it, the rest can be searched side by side. Each thread has a search and a
// position table of its own; they share only the ply's best so far and
// which of its moves are done. Every move, hint and noted reply is the
// search thread's; only the count of nodes differs from run to run.
//
// The search thread never waits for the helper, which a busy machine may
// have taken off its processor for milliseconds. Once no move of the ply is
// left to take, it searches the move the helper is still on itself; the
// first of the two to finish gives the value and stops the other. A ply is
// shared only when the helper is idle, so it works on one ply at most: one
// left behind keeps it busy, and the search runs alone until it is back.
#include <algorithm>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include "engine/fastsearch.h"

namespace quorb {

namespace {

// Thrown out of a thread's search once a ply it works under is settled.
struct Cancelled {};

// Rounds of waiting awake before going to sleep.
constexpr int kSpins = 20000;

int processors() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

} // namespace

// One ply under way in both threads: its moves, taken in turn.
struct FastSearch::Split {
    int k = 0, alpha = 0, beta = 0;
    bool gains = false; // valued by gains alone
    Move list[64]{};    // a copy: the search thread's lists change once it moves on
    int count = 0;
    U64 h = 0, p = 0;       // the position at the ply
    Split* outer = nullptr; // the shared ply this one lies under, if any

    std::atomic<int> next{0};      // the next move to take
    std::atomic<bool> stop{false}; // settled, or every move's value is in
    std::atomic<int> best{0};      // read without the lock to narrow windows
    std::mutex m;
    int bestbit = 64;
    std::uint64_t done = 0; // moves whose value is in, by index
    int again = -1;         // the move the search thread searches again

    void start(int ply, int lo, int hi, bool byGains, const Move* moves, int n, U64 own, U64 opp,
               Split* under, int b, int bit) {
        k = ply;
        alpha = lo;
        beta = hi;
        gains = byGains;
        std::copy(moves, moves + n, list);
        count = n;
        h = own;
        p = opp;
        outer = under;
        next.store(0, std::memory_order_relaxed);
        stop.store(false, std::memory_order_relaxed);
        best.store(b, std::memory_order_relaxed);
        bestbit = bit;
        done = 0;
        again = -1;
    }

    // The value of move i is in: the ply is settled at beta, and the move
    // searched twice needs no second value.
    void offer(int i, int value, int bit) {
        std::lock_guard lock(m);
        done |= std::uint64_t{1} << i;
        if (value > best.load(std::memory_order_relaxed)) {
            best.store(value, std::memory_order_relaxed);
            bestbit = bit;
            if (value >= beta) stop.store(true, std::memory_order_relaxed);
        }
        if (i == again) stop.store(true, std::memory_order_relaxed);
    }

    // A move taken but not done, marked as searched again; -1 for none.
    int takeOver() {
        std::lock_guard lock(m);
        const std::uint64_t all = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        const std::uint64_t left = all & ~done;
        if (!left || stop.load(std::memory_order_relaxed)) return -1;
        again = std::countr_zero(left);
        return again;
    }
};

// The helper thread and its search; it waits, idle, to be handed a ply.
struct FastSearch::Crew {
    // What the search thread writes, on a cache line of its own.
    struct alignas(64) Mailbox {
        std::atomic<Split*> job{nullptr};   // a shared ply handed over
        std::atomic<bool> idle{false};      // waiting, and may be handed a ply
        std::atomic<std::uint32_t> bell{0}; // rung when a ply is handed over
    };
    Mailbox box;
    Split quit;      // the job that ends the thread
    Split plies[18]; // the shared ply at each ply of the search thread
    // Made on the helper's own thread, so that its table is not set up on
    // the first turn's time; the search thread uses it once `idle`.
    std::unique_ptr<FastSearch> search;
    // The helper's count of nodes and deepest ply in this turn, after each
    // shared ply.
    std::atomic<std::uint64_t> nodes{0};
    std::atomic<int> deepest{0};
    std::thread thread;

    Crew() : thread([this] { run(); }) {}
    ~Crew() {
        box.job.store(&quit);
        ring();
        thread.join();
    }

    void ring() {
        box.bell.fetch_add(1);
        box.bell.notify_one();
    }

    // Waits until the bell is rung past `rung`: a while awake, as a ply is
    // often handed over within microseconds, then asleep.
    void await(std::uint32_t rung) {
        for (int i = 0; i < kSpins; ++i) {
            if (box.bell.load(std::memory_order_relaxed) != rung) return;
            pause();
        }
        box.bell.wait(rung);
    }

    void run() {
        search = std::make_unique<FastSearch>();
        for (;;) {
            box.idle.store(true);
            Split* j = nullptr;
            for (;;) {
                const std::uint32_t rung = box.bell.load();
                j = box.job.exchange(nullptr);
                if (j) break;
                await(rung);
            }
            if (j == &quit) return;
            search->help(*j);
            nodes.store(search->nodes, std::memory_order_relaxed);
            deepest.store(search->deepest, std::memory_order_relaxed);
        }
    }

    // Takes the idle helper for a shared ply of the search thread's turn
    // `s`, which it learns first if it has not yet. False where it is busy
    // or not yet made.
    bool claim(const GameState& s, bool& prepared) {
        bool idle = true;
        // Read first: asking to write would take the line from the helper.
        if (!box.idle.load(std::memory_order_relaxed) ||
            !box.idle.compare_exchange_strong(idle, false))
            return false;
        if (!prepared) {
            search->prepare(s);
            search->nodes = 0;
            search->deepest = 0;
            nodes.store(0, std::memory_order_relaxed);
            deepest.store(0, std::memory_order_relaxed);
            prepared = true;
        }
        return true;
    }
};

// Here, where the crew is a whole type.
FastSearch::FastSearch() = default;
FastSearch::~FastSearch() = default;

void FastSearch::cancelled() const {
    for (const Split* j = split; j; j = j->outer)
        if (j->stop.load(std::memory_order_relaxed)) throw Cancelled{};
}

// The helper for this turn, none where the turn runs alone. It is made for
// the first turn that may share and kept; until it is ready, turns run alone.
FastSearch::Crew* FastSearch::partnerFor() {
    const int wanted = threads > 0 ? threads : processors() > 1 ? 2 : 1;
    if (wanted < 2 || nodes.cap != NodeCount::kNoCap) return nullptr;
    if (!crew) crew = std::make_unique<Crew>();
    return crew.get();
}

// Adds the helper's share of this turn to the turn's figures.
void FastSearch::partnerDone() {
    if (!partner || !partnerPrepared) return;
    nodes = nodes + partner->nodes.load(std::memory_order_relaxed);
    deepest = std::max(deepest, partner->deepest.load(std::memory_order_relaxed));
}

// The value of move i of the shared ply, searched by this thread; false
// where this thread was stopped half-way, back at the ply's position.
bool FastSearch::shareMove(Split& j, int i) {
    const Move mv = j.list[i];
    const int best = j.best.load(std::memory_order_relaxed);
    try {
        const int value = j.gains ? splitGainValue(j.k, mv, j.alpha, j.beta, best)
                                  : splitMoveValue(j.k, mv, j.alpha, j.beta, best);
        j.offer(i, value, std::countr_zero(mv.bit));
    } catch (const Cancelled&) {
        // Left half-way down a line: back to the ply's position.
        h = j.h;
        p = j.p;
        return false;
    }
    return true;
}

// Takes the shared ply's moves one after the other until none is left or
// the ply is settled; run by both threads. False where stopped half-way.
bool FastSearch::takeMoves(Split& j) {
    for (;;) {
        const int i = j.next.fetch_add(1, std::memory_order_relaxed);
        if (i >= j.count || j.stop.load(std::memory_order_relaxed)) return true;
        if (!shareMove(j, i)) return false;
    }
}

// Works on a ply handed over, on the helper's thread.
void FastSearch::help(Split& j) {
    h = j.h;
    p = j.p;
    split = &j;
    takeMoves(j);
    split = nullptr;
}

// Searches `count` listed moves of ply k, in the window (alpha, beta) above
// `best`, side by side with the helper, and raises `best` and `bestbit` as
// one thread would. False, with nothing searched, when the helper is busy.
bool FastSearch::splitMoves(int k, int alpha, int beta, bool gains, const Move* list, int count,
                            int& best, int& bestbit) {
    if (!partner->claim(*turnState, partnerPrepared)) return false;
    Split& j = partner->plies[k];
    j.start(k, alpha, beta, gains, list, count, h, p, split, best, bestbit);
    partner->box.job.store(&j);
    partner->ring();
    ++shared;
    Split* const outer = split;
    split = &j;
    // Once no move is left to take, the one the helper is still on is
    // searched here too; whichever search ends first stops the other.
    if (takeMoves(j))
        for (int i = j.takeOver(); i >= 0; i = j.takeOver()) {
            ++again;
            if (!shareMove(j, i)) break;
        }
    split = outer;
    // Whatever the helper still does under this ply is of no use now.
    j.stop.store(true, std::memory_order_relaxed);
    // A ply further out may have been settled while this one ran: its
    // value must not go up as if it were whole.
    if (split) cancelled();
    std::lock_guard lock(j.m);
    best = j.best.load(std::memory_order_relaxed);
    bestbit = j.bestbit;
    return true;
}

} // namespace quorb
