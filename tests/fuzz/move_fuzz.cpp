// Fuzz target `move`: text as `quorb-engine move` reads it, through the
// position reader and one computer's turn per position, the search capped
// so that no input keeps the fuzzer waiting. Whatever the input: no crash,
// every refusal names its line in plain text, every accepted position
// reads back from its own text, and the turn leaves a whole position.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <streambuf>

#include "engine/position_reader.h"
#include "tools/turn_runner.h"

namespace {

using namespace quorb;

// Enough for a few plies anywhere; deeper searches stop at the cap.
constexpr std::uint64_t kNodeCap = 20000;
// Turns per input; the positions after them are still read.
constexpr int kMostTurns = 4;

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

bool plaintext(const std::string& t) {
    for (const char c : t)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

void checkrefusal(const std::string& error) {
    require(error.starts_with("line ") || error.starts_with("position from line "));
    require(plaintext(error));
}

void checkreadsback(const Position& p) {
    std::istringstream in(positiontext(p));
    PositionReader reader(in);
    ParsedPosition again;
    require(reader.next(again));
    require(again.error.empty() && again.position == p);
    require(!reader.next(again));
}

// The board and its counts after the turn, against the position before it.
void checkturn(const Position& p, const GameState& s, const tools::TurnReport& r) {
    int h = 0, q = 0;
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            const int v = s.board[cellIndex(x, y)];
            if (!isPlayingCell(x, y)) {
                require(v == kBorder);
                continue;
            }
            require(v == kEmpty || v == kComputer || v == kPlayer);
            h += v == kComputer;
            q += v == kPlayer;
        }
    }
    require(h == s.hdiscs && q == s.pdiscs);
    require(r.outcome == "moved" || r.outcome == "pass" || r.outcome == "over");
    if (r.move != 0) {
        const int x = r.move / 10, y = r.move % 10;
        require(isPlayingCell(x, y) && p.rows[y - 1][x - 1] == '0');
        require(s.board[r.move] == kComputer && r.flips >= 1);
        require(s.movenum == p.movenum + 1);
    } else {
        require(s.movenum == p.movenum);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    std::istream in(&bytes);
    PositionReader reader(in);
    int turns = 0;
    for (ParsedPosition p; reader.next(p);) {
        if (!p.error.empty()) {
            checkrefusal(p.error);
            continue;
        }
        checkreadsback(p.position);
        if (turns++ >= kMostTurns) continue;
        // As the tool does: a game of its own for every position.
        const auto turn = std::make_unique<tools::PositionTurn>(p.position, kNodeCap);
        tools::TurnReport r;
        try {
            r = turn->run();
        } catch (const NodeLimitReached&) {
            continue;
        }
        checkturn(p.position, turn->g.st, r);
        std::ostringstream out;
        tools::writereport(out, r);
    }
    return 0;
}
