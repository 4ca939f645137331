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
//
// The helper yields to every other thread, so on a busy machine it takes
// next to nothing from the search thread or from the other programs: the
// turn then costs what it costs alone. It is made once, by the first turn
// large enough for making it not to show.
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <system_error>
#include <thread>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/processors.h"
#include "engine/search.h"

namespace quorb::inline QUORB_ISA {

namespace {

// Thrown out of a thread's search once a ply it works under is settled.
struct Cancelled {};

// How long the helper waits awake for the next ply before it sleeps: long
// enough to catch the next ply of a turn, short enough not to keep a
// processor from anyone once the turn is over.
constexpr auto kSpin = std::chrono::microseconds(50);

void pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// The helper yields to every other thread of the machine: the lowest
// priority of the ordinary class. On a quiet machine it has a processor of
// its own; on a busy one it takes next to nothing from the search thread or
// from the other programs, whose processor it would otherwise share while
// the search thread searches its moves again. The idle class would yield
// even more, but on a machine whose every processor is busy it gets none
// at all for a second or more, and the process cannot end before its
// threads have: a turn would be as quick, the program's exit not.
//
// Asked by the new thread itself, first thing. A new thread often starts on
// the processor of its maker (`maker`), where at this priority it would wait
// behind the search thread for milliseconds even with another processor
// idle; so it moves off that processor, and is then free to go anywhere.
void stepAside(int maker) {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
    moveOffProcessor(maker);
}

} // namespace

// One ply under way in both threads: its moves, taken in turn. Nothing here
// takes a lock, so neither thread ever waits for the other, even when one
// of them has been taken off its processor half-way through an update.
struct Search::Split {
    int k = 0, alpha = 0, beta = 0;
    bool gains = false; // valued by gains alone
    Move list[64]{};    // a copy: the search thread's lists change once it moves on
    int count = 0;
    U64 h = 0, p = 0;       // the position at the ply
    Split* outer = nullptr; // the shared ply this one lies under, if any

    std::atomic<int> next{0};      // the next move to take
    std::atomic<bool> stop{false}; // settled, or every move's value is in
    // The best value so far in the high half, its move's bit in the low half,
    // so that the two change together.
    std::atomic<std::uint64_t> top{0};
    std::atomic<std::uint64_t> done{0}; // moves whose value is in, by index
    std::atomic<int> again{-1};         // the move the search thread searches again

    static std::uint64_t pack(int value, int bit) {
        return std::uint64_t{static_cast<std::uint32_t>(value)} << 32 |
               static_cast<std::uint32_t>(bit);
    }
    static int valueOf(std::uint64_t t) { return static_cast<std::int32_t>(t >> 32); }
    static int bitOf(std::uint64_t t) { return static_cast<std::int32_t>(t & 0xffffffffu); }

    // Read without ordering, only to narrow a move's window.
    int best() const { return valueOf(top.load(std::memory_order_relaxed)); }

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
        top.store(pack(b, bit), std::memory_order_relaxed);
        done.store(0, std::memory_order_relaxed);
        again.store(-1, std::memory_order_relaxed);
    }

    // The value of move i is in: the ply is settled at beta, and the move
    // searched twice needs no second value. The best is raised before the
    // move counts as done, so whoever sees it done sees its value.
    void offer(int i, int value, int bit) {
        std::uint64_t t = top.load();
        while (value > valueOf(t) && !top.compare_exchange_weak(t, pack(value, bit))) {
        }
        if (value >= beta) stop.store(true);
        done.fetch_or(std::uint64_t{1} << i);
        if (again.load() == i) stop.store(true);
    }

    // A move taken but not done, marked as searched again; -1 for none.
    // Marked first and looked at again after, so that a move finished in
    // between is either seen done here or stops the search of it at once.
    int takeOver() {
        const std::uint64_t all = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        for (;;) {
            const std::uint64_t left = all & ~done.load();
            if (!left || stop.load()) return -1;
            const int i = std::countr_zero(left);
            again.store(i);
            if (!(done.load() & std::uint64_t{1} << i)) return i;
        }
    }

    // The ply's value and the move that gave it, once the ply is over.
    void result(int& best, int& bestbit) const {
        const std::uint64_t t = top.load();
        best = valueOf(t);
        bestbit = bitOf(t);
    }
};

