// The plain search behind the turn's search interface, for side-by-side runs.
#pragma once

#include "engine/computer.h"
#include "reference/refsearch.h"

namespace quorb::tools {

class PlainSearcher : public Searcher {
  public:
    std::int32_t searchroot(GameState& s, Progress* progress) override {
        return search.searchroot(s, progress);
    }
    std::uint64_t nodecount() const override { return search.nodes; }

  private:
    RefSearch search;
};

} // namespace quorb::tools
