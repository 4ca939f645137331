// The settings file: one integer, the level, in an INI file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorb {

inline constexpr int kDefaultLevel = 4;

// The largest settings file the game reads whole and rewrites. A bigger one
// is read for its level from its first MiB only and is never rewritten:
// writing it fails, so the user hears about it and keeps every byte.
inline constexpr std::size_t kMaxSettingsFileSize = std::size_t{1} << 20;

// Where the level lives between runs.
class LevelStore {
  public:
    virtual ~LevelStore() = default;
    // The stored level; 4 when the file, section or key is missing or the
    // value is not a 32-bit integer.
    virtual int readLevel() = 0;
    // Stores the level; false when the file cannot be written.
    virtual bool writeLevel(int level) = 0;
    // The file's path, for the error message.
    virtual std::string path() const = 0;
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
class IniLevelStore : public LevelStore {
  public:
    IniLevelStore();
    explicit IniLevelStore(std::filesystem::path file);

    int readLevel() override;
    // Writes a new file next to the old one and renames it over it, so a
    // crash, a full disk or the file-size limit leaves either the old file
    // or the new one. A successful write also removes what killed writes
    // left behind: temporaries of our own naming, older than this program.
    bool writeLevel(int level) override;
    std::string path() const override { return file_.string(); }

    // The path the default constructor uses; empty when no home is known.
    static std::filesystem::path defaultFile();

  private:
    std::filesystem::path file_;
};

} // namespace quorb
