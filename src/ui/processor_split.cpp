#include "ui/processor_split.h"

#include <dirent.h>

#include <cstdlib>

namespace mazewend {

void ProcessorSplit::Split(std::thread& helper) {
  if (active_ || !helper.joinable()) return;
  // A process allowed more processors than a cpu_set_t holds is left alone.
  if (sched_getaffinity(0, sizeof allowed_, &allowed_) != 0) return;
  const int here = sched_getcpu();
  if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &allowed_)) return;
  others_ = allowed_;
  CPU_CLR(here, &others_);
  if (CPU_COUNT(&others_) == 0) return;
  CPU_ZERO(&mine_);
  CPU_SET(here, &mine_);
  // The helper first: once it may not run here it moves at once, even if it
  // is queued behind this thread already.
  helper_ = helper.native_handle();
  if (pthread_setaffinity_np(helper_, sizeof others_, &others_) != 0) return;
  active_ = true;
  sched_setaffinity(0, sizeof mine_, &mine_);
}

ProcessorSplit::~ProcessorSplit() { Release(); }

void ProcessorSplit::Release() {
  if (!active_) return;
  active_ = false;
  sched_setaffinity(0, sizeof allowed_, &allowed_);
  pthread_setaffinity_np(helper_, sizeof allowed_, &allowed_);
  // Threads the two started meanwhile (Qt's display and bus threads) took
  // their masks; a thread kept elsewhere by anyone else is left as it is.
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return;
  while (const dirent* entry = readdir(tasks)) {
    const pid_t thread = static_cast<pid_t>(std::atoi(entry->d_name));
    if (thread <= 0) continue;
    cpu_set_t mask;
    if (sched_getaffinity(thread, sizeof mask, &mask) != 0) continue;
    if (CPU_EQUAL(&mask, &mine_) || CPU_EQUAL(&mask, &others_)) sched_setaffinity(thread, sizeof allowed_, &allowed_);
  }
  closedir(tasks);
}

}  // namespace mazewend
