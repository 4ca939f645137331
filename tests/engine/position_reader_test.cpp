// Positions read from their text: what is accepted, what is refused with
// which line, and that reading takes the same small memory whatever the
// size of the input.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>
#include <streambuf>

#include "engine/position_reader.h"
#include "support/failing_stream.h"
#include "support/position.h"

// Every heap block carries its size, so the bytes in use are known at any
// moment, and their peak.
namespace {
// Bytes asked for by live blocks, without their headers; atomic because any thread may allocate.
std::atomic<std::size_t> heapInUse{0};
// Highest value of heapInUse since the peak was last set; the flood test resets it to its own
// baseline.
std::atomic<std::size_t> heapPeak{0};
// The header takes a full alignment step, so the address handed out after it is still aligned for
// any ordinary type.
constexpr std::size_t kHeader = alignof(std::max_align_t);

// Out of line: seen through, the header arithmetic looks like a stray
// pointer to the compiler's warnings.
[[gnu::noinline]] void* allocate(std::size_t n) {
    auto* block = static_cast<char*>(std::malloc(n + kHeader));
    // Null is passed up: the throwing forms turn it into bad_alloc, the nothrow forms return it.
    if (!block) return nullptr;
    *reinterpret_cast<std::size_t*>(block) = n;
    // The sum comes back from the same atomic step, so two threads allocating at once each test
    // their own total against the peak.
    const std::size_t now = heapInUse += n;
    // A failed exchange reloads peak with the current value, so the loop ends once this thread
    // stores its total or another has stored one at least as high.
    for (std::size_t peak = heapPeak; now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
    }
    return block + kHeader;
}

// Steps back over the header to the address malloc gave and takes the size from there, so the
// forms of delete without a size work too.
[[gnu::noinline]] void release(void* p) {
    if (!p) return;
    char* block = static_cast<char*>(p) - kHeader;
    heapInUse -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}
} // namespace

