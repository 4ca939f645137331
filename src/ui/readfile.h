// Reading a file whose kind nobody checked: a plain file, a pipe, a device.
// Neither the open nor a read may block for good, and no more is read than
// the caller can use.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>

namespace quorb {

enum class ReadResult { Ok, Missing, TooBig, TimedOut, Failed };

// Opens `path` for reading without waiting for a writer (a pipe) or a
// carrier (a terminal line), and describes what was opened in `info`.
// Returns the descriptor, or -1 with errno set.
int openNonBlocking(const char* path, struct stat& info);

// Reads `fd` into `out` (appending) until its end, at most `limit` bytes:
// TooBig when there is more, `out` then holding `limit + 1` bytes. Where
// nothing is ready (an empty pipe, a terminal), waits at most `waitMs` in all
// before giving up with TimedOut. Failed leaves the reason in errno.
ReadResult readBounded(int fd, std::size_t limit, std::string& out, int waitMs);

} // namespace quorb
