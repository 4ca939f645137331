// `quorb-engine gtp`: the Go Text Protocol as Othello programs speak it
// (gtp-rhino, Quarry's Reversi), answered by the game's own computer player.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace quorb::tools {

struct ProtocolOptions {
    int level = 4;
    bool levelgiven = false; // --level was on the command line
    std::uint64_t cap = UINT64_MAX;
    int threads = 0; // as for move: 0 for two where there are processors for them
};

// Answers the commands on `in` in order, each flushed, until `quit` or the
// end of the input. Returns the exit status: 0, or 1 when `out` could not
// be written.
int rungtp(std::istream& in, std::ostream& out, std::ostream& err, const ProtocolOptions& options);

} // namespace quorb::tools
