// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What steering needs of the window system, the joystick and the message box.

#include <cstdint>
#include <string_view>

#include "core/basic_types.h"
#include "core/game_state.h"

namespace mazewend {

class WindowServices {
 public:
  virtual ~WindowServices() = default;
  virtual bool IsMainWindowForeground() = 0;
  virtual bool IsMainWindowMinimized() = 0;
  virtual CursorPoint GetCursorPos() = 0;
  // The same, for a tick that only waits for the pointer to move (paused
  // pointer steering): it is asked ten times a second while the answer
  // hardly ever changes, so a platform may answer from what it already knows.
  virtual CursorPoint PausedCursorPos() { return GetCursorPos(); }
  // Where the top-left corner of the main window's client area (the board,
  // below the menu bar) lies on the screen, in pixels. Only the toolkit knows
  // this exactly: window managers draw frames whose bottom edge is thicker
  // than the sides, so it cannot be worked out from the outer and client
  // sizes alone.
  virtual CursorPoint ClientOrigin() = 0;
  // False while GetCursorPos cannot know where the pointer is: on Wayland the
  // game sees the pointer only over its own window, and elsewhere gets the
  // last place seen (or the origin before the first). Pointer steering waits.
  virtual bool IsPointerInSight() { return true; }
};

// A joystick position with each axis in 0..65535.
struct JoystickPosition {
  std::uint32_t X = 0;
  std::uint32_t Y = 0;
  std::uint32_t Z = 0;
  std::uint32_t Buttons = 0;
};

class Joystick {
 public:
  virtual ~Joystick() = default;
  // Reads joystick `id` (0 or 1): 0 on success, anything else is a failed read.
  virtual int GetPosition(Integer id, JoystickPosition& position) = 0;
};

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // A modal question with Yes and No and the error icon; true for Yes.
  virtual bool AskYesNo(std::string_view text, std::string_view caption) = 0;
};

}  // namespace mazewend
