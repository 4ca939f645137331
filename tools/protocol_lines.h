// Reading the lines of a protocol session (GTP, NBoard): bounded, so that a
// line without end neither fills memory nor stops the answers.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quorb::tools {

// A line longer than this is refused, whatever follows in it.
inline constexpr std::size_t kLongestProtocolLine = 64 * 1024;

enum class LineRead { line, toolong, end, failed };

// The lines of the input one at a time, without their end (LF, with a CR
// before it dropped). A line too long is refused as soon as it is, and the
// rest of it is skipped: an endless line gets its answer at once.
class LineReader {
  public:
    explicit LineReader(std::istream& in) : in(in) {}
    // `end` at the end of the input with nothing read; `failed` when the
    // input cannot be read (a folder, a closed descriptor), with `failure`
    // saying why.
    LineRead next(std::string& line);
    std::string failure;

  private:
    std::istream& in;
    bool skipping = false; // in the rest of a line too long
};

// A session's loop: each line to `handle`, which says whether to go on; a
// line too long to `toolong`. Returns the exit status: 1 when `out` failed,
// 2 when `in` could not be read (said on `err`).
template <typename Handle, typename TooLong>
int runlines(std::istream& in, std::ostream& out, std::ostream& err, Handle handle,
             TooLong toolong) {
    LineReader reader(in);
    std::string line;
    for (;;) {
        const LineRead r = reader.next(line);
        if (r == LineRead::end) break;
        if (r == LineRead::failed) {
            err << "quorb-engine: cannot read standard input: " << reader.failure << '\n';
            return 2;
        }
        if (r == LineRead::toolong)
            toolong();
        else if (!handle(line))
            break;
        if (!out) return 1;
    }
    return out ? 0 : 1;
}

// The words of a line, split at blanks.
std::vector<std::string_view> words(std::string_view line);

// Text quoted back in an answer: printable ASCII only, not too much of it.
std::string echoed(std::string_view text);

} // namespace quorb::tools
