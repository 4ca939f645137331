#include "ui/settings.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>

#include "ui/readfile.h"

namespace quorb {

namespace {

constexpr std::string_view kSection = "Level";
constexpr std::string_view kKey = "Number";
constexpr std::string_view kFileName = "Quorby.ini";
constexpr std::string_view kWindowSection = "Window";
constexpr std::string_view kOptionSection = "Options";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// One line of the text: [begin, end) is its content without the line end,
// `next` the offset of the following line (end == next: no line end).
struct LineRef {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

LineRef lineAt(std::string_view text, std::size_t pos) {
    const std::size_t e = text.find_first_of("\r\n", pos);
    if (e == std::string_view::npos) return {pos, text.size(), text.size()};
    std::size_t next = e + 1;
    if (text[e] == '\r' && next < text.size() && text[next] == '\n') ++next;
    return {pos, e, next};
}

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// What one line holds.
struct Parsed {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;      // section or key name, trimmed
    std::size_t valueBegin = 0; // offsets of the value in the text: trimmed,
    std::size_t valueEnd = 0;   // and inside its double quotes if it has them
};

Parsed parseLine(std::string_view text, LineRef line) {
    Parsed p;
    const std::string_view content = text.substr(line.begin, line.end - line.begin);
    const std::string_view body = trim(content);
    if (body.empty() || body.front() == ';' || body.front() == '#') return p;
    if (body.front() == '[' && body.find(']') != std::string_view::npos) {
        p.kind = Parsed::Section;
        p.name = trim(body.substr(1, body.find(']') - 1));
        return p;
    }
    const std::size_t eq = content.find('=');
    if (eq == std::string_view::npos) return p;
    p.kind = Parsed::Key;
    p.name = trim(content.substr(0, eq));
    std::size_t vb = line.begin + eq + 1;
    std::size_t ve = line.end;
    while (vb < ve && isBlank(text[vb])) ++vb;
    while (ve > vb && isBlank(text[ve - 1])) --ve;
    // Desktop INI readers take "6" as 6; so do we.
    if (ve - vb >= 2 && text[vb] == '"' && text[ve - 1] == '"') {
        ++vb;
        --ve;
    }
    p.valueBegin = vb;
    p.valueEnd = ve;
    return p;
}

// Where a key of a section is, or where it would go. One pass over the text
// and nothing stored per line, so big files cost no more than their bytes.
struct Spot {
    bool section = false; // the first matching section exists
    bool key = false;     // and holds the key: its value is at [valueBegin, valueEnd)
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
    // Without the key: the end of the section's last key line (or of its
    // header when it has no keys), so that blank lines and comments that
    // lead into the next section stay with it.
    std::size_t insertAt = 0;
    bool insertNeedsLineEnd = false; // that line has no line end
};

Spot locate(std::string_view text, std::string_view section, std::string_view key) {
    Spot spot;
    std::size_t pos = text.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
    while (pos < text.size()) {
        const LineRef line = lineAt(text, pos);
        const Parsed p = parseLine(text, line);
        if (p.kind == Parsed::Section) {
            if (spot.section) return spot; // only the first matching section counts
            spot.section = sameName(p.name, section);
        }
        if (spot.section && p.kind != Parsed::Other) {
            if (p.kind == Parsed::Key && sameName(p.name, key)) {
                spot.key = true;
                spot.valueBegin = p.valueBegin;
                spot.valueEnd = p.valueEnd;
                return spot;
            }
            spot.insertAt = line.next;
            spot.insertNeedsLineEnd = line.end == line.next;
        }
        pos = line.next;
    }
    return spot;
}

// The text's own line end: CRLF if it has any, else LF, else a lone CR.
std::string_view lineEndOf(std::string_view text) {
    if (text.find("\r\n") != std::string_view::npos) return "\r\n";
    if (text.find('\n') != std::string_view::npos) return "\n";
    if (text.find('\r') != std::string_view::npos) return "\r";
    return "\n";
}

// Reads `file` into `out`, at most kMaxSettingsFileSize bytes of it (TooBig
// when there is more); `info` describes what was read.
ReadResult readFile(const std::filesystem::path& file, std::string& out, struct stat& info) {
    // Only a plain file is a settings file. A pipe or a device in its place
    // could block the open or the read forever, so nothing else is opened;
    // a folder is neither read nor replaced.
    if (::stat(file.c_str(), &info) != 0)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    if (!S_ISREG(info.st_mode)) return ReadResult::Failed;
    // Checked again once open, in case the name changed hands since.
    const int fd = openNonBlocking(file.c_str(), info);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    ReadResult result = ReadResult::Failed;
    if (S_ISREG(info.st_mode)) {
        out.reserve(std::min<std::size_t>(info.st_size, kMaxSettingsFileSize) + 1);
        result = readBounded(fd, kMaxSettingsFileSize, out, 0);
    }
    ::close(fd);
    if (result == ReadResult::TooBig) out.resize(kMaxSettingsFileSize);
    return result == ReadResult::TimedOut ? ReadResult::Failed : result;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Mode for a file created from scratch: what open() with 0666 would give.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// While alive, a write past the file-size limit (ulimit -f) fails with EFBIG
// like a full disk, instead of raising SIGXFSZ, which would end the game.
class NoFileSizeSignal {
  public:
    NoFileSizeSignal() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        saved_ = ::sigaction(SIGXFSZ, &ignore, &old_) == 0;
    }
    ~NoFileSizeSignal() {
        if (saved_) ::sigaction(SIGXFSZ, &old_, nullptr);
    }
    NoFileSizeSignal(const NoFileSizeSignal&) = delete;
    NoFileSizeSignal& operator=(const NoFileSizeSignal&) = delete;

  private:
    struct sigaction old_ {};
    bool saved_ = false;
};

// "." + the file's name + "." : our temporaries are this and six letters or
// digits, as mkstemp makes them.
std::string temporaryPrefix(const std::filesystem::path& file) {
    std::string prefix = ".";
    prefix += file.filename().string();
    prefix += '.';
    return prefix;
}

bool isOurTemporary(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) return false;
    for (char c : name.substr(prefix.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Replaces `file` by a file holding `data` and having `mode`: a temporary
// file in the same folder, flushed to disk, then renamed over the old one.
bool replaceFile(const std::filesystem::path& file, std::string_view data, mode_t mode) {
    // Hidden, and named after the file, so a leftover is easy to place.
    std::string tmpl = (file.parent_path() / (temporaryPrefix(file) + "XXXXXX")).string();
    const NoFileSizeSignal noSignal;
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmpl.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    // Make the rename itself durable; failing here loses nothing already
    // written, so it is not reported.
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Roughly when this program started. A temporary older than that belongs to
// a write that can no longer finish; a newer one may be another game's write
// in progress.
const std::time_t kProgramStart = std::time(nullptr);

// Removes temporaries that killed writes left next to `file`: our own
// naming, plain files, last changed more than a second before this program
// started (file times come from a coarser clock).
void removeStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = temporaryPrefix(file);
    DIR* dir = ::opendir(file.parent_path().c_str());
    if (dir == nullptr) return;
    const int dfd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        if (!isOurTemporary(e->d_name, prefix)) continue;
        struct stat info {};
        if (::fstatat(dfd, e->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(info.st_mode) && info.st_mtime < kProgramStart - 1)
            ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(dir);
}

// Where a write to `file` lands: `file` itself, or the end of its chain of
// links, also when that end does not exist (yet). Nothing for a loop.
std::optional<std::filesystem::path> writeTarget(std::filesystem::path file) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0)
            return errno == ENOENT ? std::optional(file) : std::nullopt;
        if (!S_ISLNK(info.st_mode)) return file;
        std::error_code ec;
        const std::filesystem::path to = std::filesystem::read_symlink(file, ec);
        if (ec) return std::nullopt;
        file = to.is_absolute() ? to : file.parent_path() / to;
    }
    return std::nullopt;
}

// While alive, holds the lock that makes one game's read-change-replace of
// `file` whole against another game's: flock() on ".<name>.lock" beside it.
// A lock held by a descriptor goes with its process, so a game killed
// mid-write leaves nothing that holds up the next; the file itself is
// removed again by whoever held it last. A lock that cannot be had within
// kLockWait (a game stopped while it held it, a folder without locks)
// does not hold up the window: the write goes ahead, atomic as ever.
class WriteLock {
  public:
    static constexpr auto kLockWait = std::chrono::seconds(1);

