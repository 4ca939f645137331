#include "tools/busy_core.h"

#ifdef __linux__
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quorb::tools {

#ifdef __linux__
namespace {

// Moves the calling thread off processor `last`, then allows it every
// processor of `set` again. A program started next to a busy one would
// otherwise share its processor until the scheduler gets round to moving
// it, which it may take a second to do; on a desktop where the other
// program has been busy for a while, that has long happened.
void settleOff(const cpu_set_t& set, int last) {
    cpu_set_t others = set;
    CPU_CLR(last, &others);
    if (CPU_COUNT(&others) == 0) return;
    if (sched_setaffinity(0, sizeof others, &others) == 0) sched_setaffinity(0, sizeof set, &set);
}

} // namespace
#endif

BusyCore::BusyCore() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return;
    int last = -1;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) last = c;
    if (last < 0) return;
    const pid_t pid = fork();
    if (pid != 0) {
        child = pid;
        settleOff(set, last);
        return;
    }
    // The child: gone with its parent, however the parent ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1) _exit(0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(last, &one);
    sched_setaffinity(0, sizeof one, &one);
    volatile unsigned long spin = 0;
    for (;;) spin = spin + 1;
#endif
}

BusyCore::~BusyCore() {
#ifdef __linux__
    if (child <= 0) return;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
#endif
}

} // namespace quorb::tools
