/*
 * Checks IniSettingsStore against real files on disk: reading the level and the window size,
 * writing one value while the rest of the text stays, and refusing files that cannot be rewritten
 * whole. Most tests put a file under a temporary XDG_CONFIG_HOME, call the store, and compare the
 * bytes, the folder listing or a snapshot afterwards, so a stray temporary or lock file shows up
 * as a failure. Cases that may block, die from a signal or lower a process limit for good run in a
 * forked child, which reports through its exit code. The last tests set two writers on one file,
 * held at a chosen point by a subclass hook, to show what the lock beside the file does.
 */
#include "ui/settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <sstream>
#include <thread>

#include "support/temp_config.h"
#include "support/ui_window.h"
#include "ui/quorb.h"

namespace quorb::test {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so that CR and LF come back exactly as stored. A file that cannot be
// opened gives an empty string, which still fails a comparison with non-empty text.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Creates the missing folders first and replaces existing content. The stream is a temporary
// object, so it is flushed and closed when the statement ends and the store sees the whole text at
// once. Text given as a C string ends at its first NUL.
void spit(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A directory iterator gives names in no set order, so they are sorted to allow comparison with a
// fixed list. Names with a leading dot are included, which is how leftover temporaries and the
// lock file are noticed.
std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsFile : public ::testing::Test {
  protected:
    TempConfigHome home;
    IniSettingsStore store; // built after XDG_CONFIG_HOME points at the temporary folder
};

TEST_F(SettingsFile, LivesInTheProgramsFolderUnderXdgConfigHome) {
    EXPECT_EQ(store.path(), home.file().string());
}

TEST_F(SettingsFile, FirstRunReadsFourAndCreatesTheFileWithIt) {
    // The folder itself must be missing here, otherwise the test would not show that a write
    // creates it.
    ASSERT_FALSE(fs::exists(home.folder()));
    const int level = store.readLevel();
    EXPECT_EQ(level, 4);
    ASSERT_TRUE(store.writeLevel(level));
    EXPECT_EQ(slurp(home.file()), "[Level]\nNumber=4\n");
    // A new store object reads the value from the disk, so nothing remembered inside `store` can
    // make this pass.
    EXPECT_EQ(IniSettingsStore().readLevel(), 4);
    EXPECT_EQ(entries(home.folder()), std::vector<std::string>{"Quorby.ini"});
}

TEST_F(SettingsFile, WrittenLevelIsReadBackByTheNextRun) {
    // The level is stored as a plain integer with no range check. The order also changes the
    // length of the text, for example from 0 to 12 and from -7 to 9, so a digit left over from the
    // longer value would show.
    for (int level : {6, 0, 12, -7, 9}) {
        ASSERT_TRUE(store.writeLevel(level));
        EXPECT_EQ(IniSettingsStore().readLevel(), level);
    }
}

// One file content and the level that reading it has to give.
struct ReadCase {
    const char* text;
    int level;
};

class ReadLevel : public SettingsFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadLevel, GivesTheStoredIntegerOrFour) {
    spit(home.file(), GetParam().text);
    EXPECT_EQ(store.readLevel(), GetParam().level) << GetParam().text;
}

// The value must be a whole decimal int: 2147483647 is read, while 2147483648 gives 4 and is not
// clamped, and "4x" and "6 7" are refused as a whole. Section and key ignore case, blanks around
// them are dropped, and the first of two equal keys wins. A key counts only inside [Level], so the
// 5 under [Colours] is not found. The smallest int is written as -2147483647 - 1 to keep the
// expression an int.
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

// Old Mac line ends, and values in double quotes as desktop INI files have them.
INSTANTIATE_TEST_SUITE_P(
    LineEndsAndQuotes, ReadLevel,
    ::testing::Values(
        ReadCase{"[Level]\rNumber=6\r", 6}, ReadCase{"[Level]\rNumber=6", 6},
        ReadCase{"[A]\rNumber=1\r[Level]\r\rNumber=5\r", 5},
        ReadCase{"[Level]\rFoo=1\r[B]\rNumber=5\r", 4}, ReadCase{"[Level]\r\nNumber=8\r\r\n", 8},
        ReadCase{"[Level]\nNumber=\"6\"\n", 6}, ReadCase{"[Level]\nNumber = \"-3\" \t\n", -3},
        ReadCase{"[Level]\r\nNumber=\"9\"", 9}, ReadCase{"[Level]\nNumber=\"\"\n", 4},
        ReadCase{"[Level]\nNumber=\"\n", 4}, ReadCase{"[Level]\nNumber=\"6\n", 4},
        ReadCase{"[Level]\nNumber=6\"\n", 4}, ReadCase{"[Level]\nNumber=\" 6\"\n", 4},
        ReadCase{"[Level]\nNumber=\"\"6\"\"\n", 4}, ReadCase{"[Level]\nNumber='6'\n", 4}));

TEST_F(SettingsFile, AWriteChangesOnlyTheValue) {
    // Holds what a careless rewrite would lose: comments, blank lines, a lower-case section and
    // key, blanks around the value, a second Number in another section, and a last line without a
    // line end.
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
    // The first "12" in the text is the level's value. Replacing just these two characters keeps
    // the three blanks behind it, so the store has to keep them too.
    expected.replace(expected.find("12"), 2, "6");
    EXPECT_EQ(slurp(home.file()), expected);
    EXPECT_EQ(store.readLevel(), 6);
}

TEST_F(SettingsFile, AWriteKeepsWindowsLineEnds) {
    // The new value is two characters longer than the old one, so the text behind it has to move
    // without its CR LF pairs being changed.
    spit(home.file(), "[Level]\r\nNumber=4\r\n[B]\r\nk=v\r\n");
    ASSERT_TRUE(store.writeLevel(-15));
    EXPECT_EQ(slurp(home.file()), "[Level]\r\nNumber=-15\r\n[B]\r\nk=v\r\n");
}

// File content before and after writing level 7.
struct AddCase {
    const char* before;
    const char* after;
};

class AddMissing : public SettingsFile, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddMissing, AddsTheKeyOrSectionAndKeepsTheRest) {
    spit(home.file(), GetParam().before);
    ASSERT_TRUE(store.writeLevel(7));
    EXPECT_EQ(slurp(home.file()), GetParam().after);
    // Reading back confirms that the added key landed where the reader looks for it, not just that
    // the text matches.
    EXPECT_EQ(store.readLevel(), 7);
}

