// What one computer's turn gave, and its text form for `quorb-engine move`.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace quorb::tools {

struct TurnReport {
    int move = 0; // cell index, 0 for none
    int flips = 0;
    std::optional<std::int32_t> value;
    int hintx = 0, hinty = 0;
    int notedx = 0, notedy = 0;
    int progress = 0;
    std::string outcome; // moved, pass or over
    std::string result;  // the result text when over
    int ppass = 0;
    std::uint64_t nodes = 0;
    double ms = 0;
};

// The result block, one "key value" per line.
void writereport(std::ostream& out, const TurnReport& r);

} // namespace quorb::tools
