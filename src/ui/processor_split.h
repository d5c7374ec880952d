#pragma once

#include <pthread.h>
#include <sched.h>

#include <thread>

namespace mazewend {

// Keeps the calling thread and a helper thread on different processors until
// released.
//
// A new thread starts on the processor of the thread that made it, and a woken
// one often on its waker's. On some virtual machines the scheduler then leaves
// the two taking turns on one processor for 10 to 20 ms while the other
// processor idles: for a helper meant to run beside a 25 ms start-up, all of
// its use lost.
class ProcessorSplit {
 public:
  ProcessorSplit() = default;
  // Releases both, if not done yet.
  ~ProcessorSplit();
  ProcessorSplit(const ProcessorSplit&) = delete;
  ProcessorSplit& operator=(const ProcessorSplit&) = delete;

  // Keeps the calling thread on the processor it runs on and the helper on the
  // others the process may use. Does nothing when there is only one.
  void Split(std::thread& helper);

  // From the thread that split, before the helper ends: both threads, and
  // every thread they started meanwhile (which took their processors), may run
  // on any of the process's processors again.
  void Release();

  bool active() const { return active_; }

 private:
  pthread_t helper_{};
  cpu_set_t allowed_{};
  cpu_set_t mine_{};
  cpu_set_t others_{};
  bool active_ = false;
};

}  // namespace mazewend
