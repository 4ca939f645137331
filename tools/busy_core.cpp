#include "tools/busy_core.h"

#include "engine/processors.h"

#ifdef __linux__
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quorb::tools {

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
        // A program started next to a busy one would share its processor
        // until the scheduler gets round to moving it, which may take a
        // second; on a desktop where the other program has been busy for a
        // while, that has long happened.
        moveOffProcessor(last);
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
    // Collects the killed child, which would otherwise remain as a zombie.
    waitpid(child, nullptr, 0);
#endif
}

} // namespace quorb::tools
