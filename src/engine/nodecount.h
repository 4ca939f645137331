// The search's node counter, with a cap for callers that cannot wait for
// any search whatever its size (the command-line tool, the fuzzer).
#pragma once

#include <cstdint>
#include <exception>

namespace quorb {

// Thrown out of a search whose next node would pass the cap. The search
// then leaves its turn half done: the game state it was given is no longer
// a position of the game and must be thrown away.
struct NodeLimitReached : std::exception {
    const char* what() const noexcept override { return "search passed its node cap"; }
};

// Counts like an integer; counting past `cap` throws NodeLimitReached. The
// uncapped search pays one well-predicted compare per node.
class NodeCount {
  public:
    static constexpr std::uint64_t kNoCap = ~std::uint64_t{0};
    std::uint64_t cap = kNoCap;

    NodeCount& operator++() {
        if (++count > cap) [[unlikely]]
            stop();
        return *this;
    }
    NodeCount& operator=(std::uint64_t n) {
        count = n;
        return *this;
    }
    operator std::uint64_t() const { return count; }

  private:
    std::uint64_t count = 0;

    // Out of line, so the counting stays small in the search's loops.
    [[noreturn, gnu::cold, gnu::noinline]] static void stop() { throw NodeLimitReached{}; }
};

} // namespace quorb
