// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arrow keys, the 100 ms steering tick and the steering modes, with the
// joystick and mouse-pointer ticks.

#include "core/game.h"
#include "core/translatable.h"
#include "steering/steering_platform.h"

namespace mazewend {

inline constexpr const char* JoystickErrorText =
    QT_TRANSLATE_NOOP("mazewend::core", "Error reading joystick position. Try reading another one?");

// Key codes of the arrow keys as the key handler receives them.
inline constexpr Integer KeyLeft = 37;
inline constexpr Integer KeyUp = 38;
inline constexpr Integer KeyRight = 39;
inline constexpr Integer KeyDown = 40;

// Sub-steps wanted toward the left, right, up and down; 0 or less is no move.
struct StepCounts {
  Integer L = 0;
  Integer R = 0;
  Integer U = 0;
  Integer D = 0;
};

// An arrow key asks for this many sub-steps.
inline constexpr Integer KeySubSteps = 3;

// A joystick axis (0..65535) asks for one sub-step per 4000 units beyond the
// dead zone between these two positions. The zone is lopsided on purpose: the
// left and upper sides reach MaxSteps, the right and lower sides top out at 6.
inline constexpr double JoystickSubStepsPerUnit = 0.00025;
inline constexpr Long JoystickDeadZoneLow = 34576;
inline constexpr Long JoystickDeadZoneHigh = 40960;

// Counts from a joystick position, capped at MaxSteps.
StepCounts JoystickCounts(Long x, Long y, Single maxSteps);

// What one pointer tick compares: the pointer and the mouse picture, both
// placed on the screen.
struct PointerView {
  CursorPoint cursor;        // the pointer on the screen, pixels
  CursorPoint clientOrigin;  // the board's top-left corner on the screen, pixels
  Single mouseLeft = 0;      // the mouse picture's place on the board, twips
  Single mouseTop = 0;
  Single cellW = 0;  // the picture's size, one cell, twips
  Single cellH = 0;
  Single maxSteps = 0;
};

// Pointer steering asks for one sub-step toward a side for every 4 pixels the
// pointer lies beyond that edge of the mouse picture, up to maxSteps.
inline constexpr Long PointerPixelsPerSubStep = 4;
StepCounts PointerCounts(const PointerView& view);

// The direction of the largest count; ties keep the earlier of left, right,
// up, down, and no positive count leaves DirLeft.
Integer DominantDirection(const StepCounts& counts);

class Steering {
 public:
  Steering(Game& game, WindowServices& window, Joystick& joystick, MessageBox& messageBox);

  // An arrow key moves up to KeySubSteps sub-steps and pauses pointer steering. Other
  // keys, and the state of Shift, are ignored.
  void OnKeyDown(Integer keyCode, Integer shift);

  // One tick of the current steering mode, only while the main window is in
  // front and not minimized.
  void Tick();

  void SteerByJoystick();
  CursorPoint SteerByMouse();

 private:
  void MoveByCounts(const StepCounts& counts);

  Game& game_;
  GameState& state_;
  WindowServices& window_;
  Joystick& joystick_;
  MessageBox& messageBox_;
  bool asking_ = false;
};

}  // namespace mazewend
