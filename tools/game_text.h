// Board texts and transcripts for quorb-engine (see game/notation.h).
#pragma once

#include <iosfwd>
#include <string>

namespace quorb::tools {

// `quorb-engine transcript`: the transcript on `in` as the positions of the
// game in the `move` input format, each with `level`; the position after the
// last move too, when a side can still move. Returns the exit status.
int writegamepositions(std::istream& in, std::ostream& out, std::ostream& err, int level);

} // namespace quorb::tools
