// A stream that gives its text and then fails as a read() of a folder does
// under libstdc++'s file buffer: by throwing, with the system's reason.
#pragma once

#include <cerrno>
#include <ios>
#include <streambuf>
#include <string>
#include <system_error>

namespace quorb::test {

class FailingBuffer : public std::streambuf {
  public:
    explicit FailingBuffer(std::string text) : text(std::move(text)) {
        char* p = this->text.data();
        setg(p, p, p + this->text.size());
    }

  protected:
    int_type underflow() override {
        throw std::ios_base::failure("basic_filebuf::underflow error reading the file",
                                     std::error_code(EISDIR, std::generic_category()));
    }

  private:
    std::string text;
};

} // namespace quorb::test
