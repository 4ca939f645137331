// The settings file: one integer, the level, in an INI file.
#pragma once

#include <string>

namespace quorb {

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

} // namespace quorb
