// A processor kept busy by another process, as a browser or a build keeps
// one busy on a desktop, for timing the computer's turn on such a machine.
#pragma once

namespace quorb::tools {

class BusyCore {
  public:
    // Starts a child process that spins on the last processor this one may
    // run on, and never stops by itself; this process stays free to use all.
    // False from started() where it could not be started.
    BusyCore();
    ~BusyCore();
    BusyCore(const BusyCore&) = delete;
    BusyCore& operator=(const BusyCore&) = delete;

    bool started() const { return child > 0; }

  private:
    int child = -1;
};

} // namespace quorb::tools
