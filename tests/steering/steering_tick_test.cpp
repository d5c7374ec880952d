// SPDX-License-Identifier: GPL-3.0-or-later
// The steering tick runs only when it can move the mouse or notice the
// pointer; everywhere else it is stopped, so a resting game costs nothing.

#include <gtest/gtest.h>

#include <ostream>

#include "steering/steering_tick.h"

namespace mazewend {
namespace {

struct TickCase {
  const char* name;
  TickSituation situation;
  bool needed;
};

std::ostream& operator<<(std::ostream& out, const TickCase& c) { return out << c.name; }

// {inFront, minimized, modalOpen, sequenceRunning, navigation}
const TickCase TickCases[] = {
    {"pointer in front", {true, false, false, false, NavMouse}, true},
    {"paused pointer in front", {true, false, false, false, NavMousePaused}, true},
    {"joystick in front", {true, false, false, false, NavJoystick}, true},
    {"keyboard in front", {true, false, false, false, NavKeyboard}, false},
    {"unknown mode in front", {true, false, false, false, 7}, false},
    {"pointer behind another window", {false, false, false, false, NavMouse}, false},
    {"paused pointer behind", {false, false, false, false, NavMousePaused}, false},
    {"joystick behind", {false, false, false, false, NavJoystick}, false},
    {"pointer minimized", {false, true, false, false, NavMouse}, false},
    // A window manager may leave a minimized window active.
    {"joystick minimized but active", {true, true, false, false, NavJoystick}, false},
    {"pointer with a dialog open", {true, false, true, false, NavMouse}, false},
    {"joystick with its question open", {false, false, true, false, NavJoystick}, false},
    {"pointer while a piece is eaten", {true, false, false, true, NavMouse}, false},
    {"joystick while a maze is built", {true, false, false, true, NavJoystick}, false},
};

class SteeringTickTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(SteeringTickTest, RunsOnlyWhenATickCanAct) {
  EXPECT_EQ(SteeringTickNeeded(GetParam().situation), GetParam().needed);
}

INSTANTIATE_TEST_SUITE_P(Situations, SteeringTickTest, ::testing::ValuesIn(TickCases));

// Only a paused pointer that the platform watches may tick slowly: every
// other mode that ticks must keep the 100 ms pace, watched or not.
TEST(SteeringTickInterval, SlowOnlyForAWatchedPausedPointer) {
  struct IntervalCase {
    Integer navigation;
    bool watched;
    int ms;
  };
  const IntervalCase cases[] = {
      {NavMousePaused, true, WatchedPausedPointerTickMs},
      {NavMousePaused, false, SteeringTickMs},
      {NavMouse, true, SteeringTickMs},
      {NavJoystick, true, SteeringTickMs},
      {NavKeyboard, true, SteeringTickMs},
  };
  for (const IntervalCase& c : cases) {
    TickSituation situation{true, false, false, false, c.navigation};
    situation.pointerWatched = c.watched;
    EXPECT_EQ(SteeringTickInterval(situation), c.ms) << "navigation " << c.navigation << ", watched " << c.watched;
  }
  EXPECT_EQ(SteeringTickMs, 100);
}

}  // namespace
}  // namespace mazewend
