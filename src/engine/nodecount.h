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

// Counts like an integer; counting past `cap` throws NodeLimitReached. It
// counts down what is left, so the uncapped search pays nothing but one
// well-predicted branch on the flags of the count it makes anyway. Set
// `cap` before the count is set to 0 for a search.
class NodeCount {
  public:
    static constexpr std::uint64_t kNoCap = ~std::uint64_t{0};
    std::uint64_t cap = kNoCap;

    NodeCount& operator++() {
        if (--left == 0) [[unlikely]]
            stop();
        return *this;
    }
    NodeCount& operator=(std::uint64_t n) {
        left = cap + 1 - n; // modulo 2^64: without a cap, 0 is never reached
        return *this;
    }
    operator std::uint64_t() const { return cap + 1 - left; }

  private:
    std::uint64_t left = 0; // one more than the nodes the cap still allows

    // Out of line, so the counting stays small in the search's loops.
    [[noreturn, gnu::cold, gnu::noinline]] static void stop() { throw NodeLimitReached{}; }
};

} // namespace quorb
