// Reads positions in their text form (positions.h) one at a time, so that
// each can be answered before the next is read and memory stays bounded
// whatever the size of the input.
//
// Blank lines (nothing but blanks: space, tab, CR, VT, FF) end a position;
// a line holding only a comment does not. Blanks separate words too. At most
// kLongestLine characters of a line before its comment are looked at; a
// longer line refuses its position.
//
// A stream that cannot be read (a folder as standard input, a closed
// descriptor) ends the positions; `readerror` then says why.
#pragma once

#include <cstddef>
#include <exception>
#include <istream>
#include <string>

#include "engine/positions.h"

namespace quorb {

// A position or the reason it was refused, naming the line.
struct ParsedPosition {
    Position position;
    int firstline = 0;
    std::string error; // empty when the position is good
};

class PositionReader {
  public:
    static constexpr std::size_t kLongestLine = 4096;

    explicit PositionReader(std::istream& in) : in(in) {}

    // The next position, or its refusal; false at the end of the input and
    // once it cannot be read (a position read in part is dropped).
    bool next(ParsedPosition& out);
    // Why the input could not be read; empty while it could.
    const std::string& readerror() const { return error; }

  private:
    struct Line {
        std::string text; // before the comment, blanks around it removed
        bool blank = true;
        bool toolong = false;
    };

    std::istream& in;
    int number = 0; // lines read so far
    std::string error;

    bool readline(Line& line);
};

// Why reading failed, from what a stream buffer threw: the system's reason
// when it gave one (libstdc++'s file buffer throws on a failing read()).
std::string readfailure(const std::exception& e);

} // namespace quorb