    explicit WriteLock(const std::filesystem::path& file)
        : path_((file.parent_path() / (temporaryPrefix(file) + "lock")).string()) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + kLockWait;
        for (;;) {
            fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd_ < 0) return;
            while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
                if ((errno != EWOULDBLOCK && errno != EINTR) || Clock::now() >= deadline) {
                    release(false);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // The holder before us may have removed the file while we
            // waited on it; then the lock is on a name nobody else uses.
            struct stat held {
            }, named{};
            if (::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                return;
            release(false);
        }
    }
    ~WriteLock() { release(true); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

  private:
    void release(bool remove) {
        if (fd_ < 0) return;
        // Removed while still held, so that no one locks the old file after.
        if (remove) ::unlink(path_.c_str());
        ::close(fd_);
        fd_ = -1;
    }

    std::string path_;
    int fd_ = -1;
};

// An absolute folder from an environment variable, or empty.
std::filesystem::path absoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return {};
    std::filesystem::path p(v);
    return p.is_absolute() ? p : std::filesystem::path{};
}

} // namespace

namespace ini {

std::optional<std::string> findValue(std::string_view text, std::string_view section,
                                     std::string_view key) {
    const Spot spot = locate(text, section, key);
    if (!spot.key) return std::nullopt;
    return std::string(text.substr(spot.valueBegin, spot.valueEnd - spot.valueBegin));
}

std::optional<int> parseInt(std::string_view value) {
    bool negative = false;
    if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    if (value.empty() || value.front() < '0' || value.front() > '9') return std::nullopt;
    // Parsed as a wider magnitude so that -2147483648 fits before the sign.
    long long magnitude = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), magnitude);
    if (ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
    const long long v = negative ? -magnitude : magnitude;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

std::string setValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value) {
    const Spot spot = locate(text, section, key);
    std::string out;
    if (spot.key) {
        out.reserve(text.size() + value.size());
        out.append(text.substr(0, spot.valueBegin))
            .append(value)
            .append(text.substr(spot.valueEnd));
        return out;
    }
    const std::string_view eol = lineEndOf(text);
    std::string added;
    if (!spot.section) {
        if (!text.empty() && !isLineEnd(text.back())) added += eol;
        added.append("[").append(section).append("]").append(eol);
        added.append(key).append("=").append(value).append(eol);
        return std::string(text) + added;
    }
    if (spot.insertNeedsLineEnd) added += eol;
    added.append(key).append("=").append(value).append(eol);
    out.reserve(text.size() + added.size());
    out.append(text.substr(0, spot.insertAt)).append(added).append(text.substr(spot.insertAt));
    return out;
}

int readLevel(std::string_view text) {
    const auto value = findValue(text, kSection, kKey);
    if (!value) return kDefaultLevel;
    return parseInt(*value).value_or(kDefaultLevel);
}

std::string writeLevel(std::string_view text, int level) {
    return setValue(text, kSection, kKey, std::to_string(level));
}

std::optional<WindowSize> readWindowSize(std::string_view text) {
    const auto number = [text](std::string_view key) -> std::optional<int> {
        const auto value = findValue(text, kWindowSection, key);
        return value ? parseInt(*value) : std::nullopt;
    };
    const std::optional<int> width = number("Width");
    const std::optional<int> height = number("Height");
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return WindowSize{*width, *height, number("Maximized") == 1};
}

std::string writeWindowSize(std::string_view text, const WindowSize& size) {
    std::string out = setValue(text, kWindowSection, "Width", std::to_string(size.width));
    out = setValue(out, kWindowSection, "Height", std::to_string(size.height));
    return setValue(out, kWindowSection, "Maximized", size.maximized ? "1" : "0");
}

std::optional<int> readOption(std::string_view text, std::string_view key) {
    const auto value = findValue(text, kOptionSection, key);
    return value ? parseInt(*value) : std::nullopt;
}

std::string writeOption(std::string_view text, std::string_view key, int value) {
    return setValue(text, kOptionSection, key, std::to_string(value));
}

std::string_view completeLines(std::string_view text) {
    const std::size_t last = text.find_last_of("\r\n");
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

} // namespace ini

IniSettingsStore::IniSettingsStore() : file_(defaultFile()) {}

IniSettingsStore::IniSettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path IniSettingsStore::defaultFile() {
    std::filesystem::path base = absoluteEnv("XDG_CONFIG_HOME");
    if (base.empty()) {
        std::filesystem::path home = absoluteEnv("HOME");
        if (home.empty()) {
            if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
                if (std::filesystem::path p(pw->pw_dir); p.is_absolute()) home = p;
        }
        if (home.empty()) return {};
        base = home / ".config";
    }
    return base / "quorb" / kFileName;
}

std::string IniSettingsStore::readText() const {
    if (file_.empty()) return {};
    std::string text;
    struct stat info {};
    switch (readFile(file_, text, info)) {
    case ReadResult::Ok:
        return text;
    case ReadResult::TooBig:
        text.resize(ini::completeLines(text).size());
        return text;
    default:
        return {};
    }
}

int IniSettingsStore::readLevel() {
    return ini::readLevel(readText());
}

std::optional<WindowSize> IniSettingsStore::readWindowSize() {
    return ini::readWindowSize(readText());
}

template <typename Change> bool IniSettingsStore::rewrite(Change change) {
    if (file_.empty() || !file_.has_parent_path()) return false;
    // A settings file kept as a link (dotfile managers do that) is updated
    // where it really lives instead of being replaced by a plain file.
    const std::optional<std::filesystem::path> target = writeTarget(file_);
    if (!target) return false;
    std::error_code ec;
    if (*target == file_) {
        std::filesystem::create_directories(target->parent_path(), ec);
        if (ec) return false;
    } else if (!std::filesystem::is_directory(target->parent_path(), ec)) {
        // A link into a folder that is gone (a moved dotfile tree, a disk
        // not mounted) is not ours to rebuild.
        return false;
    }
    // From the read to the rename, no other game writes the file: two
    // games closing at once each keep their change.
    const WriteLock lock(*target);
    std::string text;
    struct stat info {};
    mode_t mode = 0;
    switch (readFile(*target, text, info)) {
    case ReadResult::Ok:
        // The user made the file read-only; root passes access(), so the
        // mode bits are asked as well.
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
            ::access(target->c_str(), W_OK) != 0)
            return false;
        mode = info.st_mode & 07777;
        break;
    case ReadResult::Missing:
        mode = newFileMode();
        break;
    default:
        // Unreadable, too big or not a plain file: rewriting would lose
        // what is in it (or replace what is not ours).
        return false;
    }
    const std::string updated = change(std::string_view(text));
    // What we write we must be able to read back in full next time.
    if (updated.size() > kMaxSettingsFileSize) return false;
    replacing();
    if (!replaceFile(*target, updated, mode)) return false;
    removeStaleTemporaries(*target);
    return true;
}

bool IniSettingsStore::writeLevel(int level) {
    return rewrite([level](std::string_view text) { return ini::writeLevel(text, level); });
}

bool IniSettingsStore::writeWindowSize(const WindowSize& size) {
    return rewrite([&size](std::string_view text) { return ini::writeWindowSize(text, size); });
}

std::optional<int> IniSettingsStore::readOption(std::string_view key) {
    return ini::readOption(readText(), key);
}

bool IniSettingsStore::writeOption(std::string_view key, int value) {
    return rewrite(
        [key, value](std::string_view text) { return ini::writeOption(text, key, value); });
}

} // namespace quorb
