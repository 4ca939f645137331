// Which build of the search a FastSearch runs: the one with POPCNT where
// the processor has it, chosen when the search is made.
#include "engine/fastsearch.h"
#include "engine/search.h"

namespace quorb {

#ifdef QUORB_POPCNT_BUILD
namespace popcnt {
std::unique_ptr<SearchBuild> makeSearch();
} // namespace popcnt
#endif

namespace {

bool processorHasPopcnt() {
#ifdef QUORB_POPCNT_BUILD
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    return has;
#else
    return false;
#endif
}

std::unique_ptr<SearchBuild> makeBuild(bool withPopcnt) {
#ifdef QUORB_POPCNT_BUILD
    if (withPopcnt) return popcnt::makeSearch();
#endif
    static_cast<void>(withPopcnt);
    return baseline::makeSearch();
}

} // namespace

FastSearch::FastSearch(Build build)
    : withPopcnt(build == Build::processor && processorHasPopcnt()), search(makeBuild(withPopcnt)) {
}

FastSearch::~FastSearch() = default;

} // namespace quorb