// Replaces the global operator for the whole test program. The forms of new and delete below
// belong together: release expects a header in front of the block, and free needs the address
// before it.
void* operator new(std::size_t n) {
    if (void* p = allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return allocate(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return allocate(n);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

namespace quorb {
namespace {

std::vector<ParsedPosition> readall(const std::string& text) {
    std::istringstream in(text);
    PositionReader reader(in);
    std::vector<ParsedPosition> out;
    for (ParsedPosition p; reader.next(p);) out.push_back(p);
    return out;
}

// A board with `empties` empty cells, the discs first in reading order.
Position withempties(int empties, int movenum = 0) {
    Position p;
    p.level = 4;
    p.movenum = movenum;
    // One disc in three is the computer's. With 3 empties, cells 0 to 60 get discs and the last
    // three of row 8 stay 0.
    for (int i = 0; i < 64; ++i) p.rows[i / 8] += i < 64 - empties ? (i % 3 == 0 ? '1' : '2') : '0';
    return p;
}

Position example() {
    Position p;
    p.schedule = Thresholds{0, 1, 1, 35, 43, 45, 45, 45, 45, 45, 70};
    // kEndgameA has 6 empty cells, so up to 61 - 6 = 55 would be accepted.
    p.movenum = 54;
    p.hpass = 1;
    p.weights = WeightStage::late;
    p.notedx = 4;
    p.notedy = -1;
    for (int y = 0; y < 8; ++y) p.rows[y] = test::kEndgameA[y];
    return p;
}

TEST(PositionText, ReadsBackWhatItWrites) {
    Position a = example();
    Position b = withempties(3);
    b.level = 9;
    b.movenum = 58;
    b.ppass = 1;
    b.weights = WeightStage::none;
    const auto read = readall(positiontext(a) + "\n" + positiontext(b));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].error, "");
    EXPECT_EQ(read[0].position, a);
    EXPECT_EQ(read[1].error, "");
    EXPECT_EQ(read[1].position, b);
    // The first text takes 14 lines and the blank line is the 15th.
    EXPECT_EQ(read[1].firstline, 16);
}

TEST(PositionText, IsWhatTheGameStateHolds) {
    const Position p = example();
    GameState s;
    setposition(s, p);
    EXPECT_EQ(positionof(s), p);
    EXPECT_EQ(s.hdiscs + s.pdiscs, 58);
}

// Weights in no stage are not written as if they were in one.
TEST(PositionText, WeightsInNoStageAreSaidNotGuessed) {
    GameState s;
    setposition(s, example());
    s.weights[cellIndex(2, 2)] = -10; // late corners, an opening X-cell
    std::string why;
    EXPECT_EQ(positionof(s, &why), std::nullopt);
    EXPECT_NE(why.find("2,2=-10"), std::string::npos) << why;
    EXPECT_EQ(positionof(s, WeightStage::late).weights, WeightStage::late);
}

struct Layout {
    const char* name;
    const char* text; // two positions, laid out in some way
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name rather than the
// bytes of the struct.
void PrintTo(const Layout& c, std::ostream* os) {
    *os << c.name;
}

class PositionLayout : public testing::TestWithParam<Layout> {};

TEST_P(PositionLayout, GivesTwoPositions) {
    const auto read = readall(GetParam().text);
    ASSERT_EQ(read.size(), 2u);
    for (const ParsedPosition& p : read) {
        EXPECT_EQ(p.error, "");
        EXPECT_EQ(p.position.movenum, 1);
    }
}

// A macro, so that the compiler joins the rows to the neighbouring string literals.
#define ROWS "00000000\n00000000\n00000000\n00012000\n00021000\n00000000\n00000000\n00000000\n"

// A line holding just blanks ends a position, whether they are spaces, tabs, carriage returns,
// vertical tabs or form feeds. A line with just a comment does not: in Comments, "# two" stands
// inside the first position.
INSTANTIATE_TEST_SUITE_P(
    Texts, PositionLayout,
    testing::Values(Layout{"BlankLine",
                           "level 4\nmovenum 1\nboard\n" ROWS "\nlevel 5\nmovenum 1\nboard\n" ROWS},
                    Layout{"VerticalTab", "level 4\nmovenum 1\nboard\n" ROWS
                                          "\v\nlevel 5\nmovenum 1\nboard\n" ROWS},
                    Layout{"FormFeed", "level 4\nmovenum 1\nboard\n" ROWS
                                       "\f\nlevel 5\nmovenum 1\nboard\n" ROWS},
                    Layout{"EveryBlank", "\n \t\r\v\f\nlevel\v4\nmovenum\f1\nboard\n" ROWS
                                         " \t\r\v\f\n\n\nlevel 5\n"
                                         "movenum\t1 \nboard\n" ROWS "\n\n"},
                    Layout{"Comments",
                           "# one\nlevel 4 # four\n  # two\nmovenum 1#\nboard # rows\n" ROWS
                           "# not a blank line\n"
                           "\n#\nlevel 5\nmovenum 1\nboard\n" ROWS "\n# end\n"},
                    Layout{"CRLF",
                           "level 4\r\nmovenum 1\r\nboard\r\n00000000\r\n00000000\r\n00000000\r\n"
                           "00012000\r\n00021000\r\n00000000\r\n00000000\r\n00000000\r\n\r\n"
                           "level 5\r\nmovenum 1\r\nboard\r\n" ROWS}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
    const char* name;
    std::string text;
    const char* error; // the whole message
};

void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.name;
}

class PositionRefused : public testing::TestWithParam<Refusal> {};

TEST_P(PositionRefused, NamesTheLine) {
    const Refusal& c = GetParam();
    const auto read = readall(c.text);
    // A refused position gives a single result; in GivenTwice the rows after the repeated key do
    // not yield another.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].error, c.error);
}

// The highest move number is 61 less the empty cells, but at least 0: 61 - 47 = 14, while 62 empty
// cells give 0. LineTooLong is one character past 4096, and the key in LongKeyCut is cut after 24.
INSTANTIATE_TEST_SUITE_P(
    Texts, PositionRefused,
    testing::Values(
        Refusal{"MovenumPastTheBoard", positiontext(withempties(47, 59)),
                "line 2: movenum 59 is past any game with 47 empty cells (at most 14)"},
        Refusal{"MovenumOnePast", positiontext(withempties(10, 52)),
                "line 2: movenum 52 is past any game with 10 empty cells (at most 51)"},
        Refusal{"LastCellPast", positiontext(withempties(1, 61)),
                "line 2: movenum 61 is past any game with 1 empty cells (at most 60)"},
        Refusal{"NearlyEmptyBoard", positiontext(withempties(62, 1)),
                "line 2: movenum 1 is past any game with 62 empty cells (at most 0)"},
        Refusal{"Negative", "movenum -1\n", "line 1: movenum must be 0 to 61"},
        Refusal{"UnknownKeyShown", "level 4\nle\x01vel\v4\n", "line 2: unknown key 'le\\x01vel'"},
        Refusal{"LongKeyCut", "abcdefghijklmnopqrstuvwxyz 4\n",
                "line 1: unknown key 'abcdefghijklmnopqrstuvwx...'"},
        Refusal{"GivenTwice", "level 4\nlevel 4\n" ROWS, "line 2: 'level' given twice"},
        Refusal{"LineTooLong", "level 4\n" + std::string(4097, '0') + "\n",
                "line 2: more than 4096 characters before the comment"},
        Refusal{"RowsCut", "level 4\nboard\n00000000\n\n", "line 3: board needs 8 rows, found 1"},
        Refusal{"NoBoard", "\n\n# a position\nlevel 4\n", "position from line 4: no board"}),
    [](const auto& info) { return std::string(info.param.name); });

class MovenumRange : public testing::TestWithParam<int> {};

// The hand-over's range: every empty cell still to be filled needs a move
// number of its own, so 61 less the empty cells is the highest accepted.
TEST_P(MovenumRange, HighestIsAccepted) {
    const int empties = GetParam();
    // For 62 and 64 empty cells the difference is negative, so 0 is the highest.
    const Position p = withempties(empties, std::max(0, 61 - empties));
    const auto read = readall(positiontext(p));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].error, "");
    EXPECT_EQ(read[0].position, p);
}

INSTANTIATE_TEST_SUITE_P(Empties, MovenumRange, testing::Values(0, 1, 13, 47, 60, 61, 62, 64));

// Input made up on the fly, `unit` over and over, so the test holds none of it.
class Repeated : public std::streambuf {
  public:
    // As many whole units as fit in `total` bytes.
    Repeated(const std::string& unit, std::size_t total) : left(total - total % unit.size()) {
        while (chunk.size() < 65536) chunk += unit;
    }

  protected:
    // Called when the stream has used up the current chunk. Both chunk and left are whole numbers
    // of units, so each refill starts at the beginning of one.
    int_type underflow() override {
        if (left == 0) return traits_type::eof();
        const std::size_t n = std::min(left, chunk.size());
        left -= n;
        setg(chunk.data(), chunk.data(), chunk.data() + n);
        return traits_type::to_int_type(chunk[0]);
    }

  private:
    std::string chunk;
    std::size_t left;
};

struct Flood {
    const char* name;
    std::string unit;
    std::size_t positions; // how many the reader gives; 0: one per unit
};

void PrintTo(const Flood& c, std::ostream* os) {
    *os << c.name;
}

class PositionFlood : public testing::TestWithParam<Flood> {};

// 16 MB of input of one kind. Reading the whole input first once needed
// tens of bytes per line.
TEST_P(PositionFlood, ReadsInSmallMemory) {
    constexpr std::size_t kInput = std::size_t{16} << 20;
    const Flood& c = GetParam();
    Repeated text(c.unit, kInput);
    std::istream in(&text);
    PositionReader reader(in);
    // Taken after the source and the reader exist, so what they already hold is left out and just
    // the growth while reading counts.
    const std::size_t before = heapInUse;
    // The peak so far includes earlier tests and has to start again here.
    heapPeak = before;
    std::size_t count = 0;
    for (ParsedPosition p; reader.next(p);) ++count;
    // ManyPositions has units of 87 bytes, so 16777216 / 87 gives 192841 positions.
    EXPECT_EQ(count, c.positions != 0 ? c.positions : kInput / c.unit.size());
    // The limit is 1/256 of the input. Keeping a single byte for each "level 4" line would already
    // take 2 MiB.
    EXPECT_LT(heapPeak - before, std::size_t{64} << 10);
}

// The first three inputs have no blank line, so each is one position to the reader and gives one
// result, however long it is.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PositionFlood,
    testing::Values(Flood{"OneLongLine", "0", 1}, Flood{"OneKeyOverAndOver", "level 4\n", 1},
                    Flood{"CommentsWithinAPosition", "level 4\n# comment\n", 1},
                    Flood{"ManyPositions", "level 4\nboard\n" ROWS "\n", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A read that fails ends the positions and says why; the positions read
// whole before it are given, one read in part is not. It once threw out of
// the reader and ended quorb-engine with a core dump.
TEST(PositionReadError, EndsThePositionsAndSaysWhy) {
    const struct {
        const char* name;
        std::string text;
        std::size_t positions;
    } cases[] = {
        {"AtOnce", "", 0},
        {"AfterAPosition", "level 4\nboard\n" ROWS "\n", 1},
        {"WithinAPosition", "level 4\nboard\n" ROWS "\nlevel 5\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FailingBuffer buffer(c.text);
        std::istream in(&buffer);
        PositionReader reader(in);
        std::size_t count = 0;
        for (ParsedPosition p; reader.next(p);) {
            EXPECT_EQ(p.error, "");
            ++count;
        }
        EXPECT_EQ(count, c.positions);
        EXPECT_EQ(reader.readerror(), "Is a directory");
        ParsedPosition after;
        EXPECT_FALSE(reader.next(after));
    }
}

} // namespace
} // namespace quorb
