// How far the search has come, told to whoever shows it. The search knows
// nothing of windows; the turn hands it one of these.
#pragma once

namespace quorb {

class Progress {
  public:
    virtual ~Progress() = default;
    // The progress counter after one more root-list entry; 0..100 fills a
    // bar, anything above shows it full.
    virtual void show(int position) = 0;
};

} // namespace quorb
