// Board texts and transcripts for quorb-engine (see game/notation.h).
#pragma once

#include <iosfwd>
#include <string>

namespace quorb::tools {

// `quorb-engine transcript`: the transcript on `in` as the positions of the
// game in the `move` input format, each with `level`; the position after the
// last move too, when a side can still move. Returns the exit status.
int writegamepositions(std::istream& in, std::ostream& out, std::ostream& err, int level);

// `quorb-engine convert`: any game text on `in` (a transcript, a board text,
// SGF or GGF) written to `out` as `format`: "sgf", "ggf" or "transcript".
// Returns the exit status.
int writeconverted(std::istream& in, std::ostream& out, std::ostream& err,
                   const std::string& format);

} // namespace quorb::tools
