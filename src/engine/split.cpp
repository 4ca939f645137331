// A ply shared by two threads. Below ply 2 only the value handed up counts,
// and a ply's value is the same whichever of its moves is searched first and
// whatever window a move is asked in, so once its first move has not settled
// it, the rest can be searched side by side. Each thread has a search and a
// position table of its own; they share only the ply's best so far and
// whether it is settled. Every move, hint and noted reply is the one thread's;
// only the count of nodes differs from run to run.
//
// A thread with nothing to do, the partner between shared plies or either
// thread waiting for the other's last move of a ply, is `idle` and may be
// handed a ply: the other takes the flag, leaves the ply in `job` and rings.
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

// One ply under way in both threads: its moves from `list`, taken in turn.
struct FastSearch::Split {
    int k = 0, alpha = 0, beta = 0;
    bool gains = false; // valued by gains alone (gainMoveValue)
    const Move* list = nullptr;
    int count = 0;
    U64 h = 0, p = 0;         // the position at the ply
    Split* outer = nullptr;   // the shared ply this one lies under, if any
    FastSearch* by = nullptr; // the search that shared it

    std::atomic<int> next{0};     // the next move to take
    std::atomic<bool> cut{false}; // a move reached beta: the ply is settled
    std::atomic<int> best{0};     // read without the lock to narrow windows
    int bestbit = 64;
    std::mutex m;
    std::atomic<bool> helped{false}; // the other thread is done with it

    void offer(int value, int bit) {
        std::lock_guard lock(m);
        if (value > best.load(std::memory_order_relaxed)) {
            best.store(value, std::memory_order_relaxed);
            bestbit = bit;
            if (value >= beta) cut.store(true, std::memory_order_relaxed);
        }
    }
};

// The second thread and its search; it waits, idle, to be handed a ply.
struct FastSearch::Crew {
    FastSearch search;
    Split quit; // the job that ends the thread
    std::thread thread;

    Crew() : thread([this] { run(); }) {}
    ~Crew() {
        search.box.job.store(&quit);
        search.ring();
        thread.join();
    }

    void run() {
        for (;;) {
            search.box.idle.store(true);
            Split* j = nullptr;
            for (;;) {
                const std::uint32_t rung = search.box.bell.load();
                j = search.box.job.exchange(nullptr);
                if (j) break;
                search.await(rung);
            }
            if (j == &quit) return;
            search.help(*j);
        }
    }
};

// Here, where the crew is a whole type.
FastSearch::FastSearch() = default;
FastSearch::~FastSearch() = default;

// Waits until the bell is rung past `rung`: a while awake, as a ply is often
// handed over within microseconds, then asleep.
void FastSearch::await(std::uint32_t rung) {
    for (int i = 0; i < kSpins; ++i) {
        if (box.bell.load(std::memory_order_relaxed) != rung) return;
        pause();
    }
    box.bell.wait(rung);
}

void FastSearch::ring() {
    box.bell.fetch_add(1);
    box.bell.notify_one();
}

void FastSearch::cancelled() const {
    for (const Split* j = split; j; j = j->outer)
        if (j->cut.load(std::memory_order_relaxed)) throw Cancelled{};
}

// The other thread's search for this turn, none where the turn runs alone.
FastSearch* FastSearch::mateFor(const GameState& s) {
    const int wanted = threads > 0 ? threads : processors() > 1 ? 2 : 1;
    if (wanted < 2 || nodes.cap != NodeCount::kNoCap) return nullptr;
    if (!crew) crew = std::make_unique<Crew>();
    FastSearch& other = crew->search;
    other.nodes = 0;
    other.deepest = 0;
    other.shared = 0;
    other.prepare(s);
    other.mate = this;
    return &other;
}

// Takes the shared ply's moves one after the other until none is left or
// the ply is settled; run by both threads.
void FastSearch::shareMoves(Split& j) {
    Split* const outer = split;
    split = &j;
    try {
        for (;;) {
            const int i = j.next.fetch_add(1, std::memory_order_relaxed);
            if (i >= j.count || j.cut.load(std::memory_order_relaxed)) break;
            const Move& mv = j.list[i];
            const int best = j.best.load(std::memory_order_relaxed);
            const int value = j.gains ? splitGainValue(j.k, mv, j.alpha, j.beta, best)
                                      : splitMoveValue(j.k, mv, j.alpha, j.beta, best);
            j.offer(value, std::countr_zero(mv.bit));
        }
    } catch (const Cancelled&) {
        // Left half-way down a line: back to the ply's position.
        h = j.h;
        p = j.p;
    }
    split = outer;
}

// Works on a ply the other thread handed over, then tells it so. This
// search may be waiting on a ply of its own meanwhile: its position and
// the lists of its plies above the handed one stay as they were.
void FastSearch::help(Split& j) {
    const U64 ownH = h, ownP = p;
    h = j.h;
    p = j.p;
    shareMoves(j);
    h = ownH;
    p = ownP;
    // Once let go, the ply may be gone at any moment.
    FastSearch* const by = j.by;
    j.helped.store(true);
    by->ring();
}

// Searches `count` listed moves of ply k, in the window (alpha, beta) above
// `best`, side by side with the other thread, and raises `best` and
// `bestbit` as one thread would. False, with nothing searched, when the
// other thread is busy.
bool FastSearch::splitMoves(int k, int alpha, int beta, bool gains, const Move* list, int count,
                            int& best, int& bestbit) {
    // Read first: asking to write would take the line from the other thread.
    bool waiting = true;
    if (!mate->box.idle.load(std::memory_order_relaxed) ||
        !mate->box.idle.compare_exchange_strong(waiting, false))
        return false;
    Split j;
    j.k = k;
    j.alpha = alpha;
    j.beta = beta;
    j.gains = gains;
    j.list = list;
    j.count = count;
    j.h = h;
    j.p = p;
    j.outer = split;
    j.by = this;
    j.best.store(best, std::memory_order_relaxed);
    j.bestbit = bestbit;
    mate->box.job.store(&j);
    mate->ring();
    ++shared;
    shareMoves(j);

    // Until the other thread is done with its last move here, help it
    // with any ply it hands back. The ply lives on this stack: whatever
    // happens, it stays until the other thread has let go of it.
    box.idle.store(true);
    for (;;) {
        const std::uint32_t rung = box.bell.load();
        if (Split* handed = box.job.exchange(nullptr)) {
            help(*handed);
            box.idle.store(true);
            continue;
        }
        if (j.helped.load()) {
            waiting = true;
            if (box.idle.compare_exchange_strong(waiting, false)) break;
            continue; // a ply is on its way
        }
        await(rung);
    }
    // A ply further out may have been settled while this one ran: its
    // value must not go up as if it were whole.
    if (split) cancelled();
    std::lock_guard lock(j.m);
    best = j.best.load(std::memory_order_relaxed);
    bestbit = j.bestbit;
    return true;
}

} // namespace quorb
