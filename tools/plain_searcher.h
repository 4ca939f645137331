// The plain search behind the turn's search interface, for side-by-side runs.
#pragma once

#include "engine/computer.h"
#include "reference/refsearch.h"

namespace quorb::tools {

class PlainSearcher : public Searcher {
  public:
    std::int32_t searchroot(GameState& s, Progress* progress) override {
        const std::int32_t value = search.searchroot(s, progress);
        if (search.abandoned) throw NodeLimitReached{};
        return value;
    }
    std::uint64_t nodecount() const override { return search.nodes; }
    void capnodes(std::uint64_t cap) override { search.nodelimit = cap; }

  private:
    RefSearch search;
};

} // namespace quorb::tools
