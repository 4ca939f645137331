// The computer's search, in the build this processor runs best: the search
// itself is in search.h, compiled once for every x86-64 processor and once
// for those with POPCNT; both choose exactly the same.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/nodecount.h"
#include "engine/progress.h"
#include "game/state.h"

namespace quorb {

// What every build of the search offers.
class SearchBuild {
  public:
    virtual ~SearchBuild() = default;
    // Chooses the computer's move: writes movecell (0 for none), chosenflips,
    // chosencount, the hint and the noted reply, raises progress by 5 per
    // root-list entry (telling `progress` each time, when given). Returns the
    // best value of ply 1. The board is not touched.
    virtual std::int32_t searchroot(GameState& s, Progress* progress) = 0;

    // Nodes of the last search; a search that would pass nodes.cap throws
    // NodeLimitReached (the cap stays from search to search).
    NodeCount nodes;
    int deepest = 0; // deepest ply the last search reached
    int shared = 0;  // plies of the last search handed to the other thread
    int again = 0;   // moves of those plies this thread searched again, not to wait

    // Threads a search may use, 1 or 2; 0 for two where this program may
    // run on more than one processor. A capped search (nodes.cap) uses one,
    // so that it stops at the same node every time.
    int threads = 0;
};

// The builds of the search.
enum class Build {
    processor, // the quickest this processor runs
    baseline,  // every x86-64 processor's (and other architectures' only one)
};

// The search of one build, chosen once: a turn goes from here straight into
// that build's code.
class FastSearch {
  public:
    explicit FastSearch(Build build = Build::processor);
    ~FastSearch();
    FastSearch(const FastSearch&) = delete;
    FastSearch& operator=(const FastSearch&) = delete;

    std::int32_t searchroot(GameState& s, Progress* progress) {
        return search->searchroot(s, progress);
    }
    // The build's name: "baseline" or "popcnt".
    const char* buildName() const { return withPopcnt ? "popcnt" : "baseline"; }

  private:
    bool withPopcnt;
    std::unique_ptr<SearchBuild> search;

  public:
    // The build's own, as SearchBuild has them.
    NodeCount& nodes = search->nodes;
    int& deepest = search->deepest;
    int& shared = search->shared;
    int& again = search->again;
    int& threads = search->threads;
};

} // namespace quorb
