// SPDX-License-Identifier: GPL-3.0-or-later
#include "steering/steering_tick.h"

namespace mazewend {

// Decides from a snapshot of window and game whether the steering timer should run, and how often.
// The interval ignores the first answer: a minimized window still gets one.
bool SteeringTickNeeded(const TickSituation& situation) {
  if (!situation.inFront || situation.minimized || situation.modalOpen || situation.sequenceRunning) return false;
  switch (situation.navigation) {
    case NavJoystick:
    case NavMouse:
    case NavMousePaused: return true;
    default: return false;  // keyboard steering: the keys move the mouse themselves
  }
}

// Pointer steering that is not paused keeps 100 ms even when watched.
int SteeringTickInterval(const TickSituation& situation) {
  return situation.navigation == NavMousePaused && situation.pointerWatched ? WatchedPausedPointerTickMs
                                                                            : SteeringTickMs;
}

}  // namespace mazewend
