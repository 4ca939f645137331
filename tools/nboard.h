// `quorb-engine nboard`: the protocol of the NBoard GUI, answered by the
// game's own computer player.
#pragma once

#include <iosfwd>

#include "tools/gtp.h"

namespace quorb::tools {

// Answers the commands on `in` in order, each flushed, until `quit` or the
// end of the input. Returns the exit status: 0, or 1 when `out` could not
// be written.
int runnboard(std::istream& in, std::ostream& out, std::ostream& err,
              const ProtocolOptions& options);

// The level `set depth` chooses when no --level was given: the deeper, the
// stronger, from Fun1 at depth 1 to Grand Master from depth 6 on.
int levelfordepth(int depth);

} // namespace quorb::tools