// A new key goes behind the last non-blank line of its section: with "Speed=2", a blank line and
// "; next", it lands directly after Speed=2. A missing section is appended at the end. If the last
// line has no line end, it gets one first, or "k=1" and "[Level]" would run together. An empty
// file gets LF.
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

// The file's own line ends, also lone CRs, and quotes kept around a new value.
INSTANTIATE_TEST_SUITE_P(
    LineEndsAndQuotes, AddMissing,
    ::testing::Values(AddCase{"[Level]\rNumber=4\r[B]\rk=v\r", "[Level]\rNumber=7\r[B]\rk=v\r"},
                      AddCase{"[A]\rk=1\r", "[A]\rk=1\r[Level]\rNumber=7\r"},
                      AddCase{"[A]\rk=1", "[A]\rk=1\r[Level]\rNumber=7\r"},
                      AddCase{"[Level]\rSpeed=2", "[Level]\rSpeed=2\rNumber=7\r"},
                      AddCase{"[Level]\rSpeed=2\r\r; next\r[B]\r",
                              "[Level]\rSpeed=2\rNumber=7\r\r; next\r[B]\r"},
                      AddCase{"[Level]\nNumber=\"4\"\n", "[Level]\nNumber=\"7\"\n"},
                      AddCase{"[Level]\r\nNumber = \"\" \r\n", "[Level]\r\nNumber = \"7\" \r\n"},
                      AddCase{"[Level]\nNumber=\"6\n", "[Level]\nNumber=7\n"}));

