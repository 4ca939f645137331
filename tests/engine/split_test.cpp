// The search with its plies shared between two threads chooses exactly what
// it chooses alone, every run, whatever the threads' timing.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>

#ifdef __linux__
#include <dirent.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>
#endif

#include "differential.h"
#include "support/position.h"

namespace quorb::test {
namespace {

struct Case {
    const char* name;
    Diagram board;
    int movenum;
    Weights weights;
};

// Grand Master turns among the slowest of the seeded games: two in the
// middle game, where plies are valued by the evaluation, and one where
// every ply below the second is valued by disc gains.
const Case kCases[] = {
    {"middle game, move 18",
     {"00000000", "00112200", "00212200", "02221120", "00022100", "00002100", "00002220",
      "00000000"},
     18,
     Weights::opening},
    {"middle game, move 25",
     {"00000000", "00220000", "02222220", "00221110", "02111110", "02112220", "02220000",
      "00020000"},
     25,
     Weights::opening},
    {"disc gains, move 45",
     {"20200201", "11220120", "22212012", "11221112", "10011122", "21220211", "22120002",
      "00222212"},
     45,
     Weights::none},
};

class SharedSearch : public ::testing::TestWithParam<Case> {
  protected:
    // The position of the case at Grand Master, ready for its search.
    static GameState& position() {
        static GameState s;
        s = GameState{};
        loadlevel(s, 7);
        setposition(s, GetParam().board, GetParam().movenum, GetParam().weights);
        prepareSearch(s);
        return s;
    }

    static Outcome search(FastSearch& f) {
        GameState& s = position();
        const std::int32_t value = f.searchroot(s, nullptr);
        return outcomeOf(s, value);
    }

    // Searches with `f` until a ply was handed to the helper, each run
    // choosing `expected`. The helper has the lowest priority, so on a
    // machine busy with other tests it may need a while to be ready; a bound
    // keeps a helper that never gets to run from hanging the test.
    static void searchUntilShared(FastSearch& f, const Outcome& expected) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        do {
            const Outcome o = search(f);
            ASSERT_EQ(o, expected) << describe(o);
        } while (f.shared == 0 && std::chrono::steady_clock::now() < until);
        EXPECT_GT(f.shared, 0) << "no ply was handed over within a minute";
    }
};

TEST_P(SharedSearch, ChoosesAsOneThreadDoesEveryRun) {
    static FastSearch alone, twice;
    alone.threads = 1;
    twice.threads = 2;
    const Outcome expected = search(alone);
    EXPECT_EQ(alone.shared, 0);
    searchUntilShared(twice, expected);
    // Once the helper takes part, whatever its timing from run to run.
    for (int run = 0; run < 4; ++run) {
        const Outcome o = search(twice);
        EXPECT_EQ(o, expected) << "run " << run << ": " << describe(o);
    }
}

// A capped search must stop at the same node every time: it runs alone.
TEST_P(SharedSearch, CappedSearchRunsAlone) {
    static FastSearch capped;
    capped.threads = 2;
    capped.nodes.cap = 1'000'000'000;
    const Outcome first = search(capped);
    const std::uint64_t nodes = capped.nodes;
    EXPECT_EQ(capped.shared, 0);
    EXPECT_EQ(search(capped), first);
    EXPECT_EQ(static_cast<std::uint64_t>(capped.nodes), nodes);
}

#ifdef __linux__
// Where the program may run on one processor only, a second thread would
// only take turns with the first: the search runs alone.
TEST_P(SharedSearch, OneProcessorRunsAlone) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &all)) {
            CPU_SET(c, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    static FastSearch automatic;
    const Outcome pinned = search(automatic);
    const int sharedPinned = automatic.shared;
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(sharedPinned, 0);
    if (CPU_COUNT(&all) > 1) searchUntilShared(automatic, pinned);
}

// The threads of this process, by id.
std::vector<pid_t> threadsOfThisProcess() {
    std::vector<pid_t> ids;
    DIR* d = opendir("/proc/self/task");
    if (!d) return ids;
    while (const dirent* e = readdir(d))
        if (e->d_name[0] != '.') ids.push_back(static_cast<pid_t>(std::atoll(e->d_name)));
    closedir(d);
    return ids;
}

// The threads of this process that are not in `before`.
std::vector<pid_t> threadsSince(const std::vector<pid_t>& before) {
    std::vector<pid_t> added;
    for (const pid_t id : threadsOfThisProcess())
        if (std::find(before.begin(), before.end(), id) == before.end()) added.push_back(id);
    return added;
}

// A small turn makes no thread, even one that could share plies; the first
// turn large enough makes the one helper, which then yields its processor
// to every other thread on the machine, the search thread's included.
TEST_P(SharedSearch, HelperIsMadeByALargeTurnAndYieldsToEveryOtherThread) {
    FastSearch search;
    search.threads = 2;
    // Helpers of earlier searches may still be on their way out.
    const std::vector<pid_t> before = threadsOfThisProcess();
    const int ownNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));

    // Amateur at move 37: deep enough to share, a thousand nodes or so.
    static GameState small;
    small = GameState{};
    loadlevel(small, 4);
    setposition(small,
                {"11111111", "22211211", "00121111", "02212111", "00222211", "00222021", "00000002",
                 "00000000"},
                37, Weights::opening);
    prepareSearch(small);
    search.searchroot(small, nullptr);
    ASSERT_LT(static_cast<std::uint64_t>(search.nodes), 5000u);
    EXPECT_TRUE(threadsSince(before).empty()) << "a small turn made a thread";

    static FastSearch alone;
    alone.threads = 1;
    searchUntilShared(search, SharedSearch::search(alone));
    const std::vector<pid_t> added = threadsSince(before);
    ASSERT_EQ(added.size(), 1u);
    errno = 0;
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(added[0])), 19) << "the helper's nice";
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), ownNice)
        << "the search thread itself was lowered";
}
#endif

INSTANTIATE_TEST_SUITE_P(GrandMaster, SharedSearch, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string n;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                             return n;
                         });

} // namespace
} // namespace quorb::test
