// The settings file: one integer, the level, in an INI file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorb {

inline constexpr int kDefaultLevel = 4;

// Where the level lives between runs.
// The message when the settings file cannot be written: this, then the path.
inline constexpr char kUnableToWrite[] = "Unable to write to ";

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
// format rules can be checked on strings.
namespace ini {

// Value of the first key `key` in the first section `section`, names compared
// without regard to case, blanks around names and values dropped. Nothing
// when the section or key is missing.
std::optional<std::string> findValue(std::string_view text, std::string_view section,
                                     std::string_view key);

// A decimal 32-bit integer with an optional sign and nothing else.
std::optional<int> parseInt(std::string_view value);

// `text` with the value of that key replaced by `value`; every other byte is
// kept. A missing key is added at the end of its section, a missing section
// at the end of the text.
std::string setValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value);

} // namespace ini

// "Quorby.ini" in the per-user configuration folder:
// $XDG_CONFIG_HOME/quorb, else $HOME/.config/quorb, else the home folder of
// the user's account entry. Relative or empty variables are ignored, as the
// XDG rules ask. With no home at all there is no file: reading gives 4 and
// writing fails, rather than scattering a file into the current folder.
class IniLevelStore : public LevelStore {
  public:
    IniLevelStore();
    explicit IniLevelStore(std::filesystem::path file);

    int readLevel() override;
    // Writes a new file next to the old one and renames it over it, so a
    // crash or a full disk leaves either the old file or the new one.
    bool writeLevel(int level) override;
    std::string path() const override { return file_.string(); }

    // The path the default constructor uses; empty when no home is known.
    static std::filesystem::path defaultFile();

  private:
    std::filesystem::path file_;
};

} // namespace quorb
