// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// When the 100 ms steering tick has anything to do. Outside those situations
// the timer is stopped, so a game left open costs no wakeups at all.

#include "core/basic_types.h"

namespace mazewend {

struct TickSituation {
  bool inFront = false;  // the main window is the active window
  bool minimized = false;
  bool modalOpen = false;        // a dialog or message box of the program
  bool sequenceRunning = false;  // eating, winning or building a new game
  Integer navigation = 0;
  // The platform reports pointer motion by itself (X11's raw motion): a
  // paused pointer then needs no tick to notice that it moved.
  bool pointerWatched = false;
};

// True when a tick could move the mouse or notice the pointer: the window in
// front and free, steering by joystick, pointer or paused pointer. A paused
// pointer needs the tick to see that the pointer has moved.
bool SteeringTickNeeded(const TickSituation& situation);

// The tick's interval: 100 ms, except for a paused pointer that the platform
// watches. Its motion calls the tick at once, so only a pointer moved without
// motion (warped by another program) waits for the tick: once a second.
inline constexpr int SteeringTickMs = 100;
inline constexpr int WatchedPausedPointerTickMs = 1000;
int SteeringTickInterval(const TickSituation& situation);

}  // namespace mazewend
