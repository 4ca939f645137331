#include "ui/settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <vector>

namespace quorb {

namespace {

constexpr std::string_view kSection = "Level";
constexpr std::string_view kKey = "Number";
constexpr std::string_view kFileName = "Quorby.ini";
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

// One line of the file with the offsets that a rewrite needs.
struct Line {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;      // section or key name, trimmed
    std::size_t valueBegin = 0; // offsets of the trimmed value in the text
    std::size_t valueEnd = 0;
    std::size_t next = 0;    // offset of the following line
    bool terminated = false; // ends with a newline
};

std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t pos = text.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
    while (pos < text.size()) {
        Line line;
        const std::size_t nl = text.find('\n', pos);
        std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        line.terminated = nl != std::string_view::npos;
        line.next = line.terminated ? nl + 1 : text.size();
        if (end > pos && text[end - 1] == '\r') --end;
        const std::string_view content = text.substr(pos, end - pos);
        const std::string_view body = trim(content);
        if (body.empty() || body.front() == ';' || body.front() == '#') {
            line.kind = Line::Other;
        } else if (body.front() == '[' && body.find(']') != std::string_view::npos) {
            line.kind = Line::Section;
            line.name = trim(body.substr(1, body.find(']') - 1));
        } else if (const std::size_t eq = content.find('='); eq != std::string_view::npos) {
            line.kind = Line::Key;
            line.name = trim(content.substr(0, eq));
            std::size_t vb = pos + eq + 1;
            std::size_t ve = end;
            while (vb < ve && isBlank(text[vb])) ++vb;
            while (ve > vb && isBlank(text[ve - 1])) --ve;
            line.valueBegin = vb;
            line.valueEnd = ve;
        }
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

// Index of the first line of the first matching section, and one past its
// last line; npos when there is no such section.
struct SectionSpan {
    std::size_t header = std::string_view::npos;
    std::size_t end = 0;
};

SectionSpan findSection(const std::vector<Line>& lines, std::string_view section) {
    SectionSpan span;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section) continue;
        if (span.header != std::string_view::npos) {
            span.end = i;
            return span;
        }
        if (sameName(lines[i].name, section)) span.header = i;
    }
    span.end = lines.size();
    return span;
}

// First key line inside the span, or npos.
std::size_t findKey(const std::vector<Line>& lines, SectionSpan span, std::string_view key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i)
        if (lines[i].kind == Line::Key && sameName(lines[i].name, key)) return i;
    return std::string_view::npos;
}

enum class ReadResult { Ok, Missing, Failed };

ReadResult readFile(const std::filesystem::path& file, std::string& out) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat info {};
    // Only a plain file is a settings file; a folder or a device in its
    // place is neither read nor replaced.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buf[4096];
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            ok = errno == EINTR;
            continue;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ok ? ReadResult::Ok : ReadResult::Failed;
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

// Replaces `file` by a file holding `data`: a temporary file in the same
// folder, flushed to disk, then renamed over the old one.
bool replaceFile(const std::filesystem::path& file, std::string_view data) {
    // Hidden, and named after the file, so a leftover is easy to place.
    std::string name = ".";
    name += file.filename().string();
    name += ".XXXXXX";
    std::string tmpl = (file.parent_path() / name).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return false;
    struct stat old {};
    const mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmpl.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    // Make the rename itself durable; failing here loses nothing already
    // written, so it is not reported.
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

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
    const std::vector<Line> lines = splitLines(text);
    const SectionSpan span = findSection(lines, section);
    if (span.header == std::string_view::npos) return std::nullopt;
    const std::size_t k = findKey(lines, span, key);
    if (k == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(lines[k].valueBegin, lines[k].valueEnd - lines[k].valueBegin));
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
    const std::string eol = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::vector<Line> lines = splitLines(text);
    const SectionSpan span = findSection(lines, section);
    std::string out(text);
    if (span.header == std::string_view::npos) {
        if (!out.empty() && out.back() != '\n') out += eol;
        out.append("[").append(section).append("]").append(eol);
        out.append(key).append("=").append(value).append(eol);
        return out;
    }
    if (const std::size_t k = findKey(lines, span, key); k != std::string_view::npos) {
        out.replace(lines[k].valueBegin, lines[k].valueEnd - lines[k].valueBegin, value);
        return out;
    }
    // After the section's last key, so that blank lines and comments that
    // lead into the next section stay with it.
    std::size_t after = span.header;
    for (std::size_t i = span.header + 1; i < span.end; ++i)
        if (lines[i].kind == Line::Key) after = i;
    std::string line = std::string(key) + "=" + std::string(value) + eol;
    if (!lines[after].terminated) line = eol + line;
    out.insert(lines[after].next, line);
    return out;
}

} // namespace ini

IniLevelStore::IniLevelStore() : file_(defaultFile()) {}

IniLevelStore::IniLevelStore(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path IniLevelStore::defaultFile() {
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

int IniLevelStore::readLevel() {
    if (file_.empty()) return kDefaultLevel;
    std::string text;
    if (readFile(file_, text) != ReadResult::Ok) return kDefaultLevel;
    const auto value = ini::findValue(text, kSection, kKey);
    if (!value) return kDefaultLevel;
    return ini::parseInt(*value).value_or(kDefaultLevel);
}

bool IniLevelStore::writeLevel(int level) {
    if (file_.empty() || !file_.has_parent_path()) return false;
    std::filesystem::path target = file_;
    std::error_code ec;
    // A settings file kept as a link (dotfile managers do that) is updated
    // where it really lives instead of being replaced by a plain file.
    if (std::filesystem::is_symlink(target, ec)) {
        auto real = std::filesystem::canonical(target, ec);
        if (!ec) target = real;
    }
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) return false;
    std::string text;
    // A file that exists but cannot be read is not overwritten: its other
    // contents would be lost.
    if (readFile(target, text) == ReadResult::Failed) return false;
    return replaceFile(target, ini::setValue(text, kSection, kKey, std::to_string(level)));
}

} // namespace quorb
