// The Game menu's options: off at first start, one press turns one over and
// remembers it in a section of the settings file that leaves the rest of the
// file, and what an older version reads of it, as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "support/controller_fixture.h"
#include "support/temp_config.h"

namespace quorb::test {
namespace {

namespace fs = std::filesystem;

struct OptionText {
    const char* what;
    const char* before;
    const char* key;
    int value;
    const char* after;
};

const OptionText kTexts[] = {
    {"a new file", "", "MoveList", 1, "[Options]\nMoveList=1\n"},
    {"beside the level, CRLF kept", "[Level]\r\nNumber=6\r\n", "StatusLine", 1,
     "[Level]\r\nNumber=6\r\n[Options]\r\nStatusLine=1\r\n"},
    {"a key changed in place, comments kept",
     "; mine\n[options]\nstatusline = 1 ; x\nMoveList=0\n[Level]\nNumber=5\n", "MoveList", 1,
     "; mine\n[options]\nstatusline = 1 ; x\nMoveList=1\n[Level]\nNumber=5\n"},
    {"a key added at the end of its section", "[Options]\nCoordinates=1\n\n[Window]\nWidth=9\n",
     "AnimateMoves", 0, "[Options]\nCoordinates=1\nAnimateMoves=0\n\n[Window]\nWidth=9\n"},
};

TEST(OptionText, WritingAnOptionKeepsEveryOtherByte) {
    for (const OptionText& c : kTexts) {
        SCOPED_TRACE(c.what);
        const std::string after = ini::writeOption(c.before, c.key, c.value);
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(ini::readOption(after, c.key), c.value);
        // What an older version reads of the file is what it read before.
        EXPECT_EQ(ini::readLevel(after), ini::readLevel(c.before));
        EXPECT_EQ(ini::readWindowSize(after), ini::readWindowSize(c.before));
    }
}

TEST(OptionText, OnlyAStoredOneTurnsAnOptionOn) {
    MemorySettingsStore store;
    LoggingWindow win;
    store.options = {{"ShowLastMove", 2}, {"AnimateMoves", -1}, {"Coordinates", 1}};
    Quorb q{win, store};
    ASSERT_TRUE(q.construct());
    for (const Command& c : options())
        EXPECT_EQ(q.option(c.control), c.control == Control::Coordinates1) << c.option;
    EXPECT_TRUE(win.isChecked(Control::Coordinates1));
    EXPECT_FALSE(win.isChecked(Control::Lastmove1));
}

TEST(Options, FollowTheDesignedItemsBelowADivider) {
    const auto rows = options();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.front().control, Control::Lastmove1);
    EXPECT_EQ(static_cast<int>(rows.front().control), static_cast<int>(Control::N3) + 1);
    EXPECT_EQ(static_cast<int>(Control::N3), static_cast<int>(Control::Setupboard) + 1);
    for (const Command& c : rows) {
        EXPECT_EQ(c.place, Place::gameMenu);
        EXPECT_EQ(c.mark, Mark::toggle);
        EXPECT_STREQ(c.key, "") << "no key of the designed window is taken";
    }
}

TEST_F(Controller, AnOptionIsOffAtFirstStartAndRememberedWhenTurned) {
    start();
    for (const Command& c : options()) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(q.option(c.control), 0);
        EXPECT_FALSE(win.isChecked(c.control));
        (q.*c.handler)();
        EXPECT_EQ(q.option(c.control), 1);
        EXPECT_TRUE(win.isChecked(c.control));
        EXPECT_EQ(store.options.at(c.option), 1);
    }
    // The next run starts with them on; the level's writes stay as they were.
    LoggingWindow next;
    Quorb again{next, store};
    ASSERT_TRUE(again.construct());
    for (const Command& c : options()) EXPECT_TRUE(next.isChecked(c.control)) << c.option;
    q.optionClick<Control::Movelist1>();
    EXPECT_EQ(store.options.at("MoveList"), 0);
    EXPECT_EQ(store.written, (std::vector<int>{4, 4}));
}

// The file itself, written the way the level is: a read-only file keeps
// every byte and the option holds for this run.
TEST(OptionFile, IsWrittenLikeTheLevel) {
    TempConfigHome home;
    IniSettingsStore store;
    ASSERT_TRUE(store.writeLevel(7));
    ASSERT_TRUE(store.writeOption("StatusLine", 1));
    EXPECT_EQ(store.readOption("StatusLine"), 1);
    EXPECT_EQ(store.readLevel(), 7);
    std::ifstream in(home.file(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[Level]\nNumber=7\n[Options]\nStatusLine=1\n");

    ASSERT_EQ(::chmod(home.file().c_str(), 0444), 0);
    EXPECT_FALSE(store.writeOption("StatusLine", 0));
    EXPECT_EQ(store.readOption("StatusLine"), 1);
}

} // namespace
} // namespace quorb::test
