// Fuzz target for the settings file: any bytes as the text of Quorby.ini,
// through the text functions and, on a real file, through the store that
// wraps them. Checks that a written level reads back, that a write touches
// one value or adds lines and changes nothing else, and that writes undo; and
// the same of the window's size, which never disturbs the level, nor the
// level it.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "ui/settings.h"

namespace {

// The reason goes to stderr first, because the abort is all the fuzzer itself notices.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "settings_fuzz: %s\n", what);
    std::abort();
}

void check(bool ok, const char* what) {
    if (!ok) fail(what);
}

// A lone carriage return counts as a line end too, not just a newline.
bool hasLineEnd(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// `after` is `before` with one value replaced in place, or with bytes only
// added at one point: never a line end removed, never a line rewritten.
void checkOnlyOneSpotChanged(std::string_view before, std::string_view after) {
    // Strips the longest common start, then the longest common end, and judges what is left in the
    // middle. From "Number=4" to "Number=7" that leaves "4" removed and "7" added; from "Number=4"
    // to "Number=45" nothing is removed, so it passes as an insertion.
    std::size_t prefix = 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    // The suffix may not reach into the prefix. From "aa" to "aaa" the prefix takes both bytes, so
    // the suffix must stay 0, or the lengths below would wrap around.
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::string_view removed = before.substr(prefix, before.size() - prefix - suffix);
    const std::string_view added = after.substr(prefix, after.size() - prefix - suffix);
    if (removed.empty()) return; // an insertion: the key, or the section and the key
    check(!hasLineEnd(removed), "a write removed a line end");
    check(!hasLineEnd(added), "a value was replaced by more than one line");
}

void checkWindowSize(std::string_view text) {
    using quorb::WindowSize;
    namespace ini = quorb::ini;
    // A missing key and a value that does not parse both come out as nullopt.
    const auto number = [text](const char* key) -> std::optional<int> {
        const auto value = ini::findValue(text, "Window", key);
        return value ? ini::parseInt(*value) : std::nullopt;
    };
    const std::optional<WindowSize> stored = ini::readWindowSize(text);
    const std::optional<int> width = number("Width"), height = number("Height");
    // A size exists only when both numbers are there and positive: a width of 0 or a lone height
    // counts as no size at all.
    check(stored.has_value() == (width && height && *width > 0 && *height > 0),
          "readWindowSize takes a size that is not there, or misses one");
    // An absent or unreadable Maximized compares unequal to 1, so it has to read as false, as does
    // any number but 1.
    if (stored)
        check(stored->width == *width && stored->height == *height &&
                  stored->maximized == (number("Maximized") == 1),
              "readWindowSize disagrees with findValue and parseInt");

    // Taken before any write, as the level that each size written below must leave alone.
    const int level = ini::readLevel(text);
    for (const WindowSize size : {WindowSize{396, 479, false}, WindowSize{2560, 1571, true},
                                  WindowSize{std::numeric_limits<int>::max(), 1, false}}) {
        const std::string written = ini::writeWindowSize(text, size);
        check(ini::readWindowSize(written) == size, "the written size does not read back");
        check(ini::readLevel(written) == level, "writing the size changed the level");
        check(ini::writeWindowSize(written, size) == written, "a second size write changed bytes");
        // The undo is measured against the written text, not the input, since the first write may
        // have added lines that a later one only fills with new values.
        const std::string again = ini::writeWindowSize(written, {1, 2, true});
        check(ini::writeWindowSize(again, size) == written, "a size write did not undo");
        check(ini::readWindowSize(ini::writeLevel(written, 6)) == size,
              "writing the level changed the size");
    }
}

void checkText(std::string_view text) {
    // 4 is the level when the value is missing or does not parse.
    const int stored = quorb::ini::readLevel(text);
    const auto value = quorb::ini::findValue(text, "Level", "Number");
    check(stored == (value ? quorb::ini::parseInt(*value).value_or(4) : 4),
          "readLevel disagrees with findValue and parseInt");

    // Always differs from the stored level, so at least one write below has to change it. The
    // largest int goes to 0 because adding 1 would overflow.
    const int other = stored == std::numeric_limits<int>::max() ? 0 : stored + 1;
    for (int level : {7, std::numeric_limits<int>::min(), other}) {
        const std::string written = quorb::ini::writeLevel(text, level);
        check(quorb::ini::readLevel(written) == level, "the written level does not read back");
        check(quorb::ini::findValue(written, "Level", "Number") == std::to_string(level),
              "the written value is not the level's decimal text");
        checkOnlyOneSpotChanged(text, written);
        check(quorb::ini::writeLevel(written, level) == written, "a second write changed bytes");
        const std::string again = quorb::ini::writeLevel(written, 12345);
        check(quorb::ini::writeLevel(again, level) == written, "a write did not undo");
        // Compares the text of the value, not its number: a stored "7" must survive a write of 7
        // byte for byte, while "07" is left out of this check.
        if (value == std::to_string(level))
            check(written == text, "writing the stored level changed the text");
    }

    checkWindowSize(text);

    // The three checks together allow one answer, the text up to and including its last line end.
    // For "a\nb" that is "a\n"; a text without a line end gives nothing.
    const std::string_view whole = quorb::ini::completeLines(text);
    check(text.substr(0, whole.size()) == whole, "completeLines is not a prefix");
    check(whole.empty() || whole.back() == '\n' || whole.back() == '\r',
          "completeLines does not end a line");
    check(!hasLineEnd(text.substr(whole.size())), "completeLines dropped a whole line");
}

// A folder of our own for the file round trip, removed when the run ends.
const std::filesystem::path& scratch() {
    // Made on the first call and shared by every input of the run.
    static const std::filesystem::path dir = [] {
        const char* base = std::getenv("TMPDIR");
        // mkdtemp writes the folder's real name over the six X's, so it needs a string it can
        // change.
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/quorb-fuzz-XXXXXX";
        if (::mkdtemp(tmpl.data()) == nullptr) fail("no scratch folder");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratch(), ec);
        });
        return std::filesystem::path(tmpl);
    }();
    return dir;
}

