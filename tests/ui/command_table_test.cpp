// The table the window is built from: rows that would make a dead key, a
// control made twice, or a check mark that another item's handler sets.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/schedule.h"
#include "support/controller_fixture.h"
#include "ui/commands.h"

namespace quorb::test {
namespace {

// Qt runs neither of two actions that share a key.
TEST(CommandTable, NoTwoCommandsShareAKey) {
    std::map<std::string, std::string> owner;
    for (const Command& c : commands()) {
        if (std::string(c.key).empty()) continue;
        const auto [at, added] = owner.emplace(c.key, c.caption);
        EXPECT_TRUE(added) << c.key << " is taken by \"" << at->second << "\" and \"" << c.caption
                           << "\"";
    }
}

// Every control of the window, labels and the progress bar included, is
// one row; a shortcut row has no control.
TEST(CommandTable, EachControlIsMadeOnceAndShortcutsHaveNone) {
    std::map<Control, int> rows;
    for (const Command& c : commands()) {
        if (c.place == Place::shortcut) {
            EXPECT_EQ(c.control, Control::Count) << c.caption;
            EXPECT_STRNE(c.key, "") << c.caption;
        } else {
            ++rows[c.control];
        }
    }
    for (int i = 0; i < static_cast<int>(Control::Count); ++i) {
        const auto c = static_cast<Control>(i);
        SCOPED_TRACE(controlName(c));
        EXPECT_EQ(rows[c], 1);
    }
}

// The Level menu is the levels' rows: each level's item carries its number
// and caption, and no other item is in the level group.
TEST(CommandTable, TheLevelItemsAreTheLevelsRows) {
    int items = 0;
    for (const Command& c : commands()) {
        if (c.mark != Mark::level) continue;
        ++items;
        SCOPED_TRACE(controlName(c.control));
        const Level* level = levelOf(c.level);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->item, c.control);
        EXPECT_STREQ(level->name, c.caption);
        EXPECT_EQ(c.place, Place::levelMenu);
    }
    EXPECT_EQ(items, static_cast<int>(levels().size()));
}

// A checkable item's handler sets that item's own mark, so a row wired to
// another item's handler shows up here.
TEST_F(Controller, EachMarkedItemsHandlerSetsItsOwnMark) {
    start();
    for (const Command& c : commands()) {
        if (c.mark == Mark::none) continue;
        SCOPED_TRACE(controlName(c.control));
        ASSERT_NE(c.handler, nullptr);
        win.log.clear();
        (q.*c.handler)();
        const auto marks = win.calls("checked ");
        const std::string own = std::string("checked ") + controlName(c.control);
        ASSERT_FALSE(marks.empty());
        for (const std::string& m : marks) EXPECT_EQ(m.rfind(own, 0), 0u) << m;
        // Leave setup mode and the markers as they were for the next row.
        if (c.mark == Mark::toggle) (q.*c.handler)();
    }
}

} // namespace
} // namespace quorb::test
