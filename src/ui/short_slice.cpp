#include "ui/short_slice.h"

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace mazewend {

namespace {

// The kernel's struct sched_attr (its first version, which every kernel with
// the call takes); the C library of the oldest systems we build on does not
// declare it.
struct SchedulingAttributes {
  std::uint32_t size;
  std::uint32_t policy;
  std::uint64_t flags;
  std::int32_t nice;
  std::uint32_t priority;
  std::uint64_t runtime;  // for the normal policies: the turn, where custom
  std::uint64_t deadline;
  std::uint64_t period;
  std::uint32_t utilizationMin;
  std::uint32_t utilizationMax;
};

bool Read(SchedulingAttributes& attributes) {
  attributes = {};
  return syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) == 0;
}

// The one flag that is a setting of the thread's own; the others ask for
// changes (utilization clamps and the like) that are not ours to make.
constexpr std::uint64_t ResetOnForkFlag = 0x01;

bool Write(SchedulingAttributes attributes) {
  attributes.size = sizeof attributes;
  attributes.flags &= ResetOnForkFlag;
  return syscall(SYS_sched_setattr, 0, &attributes, 0) == 0;
}

bool TakesTurns(std::uint32_t policy) { return policy == SCHED_OTHER || policy == SCHED_BATCH; }

}  // namespace

ShortSlice::ShortSlice() {
  SchedulingAttributes attributes;
  // Real-time and idle threads are scheduled otherwise: left alone.
  if (!Read(attributes) || !TakesTurns(attributes.policy)) return;
  previous_ = attributes.runtime;
  attributes.runtime = TurnNanoseconds;
  taken_ = Write(attributes);
}

ShortSlice::~ShortSlice() {
  if (!taken_) return;
  SchedulingAttributes attributes;
  if (!Read(attributes) || !TakesTurns(attributes.policy)) return;
  attributes.runtime = previous_;
  Write(attributes);
}

std::uint64_t ShortSlice::CurrentTurn() {
  SchedulingAttributes attributes;
  if (!Read(attributes) || !TakesTurns(attributes.policy)) return 0;
  return attributes.runtime;
}

}  // namespace mazewend