// Binary mode keeps line ends as they are, which the byte comparisons depend on.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void checkFile(std::string_view text) {
    const std::filesystem::path file = scratch() / "Quorby.ini";
    {
        // Truncating drops the previous input's bytes, and the block closes the stream so the
        // store finds the whole text on disk.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) fail("cannot write the scratch file");
    }
    quorb::IniSettingsStore store(file);
    const bool fits = text.size() <= quorb::kMaxSettingsFileSize;
    const int stored = store.readLevel();
    // Of a file over the limit only the first kMaxSettingsFileSize bytes count, less a last line
    // the cut left unfinished. Otherwise a "12" cut after its first digit would read as level 1.
    check(stored == quorb::ini::readLevel(fits ? text
                                               : quorb::ini::completeLines(
                                                     text.substr(0, quorb::kMaxSettingsFileSize))),
          "the store reads another level than the text functions");
    const std::string expected = quorb::ini::writeLevel(text, 6);
    const bool wrote = store.writeLevel(6);
    // Both the old text and the result must fit: a file just under the limit can still be refused
    // when the added lines push it over.
    check(wrote == (fits && expected.size() <= quorb::kMaxSettingsFileSize),
          "the store refused a file it should write, or wrote one it should refuse");
    // A refused write must leave the file exactly as it was.
    check(slurp(file) == (wrote ? expected : std::string(text)),
          "the file differs from what the text functions give");
    // The size checks below build on the text with level 6 in it, which is on disk only after a
    // successful write.
    if (!wrote) return;
    const quorb::WindowSize size{800, 958, true};
    const std::string sized = quorb::ini::writeWindowSize(expected, size);
    const bool wroteSize = store.writeWindowSize(size);
    // Only the new length matters here, since the file now holds a text already known to fit.
    check(wroteSize == (sized.size() <= quorb::kMaxSettingsFileSize),
          "the store refused a size it should write, or wrote one it should refuse");
    check(slurp(file) == (wroteSize ? sized : expected),
          "the file differs from what the size's text functions give");
    check(!wroteSize || store.readWindowSize() == size, "the store does not read its size back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The text functions are checked first because checkFile takes their results as the measure
    // for the store.
    checkText(text);
    checkFile(text);
    return 0;
}
