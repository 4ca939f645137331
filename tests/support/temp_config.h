// A throw-away XDG_CONFIG_HOME for tests that touch the settings file, so the
// real ~/.config is never read or written.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace quorb::test {

// Points XDG_CONFIG_HOME at a fresh folder while the object lives, then puts the earlier value
// back and deletes the folder. The variable belongs to the whole process, so two such objects must
// be nested, the inner one ending first.
class TempConfigHome {
  public:
    TempConfigHome() {
        // mkdtemp writes the chosen name over the X's, so it needs a string it may change.
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorb-test-XXXXXX").string();
        dir_ = ::mkdtemp(tmpl.data());
        // old_ stays empty if the variable was unset, which differs from set but empty.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
        ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    }
    ~TempConfigHome() {
        if (old_) {
            ::setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        std::error_code ec;
        // A test may have taken rights away from the folder; without them remove_all could not
        // empty it.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    TempConfigHome(const TempConfigHome&) = delete;
    TempConfigHome& operator=(const TempConfigHome&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path folder() const { return dir_ / "quorb"; }
    std::filesystem::path file() const { return folder() / "Quorby.ini"; }

  private:
    std::filesystem::path dir_;
    std::optional<std::string> old_;
};

} // namespace quorb::test