TEST_F(SettingsFile, AWriteKeepsTheFilesPermissions) {
    spit(home.file(), "[Level]\nNumber=4\n");
    // Set explicitly because the mode of a newly created file depends on the umask. The result is
    // 0640, and a write that puts a new file in place of the old one has to carry it over.
    fs::permissions(home.file(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(store.writeLevel(5));
    EXPECT_EQ(fs::status(home.file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SettingsFile, AFileKeptAsALinkIsUpdatedWhereItLives) {
    // The real file lives in a different folder from the link, so a rename over the link's own
    // path would turn the link into a plain file and leave this one at level 4.
    const fs::path real = home.dir() / "dotfiles" / "Quorby.ini";
    spit(real, "[Level]\nNumber=4\n");
    fs::create_directories(home.folder());
    fs::create_symlink(real, home.file());
    ASSERT_TRUE(store.writeLevel(6));
    EXPECT_TRUE(fs::is_symlink(home.file()));
    EXPECT_EQ(slurp(real), "[Level]\nNumber=6\n");
    // Listing the target's folder shows that no temporary or lock file stays behind there either.
    EXPECT_EQ(entries(real.parent_path()), std::vector<std::string>{"Quorby.ini"});
}

TEST_F(SettingsFile, AFolderThatCannotBeCreatedFailsTheWrite) {
    // A plain file at the folder's path makes creating the folder fail for every user, root
    // included, so this test needs no skip.
    spit(home.folder(), "a plain file where the folder should be");
    EXPECT_FALSE(store.writeLevel(6));
    EXPECT_EQ(store.readLevel(), 4);
}

TEST_F(SettingsFile, AFolderInPlaceOfTheFileIsLeftAlone) {
    // Makes Quorby.ini itself a folder with something in it. The write has to fail without
    // removing or renaming it.
    fs::create_directories(home.file() / "inside");
    EXPECT_FALSE(store.writeLevel(6));
    EXPECT_TRUE(fs::is_directory(home.file() / "inside"));
    EXPECT_EQ(entries(home.folder()), std::vector<std::string>{"Quorby.ini"});
}

TEST_F(SettingsFile, AnUnwritableFolderFailsAndKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root; see the disk-full test";
    const std::string before = "[Level]\nNumber=5\n";
    spit(home.file(), before);
    // Without write permission on the folder no new file can be created in it, while the existing
    // one can still be opened and read.
    fs::permissions(home.folder(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(store.writeLevel(6));
    // Given back before the checks, since entries of a folder can only be removed while it is
    // writable.
    fs::permissions(home.folder(), fs::perms::owner_all);
    EXPECT_EQ(slurp(home.file()), before);
    EXPECT_EQ(entries(home.folder()), std::vector<std::string>{"Quorby.ini"});
}

// A file-size limit makes write() fail part way like a full disk does, and it
// binds root as well.
TEST_F(SettingsFile, ADiskFullWriteKeepsTheOldFileWhole) {
    // The text grows to 5107 bytes, far above the 64 byte limit set below, so writing the new
    // content is bound to stop part way.
    std::string before = "[Level]\nNumber=5\n";
    for (int i = 0; i < 200; ++i) before += "; comment line number " + std::to_string(i) + "\n";
    spit(home.file(), before);

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, a write beyond the limit fails
    // with EFBIG and the store can report it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so that the old value can be set again
    // without privileges.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = store.writeLevel(6);
    // The limit covers the whole test process, so it is lifted before the checks: their output and
    // the files of later tests would otherwise be cut at 64 bytes.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(slurp(home.file()), before);
    EXPECT_EQ(entries(home.folder()), std::vector<std::string>{"Quorby.ini"});
}

TEST_F(SettingsFile, AnUnreadableFileIsNotOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    spit(home.file(), "[Keep]\nme=1\n");
    // With write permission alone the store could replace the content but cannot learn what is in
    // it. Treating the failed read as an empty file would lose the [Keep] section.
    fs::permissions(home.file(), fs::perms::owner_write);
    EXPECT_FALSE(store.writeLevel(6));
    // Reading has to be allowed again first, or slurp would return an empty string.
    fs::permissions(home.file(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(slurp(home.file()), "[Keep]\nme=1\n");
}

// Runs `body` in a child process, so that a hang or a deadly signal there
// cannot take the test program with it. Gives the child's exit code, or 128
// plus the signal that ended it (SIGALRM when it blocked for 20 s), or 254
// when it threw.
int inChild(const std::function<int()>& body) {
    // The child inherits a copy of any buffered output and would print it a second time if it
    // flushed the stream.
    std::cout.flush();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(20);
        int code = 255;
        try {
            code = body();
        } catch (...) {
            // Never back into the test framework from the child.
            code = 254;
        }
        ::_exit(code);
    }
    int status = 0;
    // -1 tells a failed fork or wait apart from any result of the child. Without WUNTRACED,
    // waitpid returns only for a child that has ended, so it either exited or was killed: SIGALRM,
    // signal 14, gives 128 + 14 = 142.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Everything under a folder, links not followed: kind and mode, link
// targets, size and hash of plain files (a short report when they differ).
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        struct stat info {};
        ::lstat(e.path().c_str(), &info);
        // st_mode holds the kind of file as well as the permission bits, so a pipe that was
        // replaced by a plain file with equal permissions still differs.
        std::string what = std::to_string(info.st_mode) + " ";
        if (S_ISLNK(info.st_mode)) what += fs::read_symlink(e.path()).string();
        // Only plain files are opened. Opening a named pipe for reading would block until a writer
        // came.
        if (S_ISREG(info.st_mode)) {
            const std::string content = slurp(e.path());
            what += std::to_string(content.size()) + " bytes, hash " +
                    std::to_string(std::hash<std::string>{}(content));
        }
        all[e.path().string()] = what;
    }
    return all;
}

// Sets access and modification time alike. For a link its own times are changed and not those of
// its target, so a link can be made old while the file behind it stays young.
void setAge(const fs::path& p, std::time_t secondsAgo) {
    const timespec t{std::time(nullptr) - secondsAgo, 0};
    const timespec times[2] = {t, t};
    ::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// A file of exactly this size is still rewritten, and one byte more is refused.
constexpr std::size_t kCap = kMaxSettingsFileSize;

// "[Level]\nNumber=6\n" padded with blank lines to `size` bytes.
std::string levelSixOfSize(std::size_t size) {
    std::string text = "[Level]\nNumber=6\n";
    // resize would also shorten the text, so `size` has to be at least the 17 bytes of the two
    // lines.
    text.resize(size, '\n');
    return text;
}

struct UnwritableCase {
    const char* what;
    // Puts the file to be refused in place. It runs after the settings folder has been created.
    std::function<void(const TempConfigHome&)> make;
    int level; // what reading it gives
};

class Unwritable : public SettingsFile, public ::testing::WithParamInterface<UnwritableCase> {};

// Read without blocking, every write refused with the window's message, and
// nothing touched; in a child, so a hang fails the test instead of stalling it.
TEST_P(Unwritable, ReadsWithoutBlockingAndFailsTheWriteTouchingNothing) {
    fs::create_directories(home.folder());
    GetParam().make(home);
    // Covers the whole temporary home and not just the settings folder, so changes to link targets
    // elsewhere are seen too.
    const auto before = snapshot(home.dir());
    const int level = GetParam().level;
    const int status = inChild([&] {
        // Each check sets its own bit, so one exit code can report several failures: 6 means that
        // the write succeeded and the window started as well.
        int failed = 0;
        if (store.readLevel() != level) failed |= 1;
        // Writes the level that was just read. Even a write that would change nothing in the file
        // must be refused, as with the read-only file that already holds 6.
        if (store.writeLevel(level)) failed |= 2;
        LoggingWindow win;
        Quorb q(win, store);
        if (q.construct()) failed |= 4;
        if (win.errors != std::vector<std::string>{"Unable to write to " + home.file().string()})
            failed |= 8;
        return failed;
    });
    EXPECT_EQ(status, 0) << "1 level read, 2 write succeeded, 4 started, 8 message; 142 blocked";
    EXPECT_EQ(snapshot(home.dir()), before);
}

// The named pipe must not be waited on. The file of bare line ends fits the limit as it is, but
// the 17 bytes of a new section and key would take it over, so the size of the result counts as
// well as that of the file.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Unwritable,
    ::testing::Values(
        UnwritableCase{"a named pipe",
                       [](const TempConfigHome& h) { ::mkfifo(h.file().c_str(), 0644); }, 4},
        UnwritableCase{"a link to a named pipe",
                       [](const TempConfigHome& h) {
                           ::mkfifo((h.dir() / "pipe").c_str(), 0644);
                           fs::create_symlink(h.dir() / "pipe", h.file());
                       },
                       4},
        UnwritableCase{"a read-only file",
                       [](const TempConfigHome& h) {
                           // Replacing a file by rename needs write permission on the folder, not
                           // on the file. The refusal therefore has to come from the store looking
                           // at the file itself.
                           spit(h.file(), "[Level]\nNumber=6\n");
                           fs::permissions(h.file(), fs::perms::owner_read | fs::perms::group_read |
                                                         fs::perms::others_read);
                       },
                       6},
        UnwritableCase{"a file one byte over the size limit",
                       [](const TempConfigHome& h) { spit(h.file(), levelSixOfSize(kCap + 1)); },
                       6},
        UnwritableCase{"a big file whose key straddles the limit, so only a cut value is read",
                       [](const TempConfigHome& h) {
                           std::string text = "[Level]\n";
                           // Leaves 8 bytes up to the limit. The key line that follows has 13, so
                           // a reader that stops at the limit sees "Number=1". Level 1 would be
                           // wrong, and the expected 4 shows that the cut line is not used.
                           text.resize(kCap - 8, '\n');
                           spit(h.file(), text + "Number=12345\n");
                       },
                       4},
        UnwritableCase{"a file at the limit that the new key would push over it",
                       [](const TempConfigHome& h) { spit(h.file(), std::string(kCap, '\n')); }, 4},
        UnwritableCase{"a link into a folder that is gone",
                       [](const TempConfigHome& h) {
                           // The folder that the link leads into is missing, so the file cannot be
                           // created there. Where that folder exists, the LinkWithoutFile cases
                           // expect the write to succeed.
                           fs::create_symlink(h.dir() / "gone" / "Quorby.ini", h.file());
                       },
                       4},
        UnwritableCase{"a loop of links",
                       [](const TempConfigHome& h) {
                           // The two links point at each other, so following either one ends in an
                           // error from the system instead of a file.
                           fs::create_symlink(h.folder() / "other", h.file());
                           fs::create_symlink(h.file(), h.folder() / "other");
                       },
                       4}));

TEST_F(SettingsFile, AFileAtTheSizeLimitIsReadAndRewrittenWhole) {
    const std::string before = levelSixOfSize(kCap);
    spit(home.file(), before);
    EXPECT_EQ(store.readLevel(), 6);
    ASSERT_TRUE(store.writeLevel(7));
    std::string expected = before;
    // "[Level]" and its line end take positions 0 to 7 and "Number=" 8 to 14, so the digit is at
    // 15. One digit replaces another, and the file stays exactly at the limit.
    expected[15] = '7';
    EXPECT_EQ(slurp(home.file()), expected);
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro tested above when it builds with AddressSanitizer.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Kilobytes of data memory the process has mapped.
long dataKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmData:") {
            // The words read are split at blanks, so the number follows directly after its label
            // and the unit behind it is left unread.
            long kb = 0;
            status >> kb;
            return kb;
        }
    // Reached when the status file cannot be opened or has no such entry. The caller turns it into
    // exit code 3.
    return -1;
}

// A file of a million short lines costs memory by its bytes, not by its
// lines: reading and rewriting it fits into 16 MiB more than the program
// already has (a record per line took over 50 MiB).
TEST_F(SettingsFile, ManyLinesCostNoMoreMemoryThanTheirBytes) {
    if (kSanitized) GTEST_SKIP() << "the sanitizer's own mappings defeat a data limit";
    spit(home.file(), levelSixOfSize(kCap));
    // The data limit would stay in force for the rest of the process, so it is set in a child.
    const int status = inChild([&] {
        const long kb = dataKilobytes();
        if (kb < 0) return 3;
        rlimit limit{};
        ::getrlimit(RLIMIT_DATA, &limit);
        // The limit is in bytes and the measured size in kilobytes: with 2000 kB mapped, (2000 +
        // 16384) * 1024 allows 18825216 bytes. Measuring in the child just before keeps what the
        // test program already uses out of the allowance.
        limit.rlim_cur = static_cast<rlim_t>(kb + 16 * 1024) * 1024;
        if (::setrlimit(RLIMIT_DATA, &limit) != 0) return 4;
        if (store.readLevel() != 6) return 1;
        return store.writeLevel(7) ? 0 : 2;
    });
    EXPECT_EQ(status, 0) << "134: ran out of memory";
    // The parent reads the file that the child wrote, which shows that the write reached the disk.
    EXPECT_EQ(store.readLevel(), 7);
}

TEST_F(SettingsFile, AFileSizeLimitFailsTheWriteInsteadOfEndingTheGame) {
    std::string before = "[Level]\nNumber=5\n";
    for (int i = 0; i < 200; ++i) before += "; comment line number " + std::to_string(i) + "\n";
    spit(home.file(), before);
    const int status = inChild([&] {
        // Signal handling is inherited through fork, so the default is set here explicitly. The
        // parent does not ignore the signal for the store as the disk-full test does: the store
        // itself must keep it from ending the process.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 64;
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return 3;
        if (store.writeLevel(6)) return 1;
        // The game's own handling of the signal is back as it was.
        struct sigaction now {};
        ::sigaction(SIGXFSZ, nullptr, &now);
        // Reports 2 when the write failed as it should but left the signal with another handler.
        return now.sa_handler == SIG_DFL ? 0 : 2;
    });
    EXPECT_EQ(status, 0) << "153: killed by SIGXFSZ";
    EXPECT_EQ(slurp(home.file()), before);
    EXPECT_EQ(entries(home.folder()), std::vector<std::string>{"Quorby.ini"});
}

TEST_F(SettingsFile, ASuccessfulWriteRemovesOnlyOurOwnStaleTemporaries) {
    spit(home.file(), "[Level]\nNumber=4\n");
    const fs::path elsewhere = home.dir() / "elsewhere";
    // A temporary is the dot, the file's name, another dot and six letters or digits. Only AbC123
    // and zz9QQ0 match, are old and are plain files in the settings folder. The others each miss
    // one condition: too young, too short, too long, a hyphen, another name, no leading dot, or
    // another folder.
    for (const fs::path& p :
         {home.folder() / ".Quorby.ini.AbC123", home.folder() / ".Quorby.ini.zz9QQ0",
          home.folder() / ".Quorby.ini.fresh1", home.folder() / ".Quorby.ini.abc",
          home.folder() / ".Quorby.ini.ab-123", home.folder() / ".Quorby.ini.AbC1234",
          home.folder() / ".Other.ini.AbC123", home.folder() / "Quorby.ini.AbC123",
          elsewhere / ".Quorby.ini.AbC123"})
        spit(p, "[Level]\nNumber=");
    // This name and the next fit the pattern, so the two entries survive only because they are a
    // folder and a link.
    fs::create_directories(home.folder() / ".Quorby.ini.Dir123");
    fs::create_symlink(home.file(), home.folder() / ".Quorby.ini.Lnk123");
    // An hour is old enough to count as stale. The link gets its own old time too, so it is not
    // kept merely for being young.
    for (const auto& e : fs::recursive_directory_iterator(home.dir()))
        if (e.path().filename() != ".Quorby.ini.fresh1") setAge(e.path(), 3600);

    // A failed write is no reason to tidy up.
    fs::permissions(home.file(), fs::perms::owner_read);
    EXPECT_FALSE(store.writeLevel(6));
    // The settings file, eight plain files, one folder and one link make 11. The successful write
    // below takes two away and leaves 9.
    EXPECT_EQ(entries(home.folder()).size(), 11u);

    fs::permissions(home.file(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(store.writeLevel(6));
    EXPECT_EQ(
        entries(home.folder()),
        (std::vector<std::string>{".Other.ini.AbC123", ".Quorby.ini.AbC1234", ".Quorby.ini.Dir123",
                                  ".Quorby.ini.Lnk123", ".Quorby.ini.ab-123", ".Quorby.ini.abc",
                                  ".Quorby.ini.fresh1", "Quorby.ini", "Quorby.ini.AbC123"}));
    EXPECT_EQ(entries(elsewhere), std::vector<std::string>{".Quorby.ini.AbC123"});
}

// A link whose final target does not exist yet, and where the file has to appear.
struct LinkCase {
    const char* what;
    const char* link;   // where Quorby.ini points, relative to the temporary home
    bool relative;      // written into the link as a relative path
    const char* target; // the file that ends up holding the level
};

class LinkWithoutFile : public SettingsFile, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkWithoutFile, GetsItsFileBackAndStaysALink) {
    fs::create_directories(home.folder());
    fs::create_directories(home.dir() / "dotfiles");
    const fs::path to = home.dir() / GetParam().link;
    // A relative link target is resolved from the folder that holds the link, so the path is
    // computed from the settings folder and not from the temporary home.
    fs::create_symlink(GetParam().relative ? fs::relative(to, home.folder()) : to, home.file());
    // When the two paths differ, the first link leads to a second one, and the write has to follow
    // both to the end of the chain.
    if (std::string(GetParam().link) != GetParam().target)
        fs::create_symlink(home.dir() / GetParam().target, to);
    EXPECT_EQ(store.readLevel(), 4);
    ASSERT_TRUE(store.writeLevel(6));
    EXPECT_TRUE(fs::is_symlink(home.file()));
    EXPECT_EQ(slurp(home.dir() / GetParam().target), "[Level]\nNumber=6\n");
    EXPECT_EQ(store.readLevel(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LinkWithoutFile,
    ::testing::Values(LinkCase{"absolute", "dotfiles/Quorby.ini", false, "dotfiles/Quorby.ini"},
                      LinkCase{"relative", "dotfiles/Quorby.ini", true, "dotfiles/Quorby.ini"},
                      LinkCase{"through a second link", "dotfiles/current.ini", true,
                               "dotfiles/Quorby-5.ini"}));

// The folder rules, with the environment set by hand.
class SettingsFolder : public ::testing::Test {
  protected:
    TempConfigHome home; // restores XDG_CONFIG_HOME afterwards
    // Empty means that HOME was not set at all, which differs from being set to an empty string.
    // The value is copied because setenv may invalidate the pointer that getenv gave.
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
    // The XDG base directory rules ask for an absolute path, so an empty or relative value counts
    // as not set.
    for (const char* xdg : {"", "relative/path"}) {
        ::setenv("XDG_CONFIG_HOME", xdg, 1);
        EXPECT_EQ(IniSettingsStore::defaultFile(),
                  fs::path("/home/someone/.config/quorb/Quorby.ini"))
            << '"' << xdg << '"';
    }
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(IniSettingsStore::defaultFile(), fs::path("/home/someone/.config/quorb/Quorby.ini"));
}

TEST_F(SettingsFolder, WithoutUsableVariablesUsesTheAccountsHomeOrNoFile) {
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "not/absolute", 1);
    const fs::path p = IniSettingsStore::defaultFile();
    // The account may have no usable home, so an empty path is accepted as well. Otherwise only
    // the shape is checked, because the folder in front of .config depends on the machine.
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
        // The inner scope ends the first window and its Quorb before the second start, as two
        // separate runs of the program would.
        LoggingWindow win;
        Quorb q(win, store);
        ASSERT_TRUE(q.construct());
        EXPECT_TRUE(win.isChecked(Control::Candidatemaster1));
    }
    EXPECT_EQ(slurp(home.file()), "[Level]\nNumber=4\n");
    // Changes the level between the two starts, so the second window can have 6 only from the file
    // and not as a default.
    spit(home.file(), "[Level]\nNumber=6\n");
    LoggingWindow win;
    // A second store stands for the next run of the program and brings nothing along from the
    // first.
    IniSettingsStore again;
    Quorb q(win, again);
    ASSERT_TRUE(q.construct());
    EXPECT_TRUE(win.isChecked(Control::Gmaster1));
    EXPECT_EQ(q.st().level, 6);
}

TEST_F(SettingsFile, AStartThatCannotWriteNamesTheFile) {
    spit(home.folder(), "a plain file where the folder should be");
    LoggingWindow win;
    Quorb q(win, store);
    // With the folder's path blocked the level cannot be saved, and construction gives up after
    // one message that carries the full path.
    EXPECT_FALSE(q.construct());
    EXPECT_EQ(win.errors, std::vector<std::string>{"Unable to write to " + home.file().string()});
}

TEST(SettingsWithoutFile, ReadsFourAndRefusesToWrite) {
    // An empty path means that there is no file: reads give their defaults and writes report
    // failure.
    IniSettingsStore none{fs::path{}};
    EXPECT_EQ(none.readLevel(), 4);
    EXPECT_FALSE(none.writeLevel(4));
    EXPECT_EQ(none.readWindowSize(), std::nullopt);
    EXPECT_FALSE(none.writeWindowSize({800, 900, false}));
}

// ---- The window's size ------------------------------------------------------

struct SizeCase {
    // The text of a file and the size expected from it, or nullopt when it holds no usable size.
    const char* text;
    std::optional<WindowSize> size;
};

class ReadWindowSize : public SettingsFile, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ReadWindowSize, GivesTheStoredSizeOrNothing) {
    spit(home.file(), GetParam().text);
    EXPECT_EQ(store.readWindowSize(), GetParam().size) << GetParam().text;
    // The parser is also called directly on the text, so a difference between it and the way
    // through the store's file would show.
    EXPECT_EQ(ini::readWindowSize(GetParam().text), GetParam().size) << GetParam().text;
}

// Width and height must both be present under [Window], above zero and within an int, or the whole
// size is dropped: a width of 0 gives nothing even with a good height. Maximized is optional and
// true only for 1, so 2 and "yes" leave the size valid and not maximized.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadWindowSize,
    ::testing::Values(
        // A file of the versions before: no size, the default one.
        SizeCase{"[Level]\nNumber=4\n", std::nullopt}, SizeCase{"", std::nullopt},
        SizeCase{"[Window]\nWidth=800\nHeight=958\n", WindowSize{800, 958, false}},
        SizeCase{"[Level]\nNumber=6\n[Window]\nWidth=792\nHeight=939\nMaximized=1\n",
                 WindowSize{792, 939, true}},
        SizeCase{"[window]\r\n height = \"500\" \r\nWIDTH=+400\r\nmaximized=0",
                 WindowSize{400, 500, false}},
        SizeCase{"[Window]\rWidth=400\rHeight=500\rMaximized=2\r", WindowSize{400, 500, false}},
        SizeCase{"[Window]\nWidth=400\nHeight=500\nMaximized=yes\n", WindowSize{400, 500, false}},
        SizeCase{"[Window]\nWidth=2147483647\nHeight=1\n", WindowSize{2147483647, 1, false}},
        SizeCase{"[Window]\nWidth=800\n", std::nullopt},
        SizeCase{"[Window]\nHeight=800\nMaximized=1\n", std::nullopt},
        SizeCase{"[Window]\nWidth=0\nHeight=500\n", std::nullopt},
        SizeCase{"[Window]\nWidth=400\nHeight=-500\n", std::nullopt},
        SizeCase{"[Window]\nWidth=400px\nHeight=500\n", std::nullopt},
        SizeCase{"[Window]\nWidth=2147483648\nHeight=500\n", std::nullopt},
        SizeCase{"[Window]\nWidth=\nHeight=500\n", std::nullopt},
        SizeCase{"[Level]\nWidth=400\nHeight=500\n", std::nullopt},
        SizeCase{"[Window]\n;Width=400\nHeight=500\n", std::nullopt}));

TEST_F(SettingsFile, TheWindowSizeGoesBesideTheLevelAndReadsBack) {
    ASSERT_TRUE(store.writeLevel(4));
    // The first round adds the section and the second changes its three values in place. The text
    // compared afterwards holds one [Window] section, not two.
    for (const WindowSize size : {WindowSize{800, 958, false}, WindowSize{396, 479, true}}) {
        ASSERT_TRUE(store.writeWindowSize(size));
        EXPECT_EQ(IniSettingsStore().readWindowSize(), size);
        EXPECT_EQ(IniSettingsStore().readLevel(), 4);
    }
    EXPECT_EQ(slurp(home.file()),
              "[Level]\nNumber=4\n[Window]\nWidth=396\nHeight=479\nMaximized=1\n");
    // The level's writes, which every version makes, leave the size alone.
    ASSERT_TRUE(store.writeLevel(7));
    EXPECT_EQ(slurp(home.file()),
              "[Level]\nNumber=7\n[Window]\nWidth=396\nHeight=479\nMaximized=1\n");
}

// A file with the size, as the versions before read and write it: the level
// reads wherever the size is, and a level write changes the level alone.
TEST_F(SettingsFile, TheLevelReadsAndWritesAsBeforeInAFileWithTheSize) {
    const std::string before = "[Window]\r\nWidth=800\r\nHeight=958\r\nMaximized=0\r\n"
                               "[Level]\r\nNumber=6\r\n";
    spit(home.file(), before);
    EXPECT_EQ(store.readLevel(), 6);
    ASSERT_TRUE(store.writeLevel(9));
    std::string expected = before;
    // Exactly the eight characters of "Number=6" are exchanged, so the [Window] lines and the CR
    // LF ends have to come back unchanged.
    expected.replace(expected.find("Number=6"), 8, "Number=9");
    EXPECT_EQ(slurp(home.file()), expected);
    EXPECT_EQ(store.readWindowSize(), (WindowSize{800, 958, false}));
}

TEST_F(SettingsFile, TheWindowSizeIsWrittenWithTheLevelsHardening) {
    spit(home.file(), "[Level]\nNumber=4\n");
    fs::permissions(home.file(), fs::perms::owner_read);
    EXPECT_FALSE(store.writeWindowSize({800, 958, false}));
    EXPECT_EQ(slurp(home.file()), "[Level]\nNumber=4\n");
    fs::permissions(home.file(), fs::perms::owner_read | fs::perms::owner_write);
    // A file over the size limit is read from its first MiB and never rewritten.
    std::string big = "[Window]\nWidth=500\nHeight=600\n";
    // Ten bytes over the limit, with the size in the first lines. Reading still finds it, but a
    // rewrite from the part that was read would cut off the end.
    big.resize(kMaxSettingsFileSize + 10, '\n');
    spit(home.file(), big);
    EXPECT_EQ(store.readWindowSize(), (WindowSize{500, 600, false}));
    EXPECT_FALSE(store.writeWindowSize({800, 958, false}));
    EXPECT_EQ(slurp(home.file()), big);
}

// ---- Two games on one file ----------------------------------------------------

// A store whose write stops between its read and its replace, as a game's
// does when the disk is slow: `reached` tells when it got there, `hold` how
// long it stays (forever when negative).
class HeldStore : public IniSettingsStore {
  public:
    // The parameters share the members' names. Inside the parentheses of the initializers the name
    // means the parameter, so each one is moved or copied into its member.
    HeldStore(fs::path file, std::function<void()> reached, int holdMs)
        : IniSettingsStore(std::move(file)), reached(std::move(reached)), holdMs(holdMs) {}

  protected:
    // Runs in the thread that called the write. `reached` is called before the wait, so others can
    // act while this write is held up.
    void replacing() override {
        reached();
        if (holdMs < 0)
            for (;;) ::pause();
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
    }

  private:
    std::function<void()> reached;
    int holdMs;
};

// Whether anyone holds the lock a write takes beside the file.
bool lockHeld(const TempConfigHome& home) {
    // Opened without O_CREAT: a missing lock file means that nobody holds it, and the check leaves
    // no file behind.
    const int fd = ::open((home.folder() / ".Quorby.ini.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    // A flock lock belongs to the open file, not to the process, so this separate open conflicts
    // even with a lock held by the same process. LOCK_NB makes the attempt return at once, and
    // closing the descriptor drops a lock obtained here.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// One game writes its level while another's write of the window size waits
// between its read and its rename: both changes stay. Without a lock the
// later rename put back the file as it was before the level.
TEST_F(SettingsFile, TwoGamesWritingAtOnceKeepBothChanges) {
    spit(home.file(), "[Level]\nNumber=4\n");
    std::promise<void> reached;
    HeldStore slow(
        home.file(), [&] { reached.set_value(); }, 300);
    std::thread sizeWriter([&] { EXPECT_TRUE(slow.writeWindowSize({600, 700, false})); });
    // Waits until the first write has read the old content. Starting the level write earlier could
    // let the two run one after the other and prove nothing.
    reached.get_future().wait();
    IniSettingsStore other(home.file());
    EXPECT_TRUE(other.writeLevel(7));
    sizeWriter.join();
    EXPECT_EQ(store.readLevel(), 7);
    EXPECT_EQ(store.readWindowSize(), (WindowSize{600, 700, false}));
    // The lock file must be gone as well once both writes are done.
    EXPECT_EQ(entries(home.folder()), std::vector<std::string>{"Quorby.ini"});
}

// Another game, in a child process, stopped in the middle of its write of
// `file` with the lock held, until it is killed.
class StuckGame {
  public:
    explicit StuckGame(const fs::path& file) {
        // The child writes one byte into this pipe from its hook, and the constructor waits for
        // that byte. When it returns with stuck() true, the child is in the middle of its write.
        int ready[2];
        if (::pipe(ready) != 0) return;
        std::cout.flush();
        pid = ::fork();
        if (pid == 0) {
            ::alarm(20);
            // The negative hold keeps the child in the hook until it is killed or its 20 s alarm
            // ends it.
            HeldStore stuck(
                file, [&] { (void)!::write(ready[1], "x", 1); }, -1);
            stuck.writeLevel(5);
            ::_exit(0);
        }
        char byte = 0;
        if (pid < 0 || ::read(ready[0], &byte, 1) != 1) pid = -1;
        ::close(ready[0]);
        ::close(ready[1]);
    }
    // Also ends the child when an ASSERT leaves the test early.
    ~StuckGame() { kill(); }
    // A copy would hold the same pid and kill and wait for it a second time.
    StuckGame(const StuckGame&) = delete;
    StuckGame& operator=(const StuckGame&) = delete;
    bool stuck() const { return pid > 0; }
    void kill() {
        // Makes a second call harmless, and keeps -1 and 0 away from the system's kill, where they
        // address whole groups of processes. Waiting for the child afterwards ensures that its
        // descriptors are closed, and its lock released, before the method returns.
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }

  private:
    pid_t pid = -1;
};

// A game killed with SIGKILL in the middle of its write leaves no lock that
// holds up the next: the next write takes the lock itself (it is held while
// that write runs), and the folder holds the file alone afterwards.
TEST_F(SettingsFile, AGameKilledMidWriteLeavesNoLockBehind) {
    spit(home.file(), "[Level]\nNumber=4\n");
    StuckGame other(home.file());
    ASSERT_TRUE(other.stuck());
    EXPECT_TRUE(lockHeld(home));
    other.kill();
    EXPECT_FALSE(lockHeld(home));
    // Starts as false, so the test also fails if the hook is not called.
    bool heldWhileWriting = false;
    HeldStore next(
        home.file(), [&] { heldWhileWriting = lockHeld(home); }, 0);
    EXPECT_TRUE(next.writeLevel(6));
    EXPECT_TRUE(heldWhileWriting);
    EXPECT_EQ(store.readLevel(), 6);
    EXPECT_EQ(entries(home.folder()), std::vector<std::string>{"Quorby.ini"});
}

// A game that holds the lock and never lets go (stopped in a debugger, a hung
// disk) holds up another's write a moment only: the write goes ahead.
TEST_F(SettingsFile, ALockNeverLetGoDelaysAWriteOnlyAMoment) {
    spit(home.file(), "[Level]\nNumber=4\n");
    StuckGame other(home.file());
    ASSERT_TRUE(other.stuck());
    // The other game still holds the lock at this point and is killed only when the test ends. It
    // does not reach its own rename, so the 8 stays in the file.
    EXPECT_TRUE(store.writeLevel(8));
    EXPECT_EQ(store.readLevel(), 8);
}

} // namespace
} // namespace quorb::test
