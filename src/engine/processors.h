// The processors the calling thread may run on, for the search's second
// thread and the tools that time it.
#pragma once

namespace quorb {

// How many processors the calling thread may run on; at least 1.
int processorCount();

// Moves the calling thread off processor `cpu` at once, where it may run on
// another, then allows it every processor it was allowed before, so that
// the scheduler is free again from where it now stands. Nothing where the
// platform cannot say, or `cpu` is its only processor.
void moveOffProcessor(int cpu);

} // namespace quorb
