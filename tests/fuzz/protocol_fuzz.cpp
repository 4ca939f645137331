// Fuzz target `protocol`: the input as a session of `quorb-engine gtp` and
// of `quorb-engine nboard`, the search capped so that no input keeps the
// fuzzer waiting. Whatever the input: no crash, no hang, and every line out
// is one the protocol has: GTP answers "=" or "?" each ended by an empty
// line, no more of them than lines came in; NBoard's lines are its own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <string>

#include "tools/gtp.h"
#include "tools/nboard.h"

namespace {

using namespace quorb::tools;

// Enough for a few plies anywhere; deeper searches stop at the cap.
constexpr std::uint64_t kNodeCap = 20000;

// The input as a stream, without a copy.
class Bytes : public std::streambuf {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) {
        char* begin = const_cast<char*>(reinterpret_cast<const char*>(data));
        setg(begin, begin, begin + size);
    }
};

void require(bool holds) {
    if (!holds) std::abort();
}

bool startswith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProtocolOptions options;
    options.cap = kNodeCap;
    options.threads = 1;
    std::size_t lines = 1;
    for (std::size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    {
        Bytes bytes(data, size);
        std::istream in(&bytes);
        std::ostringstream out;
        require(rungtp(in, out, out, options) == 0);
        const std::string text = out.str();
        std::size_t answers = 0, start = 0;
        for (std::size_t end; (end = text.find("\n\n", start)) != std::string::npos;
             start = end + 2) {
            require(text[start] == '=' || text[start] == '?');
            ++answers;
        }
        require(start == text.size());
        require(answers <= lines);
    }
    {
        Bytes bytes(data, size);
        std::istream in(&bytes);
        std::ostringstream out;
        require(runnboard(in, out, out, options) == 0);
        std::istringstream said(out.str());
        for (std::string line; std::getline(said, line);) {
            require(startswith(line, "status") || startswith(line, "set myname ") ||
                    startswith(line, "pong") || line == "learned" ||
                    startswith(line, "nodestats ") || startswith(line, "=== ") ||
                    startswith(line, "search "));
        }
    }
    return 0;
}
