/*
 * Opens a file in non-blocking mode and reads it under a size limit and a deadline. The caller
 * closes the descriptor; bytes read before a failure, timeout or overrun stay in the output.
 */
#include "ui/readfile.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace quorb {

int openNonBlocking(const char* path, struct stat& info) {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &info) != 0) {
        // close may overwrite errno, which the caller turns into its message.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

ReadResult readBounded(int fd, std::size_t limit, std::string& out, int waitMs) {
    using Clock = std::chrono::steady_clock;
    // One deadline for the whole call, so a slow trickle of bytes cannot extend it.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    const std::size_t start = out.size();
    char buf[4096];
    while (out.size() - start <= limit) {
        // Waits before reading too: a pipe that no writer has opened yet
        // reads as ended, but is only ready once one has come and gone.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        // A negative timeout would make poll wait forever, so a passed deadline counts as 0.
        const int ready = ::poll(&p, 1, static_cast<int>(std::max<long long>(left, 0)));
        if (ready < 0 && errno != EINTR) return ReadResult::Failed;
        if (ready == 0) return ReadResult::TimedOut;
        // Reaches one byte past the limit: with limit 10 and 8 read, want is 3, and an 11th byte
        // proves TooBig.
        const std::size_t want = std::min(sizeof buf, limit + 1 - (out.size() - start));
        const ssize_t n = ::read(fd, buf, want);
        if (n == 0) return ReadResult::Ok;
        if (n > 0)
            out.append(buf, static_cast<std::size_t>(n));
        else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return ReadResult::Failed;
    }
    return ReadResult::TooBig;
}

} // namespace quorb