// The helper thread and its search; it waits, idle, to be handed a ply.
struct Search::Crew {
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
    std::unique_ptr<Search> search;
    // The helper's count of nodes and deepest ply in this turn, after each
    // shared ply.
    std::atomic<std::uint64_t> nodes{0};
    std::atomic<int> deepest{0};
    std::thread thread; // not joinable where none could be made: turns run alone
    int maker = -1;     // the processor the search thread made it on, -1 unknown

    // A crew with its thread started; the thread keeps it alive until it
    // ends.
    static std::shared_ptr<Crew> make() {
        auto crew = std::make_shared<Crew>();
        try {
#ifdef __linux__
            crew->maker = sched_getcpu();
#endif
            crew->thread = std::thread([crew] { crew->run(); });
        } catch (const std::system_error&) {
        }
        return crew;
    }

    // Tells the helper to end, and lets it go without waiting for it: on a
    // machine whose every processor is busy it gets to its end only in the
    // scraps of time its priority leaves it.
    void leave() {
        if (!thread.joinable()) return;
        box.job.store(&quit);
        ring();
        thread.detach();
    }

    void ring() {
        box.bell.fetch_add(1);
        box.bell.notify_one();
    }

    // Waits until the bell is rung past `rung`: a while awake, as a ply is
    // often handed over within microseconds, then asleep.
    void await(std::uint32_t rung) {
        const auto until = std::chrono::steady_clock::now() + kSpin;
        do {
            for (int i = 0; i < 64; ++i) {
                if (box.bell.load(std::memory_order_relaxed) != rung) return;
                pause();
            }
        } while (std::chrono::steady_clock::now() < until);
        box.bell.wait(rung);
    }

    void run() {
        stepAside(maker);
        search = std::make_unique<Search>();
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
Search::Search() = default;
Search::~Search() {
    if (crew) crew->leave();
}

std::unique_ptr<SearchBuild> makeSearch() {
    return std::make_unique<Search>();
}

void Search::cancelled() const {
    for (const Split* j = split; j; j = j->outer)
        // Acquire: whoever settled the ply raised its best first.
        if (j->stop.load(std::memory_order_acquire)) throw Cancelled{};
}

// Whether this search's turns may share plies: two threads where asked
// for, or by default where the program may run on more than one processor,
// and never in a capped search.
bool Search::sharing() const {
    const int wanted = threads > 0 ? threads : processorCount() > 1 ? 2 : 1;
    return wanted >= 2 && nodes.cap == NodeCount::kNoCap;
}

// The helper for this turn, none where the turn runs alone or no turn has
// made it yet.
Search::Crew* Search::partnerFor() {
    return crew && crew->thread.joinable() && sharing() ? crew.get() : nullptr;
}

// Makes the helper, once, in a turn that has already searched enough nodes
// for its start to be lost in it: a small turn, or a run of small ones, never
// waits for a thread to be made. Until its own set-up is done, on its own
// thread, the turn goes on alone.
void Search::makePartner() {
    if (crew || nodes < kNodesBeforeHelper || !sharing()) return;
    crew = Crew::make();
    partner = partnerFor();
}

// Adds the helper's share of this turn to the turn's figures.
void Search::partnerDone() {
    if (!partner || !partnerPrepared) return;
    nodes = nodes + partner->nodes.load(std::memory_order_relaxed);
    deepest = std::max(deepest, partner->deepest.load(std::memory_order_relaxed));
}

// The value of move i of the shared ply, searched by this thread; false
// where this thread was stopped half-way, back at the ply's position.
bool Search::shareMove(Split& j, int i) {
    const Move mv = j.list[i];
    const int best = j.best();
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
bool Search::takeMoves(Split& j) {
    for (;;) {
        const int i = j.next.fetch_add(1, std::memory_order_relaxed);
        if (i >= j.count || j.stop.load(std::memory_order_acquire)) return true;
        if (!shareMove(j, i)) return false;
    }
}

// Works on a ply handed over, on the helper's thread.
void Search::help(Split& j) {
    h = j.h;
    p = j.p;
    split = &j;
    takeMoves(j);
    split = nullptr;
}

// Searches `count` listed moves of ply k, in the window (alpha, beta) above
// `best`, side by side with the helper, and raises `best` and `bestbit` as
// one thread would. False, with nothing searched, when the helper is busy.
bool Search::splitMoves(int k, int alpha, int beta, bool gains, const Move* list, int count,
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
    j.result(best, bestbit);
    return true;
}

} // namespace quorb::inline QUORB_ISA
