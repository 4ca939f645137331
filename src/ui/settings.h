// The settings file: the level, and the window's size, in an INI file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/levels.h"

namespace quorb {

// The largest settings file the game reads whole and rewrites. A bigger one
// is read for its level from its first MiB only and is never rewritten:
// writing it fails, so the user hears about it and keeps every byte.
inline constexpr std::size_t kMaxSettingsFileSize = std::size_t{1} << 20;

// The window's size as the user left it, in the desktop's logical pixels:
// its normal size, and whether it was maximised.
struct WindowSize {
    int width = 0;
    int height = 0;
    bool maximized = false;
    bool operator==(const WindowSize&) const = default;
};

// Where the level and the window's size live between runs.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The stored level; 4 when the file, section or key is missing or the
    // value is not a 32-bit integer.
    virtual int readLevel() = 0;
    // Stores the level; false when the file cannot be written.
    virtual bool writeLevel(int level) = 0;
    // The file's path, for the error message.
    virtual std::string path() const = 0;
    // The stored window size; nothing when the file has none (a file of an
    // older version) or no usable one.
    virtual std::optional<WindowSize> readWindowSize() = 0;
    // Stores the window size beside the level; false when the file cannot
    // be written.
    virtual bool writeWindowSize(const WindowSize& size) = 0;
    // An option of the Game menu, by its key in the file's own section for
    // them; nothing when the file has none (a file of an older version).
    virtual std::optional<int> readOption(std::string_view /*key*/) { return std::nullopt; }
    // Stores an option beside the level; false when it cannot be written.
    virtual bool writeOption(std::string_view /*key*/, int /*value*/) { return false; }
};

// The text half of the INI file, kept apart from the file system so the
// format rules can be checked on strings (and fuzzed). Lines end with LF,
// CRLF or a lone CR.
namespace ini {

// Value of the first key `key` in the first section `section`, names compared
// without regard to case, blanks around names and values dropped, and a
// value in double quotes taken without them. Nothing when the section or key
// is missing.
std::optional<std::string> findValue(std::string_view text, std::string_view section,
                                     std::string_view key);

// A decimal 32-bit integer with an optional sign and nothing else.
std::optional<int> parseInt(std::string_view value);

// `text` with the value of that key replaced by `value` (inside the quotes
// when it is quoted); every other byte is kept. A missing key is added at the
// end of its section, a missing section at the end of the text, with the
// text's own line ends.
std::string setValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value);

// The level stored in `text`, or 4.
int readLevel(std::string_view text);

// `text` storing `level`.
std::string writeLevel(std::string_view text, int level);

// The window size stored in `text`: section "Window", keys "Width" and
// "Height" (positive 32-bit integers) and "Maximized" (1 for yes; missing or
// anything else is no). Nothing when either size is missing, not an integer
// or not positive.
std::optional<WindowSize> readWindowSize(std::string_view text);

// `text` storing `size`: the three keys rewritten or added, every other
// byte kept.
std::string writeWindowSize(std::string_view text, const WindowSize& size);

// An option stored in `text`: section "Options", the key, a 32-bit integer.
std::optional<int> readOption(std::string_view text, std::string_view key);

// `text` storing the option, every other byte kept.
std::string writeOption(std::string_view text, std::string_view key, int value);

// `text` up to the end of its last complete line: what can be trusted of a
// file that was read only in part.
std::string_view completeLines(std::string_view text);

} // namespace ini

// "Quorby.ini" in the per-user configuration folder:
// $XDG_CONFIG_HOME/quorb, else $HOME/.config/quorb, else the home folder of
// the user's account entry. Relative or empty variables are ignored, as the
// XDG rules ask. With no home at all there is no file: reading gives 4 and
// writing fails, rather than scattering a file into the current folder.
//
// Only a plain file (or a link to one) is a settings file. Anything else in
// its place (a pipe, a device, a folder) is never opened in a way that could
// block; it reads as 4 and every write fails. Writes also fail, leaving the
// file as it is, for a file without write permission (even for root), a file
// over kMaxSettingsFileSize and a link whose target's folder is missing. A
// link whose file is gone, in a folder that is there, gets its file back and
// stays a link.
class IniSettingsStore : public SettingsStore {
  public:
    IniSettingsStore();
    explicit IniSettingsStore(std::filesystem::path file);

    int readLevel() override;
    // Writes a new file next to the old one and renames it over it, so a
    // crash, a full disk or the file-size limit leaves either the old file
    // or the new one. From its read to its rename it holds a lock beside
    // the file (".Quorby.ini.lock", removed after), so that two games
    // writing at once never lose each other's change; it waits for that
    // lock a second at most. A successful write also removes what killed writes
    // left behind: temporaries of our own naming, older than this program.
    bool writeLevel(int level) override;
    std::string path() const override { return file_.string(); }
    std::optional<WindowSize> readWindowSize() override;
    // Written the same way as the level.
    bool writeWindowSize(const WindowSize& size) override;
    std::optional<int> readOption(std::string_view key) override;
    // Written the same way as the level.
    bool writeOption(std::string_view key, int value) override;

    // The path the default constructor uses; empty when no home is known.
    static std::filesystem::path defaultFile();

  protected:
    // Runs within a rewrite, after the change and before the replace; a
    // test holds a write open here.
    virtual void replacing() {}

  private:
    // What can be trusted of the file's text: all of it, or its first
    // complete lines up to kMaxSettingsFileSize; empty when there is none.
    std::string readText() const;
    // Rewrites the file with `change` applied to its text, under a lock
    // between games.
    template <typename Change> bool rewrite(Change change);

    std::filesystem::path file_;
};

} // namespace quorb
