#include "ui/global_menu_probe.h"

#include <utility>

namespace mazewend {

void GlobalMenuProbe::Asked(Answer answer) {
  const std::lock_guard lock(mutex_);
  if (!decided_) answer_ = std::move(answer);
}

bool GlobalMenuProbe::KnownAbsent() {
  Answer answer;
  {
    const std::lock_guard lock(mutex_);
    decided_ = true;
    answer = std::exchange(answer_, nullptr);
  }
  // The wait happens outside the lock, and the answer (with whatever it holds
  // of the bus) is let go here, on the main thread.
  return answer && answer() == false;
}

}  // namespace mazewend
