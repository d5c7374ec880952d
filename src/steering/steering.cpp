// SPDX-License-Identifier: GPL-3.0-or-later
#include "steering/steering.h"

#include <limits>

#include "core/numeric_rules.h"
#include "core/program_name.h"

namespace mazewend {

namespace {

Integer Capped(Integer count, Single maxSteps) { return count > maxSteps ? CInt(maxSteps) : count; }

// trunc(pixels / PointerPixelsPerSubStep), stored as an Integer.
Integer SubSteps(Long pixels) {
  const Long quarter = pixels / PointerPixelsPerSubStep;  // C++ division drops the fraction toward zero
  if (quarter > std::numeric_limits<Integer>::max()) return std::numeric_limits<Integer>::max();
  if (quarter < std::numeric_limits<Integer>::min()) return std::numeric_limits<Integer>::min();
  return static_cast<Integer>(quarter);
}

}  // namespace

StepCounts JoystickCounts(Long x, Long y, Single maxSteps) {
  StepCounts counts;
  counts.L = Capped(CInt(JoystickSubStepsPerUnit * (JoystickDeadZoneLow - x)), maxSteps);
  counts.R = Capped(CInt(JoystickSubStepsPerUnit * (x - JoystickDeadZoneHigh)), maxSteps);
  counts.U = Capped(CInt(JoystickSubStepsPerUnit * (JoystickDeadZoneLow - y)), maxSteps);
  counts.D = Capped(CInt(JoystickSubStepsPerUnit * (y - JoystickDeadZoneHigh)), maxSteps);
  return counts;
}

StepCounts PointerCounts(const PointerView& view) {
  // The client area's true place, not one worked out from the outer size as
  // if every border were as thick as the side ones: under a frame with a
  // thicker bottom edge that would put the picture a few pixels too low, and
  // the dead zone would no longer be 4 pixels on every side.
  const Long px = CLng(static_cast<double>(view.clientOrigin.x) + static_cast<double>(view.mouseLeft) / TwipsPerPixel);
  const Long py = CLng(static_cast<double>(view.clientOrigin.y) + static_cast<double>(view.mouseTop) / TwipsPerPixel);
  const double widthPixels = static_cast<double>(view.cellW) / TwipsPerPixel;
  const double heightPixels = static_cast<double>(view.cellH) / TwipsPerPixel;
  const CursorPoint& cursor = view.cursor;

  StepCounts counts;
  counts.L = Capped(SubSteps(px - cursor.x), view.maxSteps);
  counts.R = Capped(SubSteps(CLng(cursor.x - (px + widthPixels))), view.maxSteps);
  counts.U = Capped(SubSteps(py - cursor.y), view.maxSteps);
  counts.D = Capped(SubSteps(CLng(cursor.y - (py + heightPixels))), view.maxSteps);
  return counts;
}

Integer DominantDirection(const StepCounts& counts) {
  Integer best = 0;
  Integer dominant = DirLeft;
  const Integer values[4] = {counts.L, counts.R, counts.U, counts.D};
  for (Integer direction = DirLeft; direction <= DirDown; ++direction) {
    if (values[direction] > best) {
      best = values[direction];
      dominant = direction;
    }
  }
  return dominant;
}

Steering::Steering(Game& game, WindowServices& window, Joystick& joystick, MessageBox& messageBox)
    : game_(game), state_(game.State()), window_(window), joystick_(joystick), messageBox_(messageBox) {}

void Steering::OnKeyDown(Integer keyCode, Integer /*shift*/) {
  Integer direction = 0;
  switch (keyCode) {
    case KeyLeft: direction = DirLeft; break;
    case KeyUp: direction = DirUp; break;
    case KeyRight: direction = DirRight; break;
    case KeyDown: direction = DirDown; break;
    default: return;
  }
  // The key pauses pointer steering even while a piece is being eaten; only
  // its move is dropped then, so the pointer does not take over again the
  // moment the eating wait ends.
  if (state_.Navigation == NavMouse) state_.Navigation = NavMousePaused;
  if (game_.InSequence()) return;
  game_.MoveMouse(direction, KeySubSteps, direction);
}

void Steering::Tick() {
  if (!window_.IsMainWindowForeground() || window_.IsMainWindowMinimized()) return;
  if (game_.InSequence() || asking_) return;
  switch (state_.Navigation) {
    case NavJoystick: SteerByJoystick(); break;
    case NavMouse:
      if (!window_.IsPointerInSight()) break;
      state_.LastCursor = SteerByMouse();
      break;
    case NavMousePaused: {
      if (!window_.IsPointerInSight()) break;
      const CursorPoint cursor = window_.PausedCursorPos();
      if (cursor.x != state_.LastCursor.x || cursor.y != state_.LastCursor.y) state_.Navigation = NavMouse;
      break;
    }
    default: break;
  }
}

void Steering::SteerByJoystick() {
  if (state_.JoystickId != 0 && state_.JoystickId != 1) state_.JoystickId = 0;
  JoystickPosition position;
  if (joystick_.GetPosition(state_.JoystickId, position) != 0) {
    // The box is modal; a tick that fires meanwhile must not ask again.
    asking_ = true;
    const bool tryAnother = messageBox_.AskYesNo(JoystickErrorText, ProgramName);
    asking_ = false;
    if (tryAnother) {
      state_.JoystickId = state_.JoystickId == 0 ? 1 : 0;
    } else {
      state_.Navigation = NavKeyboard;
    }
    return;
  }
  MoveByCounts(JoystickCounts(static_cast<Long>(position.X), static_cast<Long>(position.Y), state_.MaxSteps));
}

CursorPoint Steering::SteerByMouse() {
  const Board& board = game_.GameBoard();
  PointerView view;
  view.cursor = window_.GetCursorPos();
  view.clientOrigin = window_.ClientOrigin();
  view.mouseLeft = board.MyMouse().Left;
  view.mouseTop = board.MyMouse().Top;
  view.cellW = board.CellW();
  view.cellH = board.CellH();
  view.maxSteps = state_.MaxSteps;
  MoveByCounts(PointerCounts(view));
  return view.cursor;
}

void Steering::MoveByCounts(const StepCounts& counts) {
  const Integer dominant = DominantDirection(counts);
  if (counts.L > 0) {
    game_.MoveMouse(DirLeft, counts.L, dominant);
  } else if (counts.R > 0) {
    game_.MoveMouse(DirRight, counts.R, dominant);
  }
  if (counts.U > 0) {
    game_.MoveMouse(DirUp, counts.U, dominant);
  } else if (counts.D > 0) {
    game_.MoveMouse(DirDown, counts.D, dominant);
  }
}

}  // namespace mazewend
