#include "ui/settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "ui/quorb.h"
#include "ui/support/temp_config.h"
#include "ui/support/ui_window.h"

namespace quorb::test {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void spit(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsFile : public ::testing::Test {
  protected:
    TempConfigHome home;
    IniLevelStore store; // built after XDG_CONFIG_HOME points at the temporary folder
};

TEST_F(SettingsFile, LivesInTheProgramsFolderUnderXdgConfigHome) {
    EXPECT_EQ(store.path(), home.file().string());
}

TEST_F(SettingsFile, FirstRunReadsFourAndCreatesTheFileWithIt) {
    ASSERT_FALSE(fs::exists(home.folder()));
    const int level = store.readLevel();
    EXPECT_EQ(level, 4);
    ASSERT_TRUE(store.writeLevel(level));
    EXPECT_EQ(slurp(home.file()), "[Level]\nNumber=4\n");
    EXPECT_EQ(IniLevelStore().readLevel(), 4);
    EXPECT_EQ(entries(home.folder()), std::vector<std::string>{"Quorby.ini"});
}

TEST_F(SettingsFile, WrittenLevelIsReadBackByTheNextRun) {
    for (int level : {6, 0, 12, -7, 9}) {
        ASSERT_TRUE(store.writeLevel(level));
        EXPECT_EQ(IniLevelStore().readLevel(), level);
    }
}

struct ReadCase {
    const char* text;
    int level;
};

class ReadLevel : public SettingsFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadLevel, GivesTheStoredIntegerOrFour) {
    spit(home.file(), GetParam().text);
    EXPECT_EQ(store.readLevel(), GetParam().level) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadLevel,
    ::testing::Values(ReadCase{"[Level]\nNumber=6\n", 6}, ReadCase{"[Level]\nNumber=0\n", 0},
                      ReadCase{"[Level]\nNumber=12\n", 12}, ReadCase{"[Level]\nNumber=-3\n", -3},
                      ReadCase{"[Level]\nNumber=+5\n", 5}, ReadCase{"[Level]\nNumber=007\n", 7},
                      ReadCase{"[Level]\nNumber=2147483647\n", 2147483647},
                      ReadCase{"[Level]\nNumber=-2147483648\n", -2147483647 - 1},
                      ReadCase{"[Level]\nNumber=2147483648\n", 4},
                      ReadCase{"[Level]\nNumber=99999999999999999999999\n", 4},
                      ReadCase{"[Level]\nNumber=garbage\n", 4}, ReadCase{"[Level]\nNumber=4x\n", 4},
                      ReadCase{"[Level]\nNumber=6 7\n", 4}, ReadCase{"[Level]\nNumber=0x10\n", 4},
                      ReadCase{"[Level]\nNumber=\n", 4}, ReadCase{"[Level]\nNumber=-\n", 4},
                      ReadCase{"", 4}, ReadCase{"garbage without sections", 4},
                      ReadCase{"[Level]\n", 4}, ReadCase{"Number=6\n", 4},
                      ReadCase{"[Other]\nNumber=6\n", 4}, ReadCase{"[Level]\n;Number=6\n", 4},
                      ReadCase{"[Level]\n#Number=6\n", 4}, ReadCase{"[Level]\nNumbers=6\n", 4},
                      ReadCase{"[level]\nnumber=7\n", 7}, ReadCase{"[LEVEL]\nNUMBER=8\n", 8},
                      ReadCase{"  [ Level ]  \r\n\t Number \t=  5 \t\r\n", 5},
                      ReadCase{"\xEF\xBB\xBF[Level]\nNumber=9", 9},
                      ReadCase{"[Level]\nNumber=6\nNumber=7\n", 6},
                      ReadCase{"[Other]\nNumber=1\n[Level]\nNumber=5\n", 5},
                      ReadCase{"[Level]\nFoo=1\n[Colours]\nNumber=5\n", 4}));

TEST_F(SettingsFile, AWriteChangesOnlyTheValue) {
    const std::string before = "; settings of quorb\n"
                               "\n"
                               "[Window]\n"
                               "Left=34\n"
                               "\n"
                               "[level]\n"
                               "# chosen in the menu\n"
                               "  number = 12   \n"
                               "Other=x\n"
                               "\n"
                               "[Zeta]\n"
                               "Number=3";
    spit(home.file(), before);
    ASSERT_TRUE(store.writeLevel(6));
    std::string expected = before;
    expected.replace(expected.find("12"), 2, "6");
    EXPECT_EQ(slurp(home.file()), expected);
    EXPECT_EQ(store.readLevel(), 6);
}

TEST_F(SettingsFile, AWriteKeepsWindowsLineEnds) {
    spit(home.file(), "[Level]\r\nNumber=4\r\n[B]\r\nk=v\r\n");
    ASSERT_TRUE(store.writeLevel(-15));
    EXPECT_EQ(slurp(home.file()), "[Level]\r\nNumber=-15\r\n[B]\r\nk=v\r\n");
}

struct AddCase {
    const char* before;
    const char* after;
};

class AddMissing : public SettingsFile, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddMissing, AddsTheKeyOrSectionAndKeepsTheRest) {
    spit(home.file(), GetParam().before);
    ASSERT_TRUE(store.writeLevel(7));
    EXPECT_EQ(slurp(home.file()), GetParam().after);
    EXPECT_EQ(store.readLevel(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddMissing,
    ::testing::Values(AddCase{"", "[Level]\nNumber=7\n"},
                      AddCase{"[A]\nk=1\n", "[A]\nk=1\n[Level]\nNumber=7\n"},
                      AddCase{"[A]\nk=1", "[A]\nk=1\n[Level]\nNumber=7\n"},
                      AddCase{"[A]\r\nk=1\r\n", "[A]\r\nk=1\r\n[Level]\r\nNumber=7\r\n"},
                      AddCase{"[Level]\nSpeed=2\n\n; next\n[B]\n",
                              "[Level]\nSpeed=2\nNumber=7\n\n; next\n[B]\n"},
                      AddCase{"[Level]\n\n[B]\n", "[Level]\nNumber=7\n\n[B]\n"},
                      AddCase{"[Level]", "[Level]\nNumber=7\n"},
                      AddCase{"[Level]\nSpeed=2", "[Level]\nSpeed=2\nNumber=7\n"},
                      AddCase{"x=1\n[Level]\n", "x=1\n[Level]\nNumber=7\n"}));

TEST_F(SettingsFile, AWriteKeepsTheFilesPermissions) {
    spit(home.file(), "[Level]\nNumber=4\n");
    fs::permissions(home.file(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(store.writeLevel(5));
    EXPECT_EQ(fs::status(home.file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SettingsFile, AFileKeptAsALinkIsUpdatedWhereItLives) {
    const fs::path real = home.dir() / "dotfiles" / "Quorby.ini";
    spit(real, "[Level]\nNumber=4\n");
    fs::create_directories(home.folder());
    fs::create_symlink(real, home.file());
    ASSERT_TRUE(store.writeLevel(6));
    EXPECT_TRUE(fs::is_symlink(home.file()));
    EXPECT_EQ(slurp(real), "[Level]\nNumber=6\n");
    EXPECT_EQ(entries(real.parent_path()), std::vector<std::string>{"Quorby.ini"});
}

TEST_F(SettingsFile, AFolderThatCannotBeCreatedFailsTheWrite) {
    spit(home.folder(), "a plain file where the folder should be");
    EXPECT_FALSE(store.writeLevel(6));
    EXPECT_EQ(store.readLevel(), 4);
}

TEST_F(SettingsFile, AFolderInPlaceOfTheFileIsLeftAlone) {
    fs::create_directories(home.file() / "inside");
    EXPECT_FALSE(store.writeLevel(6));
    EXPECT_TRUE(fs::is_directory(home.file() / "inside"));
    EXPECT_EQ(entries(home.folder()), std::vector<std::string>{"Quorby.ini"});
}

TEST_F(SettingsFile, AnUnwritableFolderFailsAndKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root; see the disk-full test";
    const std::string before = "[Level]\nNumber=5\n";
    spit(home.file(), before);
    fs::permissions(home.folder(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(store.writeLevel(6));
    fs::permissions(home.folder(), fs::perms::owner_all);
    EXPECT_EQ(slurp(home.file()), before);
    EXPECT_EQ(entries(home.folder()), std::vector<std::string>{"Quorby.ini"});
}

// A file-size limit makes write() fail part way like a full disk does, and it
// binds root as well.
TEST_F(SettingsFile, ADiskFullWriteKeepsTheOldFileWhole) {
    std::string before = "[Level]\nNumber=5\n";
    for (int i = 0; i < 200; ++i) before += "; comment line number " + std::to_string(i) + "\n";
    spit(home.file(), before);

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = store.writeLevel(6);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(slurp(home.file()), before);
    EXPECT_EQ(entries(home.folder()), std::vector<std::string>{"Quorby.ini"});
}

TEST_F(SettingsFile, AnUnreadableFileIsNotOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    spit(home.file(), "[Keep]\nme=1\n");
    fs::permissions(home.file(), fs::perms::owner_write);
    EXPECT_FALSE(store.writeLevel(6));
    fs::permissions(home.file(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(slurp(home.file()), "[Keep]\nme=1\n");
}

// The folder rules, with the environment set by hand.
class SettingsFolder : public ::testing::Test {
  protected:
    TempConfigHome home; // restores XDG_CONFIG_HOME afterwards
    std::optional<std::string> oldHome;
    void SetUp() override {
        if (const char* h = std::getenv("HOME")) oldHome = h;
    }
    void TearDown() override {
        if (oldHome) {
            ::setenv("HOME", oldHome->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }
};

TEST_F(SettingsFolder, FallsBackToDotConfigUnderHome) {
    ::setenv("HOME", "/home/someone", 1);
    for (const char* xdg : {"", "relative/path"}) {
        ::setenv("XDG_CONFIG_HOME", xdg, 1);
        EXPECT_EQ(IniLevelStore::defaultFile(), fs::path("/home/someone/.config/quorb/Quorby.ini"))
            << '"' << xdg << '"';
    }
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(IniLevelStore::defaultFile(), fs::path("/home/someone/.config/quorb/Quorby.ini"));
}

TEST_F(SettingsFolder, WithoutUsableVariablesUsesTheAccountsHomeOrNoFile) {
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "not/absolute", 1);
    const fs::path p = IniLevelStore::defaultFile();
    if (!p.empty()) {
        EXPECT_TRUE(p.is_absolute());
        EXPECT_EQ(p.filename(), "Quorby.ini");
        EXPECT_EQ(p.parent_path().filename(), "quorb");
        EXPECT_EQ(p.parent_path().parent_path().filename(), ".config");
    }
}

// The settings file as the main window's construction uses it.
TEST_F(SettingsFile, FirstStartCreatesTheFileAndTheNextStartReadsIt) {
    {
        LoggingWindow win;
        Quorb q(win, store);
        ASSERT_TRUE(q.construct());
        EXPECT_TRUE(win.isChecked(Control::Candidatemaster1));
    }
    EXPECT_EQ(slurp(home.file()), "[Level]\nNumber=4\n");
    spit(home.file(), "[Level]\nNumber=6\n");
    LoggingWindow win;
    IniLevelStore again;
    Quorb q(win, again);
    ASSERT_TRUE(q.construct());
    EXPECT_TRUE(win.isChecked(Control::Gmaster1));
    EXPECT_EQ(q.st().level, 6);
}

TEST_F(SettingsFile, AStartThatCannotWriteNamesTheFile) {
    spit(home.folder(), "a plain file where the folder should be");
    LoggingWindow win;
    Quorb q(win, store);
    EXPECT_FALSE(q.construct());
    EXPECT_EQ(win.errors, std::vector<std::string>{"Unable to write to " + home.file().string()});
}

TEST(SettingsWithoutFile, ReadsFourAndRefusesToWrite) {
    IniLevelStore none{fs::path{}};
    EXPECT_EQ(none.readLevel(), 4);
    EXPECT_FALSE(none.writeLevel(4));
}

} // namespace
} // namespace quorb::test
