// The slowest turns found by random play at every level, in the format
// `quorb-engine move` reads (tools/tail_positions.txt, built in).
#pragma once

namespace quorb::tools {

extern const char* const kTailPositions;

} // namespace quorb::tools
