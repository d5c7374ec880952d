#pragma once

// The arrow keys, the 100 ms steering tick and the steering modes, with the
// joystick and mouse-pointer ticks.

#include "core/game.h"
#include "core/translatable.h"
#include "steering/steering_platform.h"

namespace mazewend {

inline constexpr const char* JoystickErrorText =
    QT_TRANSLATE_NOOP("mazewend::core", "Error reading joystick position. Try reading another one?");
// The question's caption is the program's name, which no language changes.
inline constexpr const char* ProgramTitle = "Mazewend";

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

// Counts from a joystick position, capped at MaxSteps.
StepCounts JoystickCounts(Long x, Long y, Single maxSteps);

// Counts from the cursor and the mouse picture's place on the screen: the
// client area's origin there plus the picture's position in the client area.
StepCounts PointerCounts(const CursorPoint& cursor, const CursorPoint& clientOrigin, Single mouseLeft,
                         Single mouseTop, Single cellW, Single cellH, Single twipsPerPixelX, Single twipsPerPixelY,
                         Single maxSteps);

// The direction of the largest count; ties keep the earlier of left, right,
// up, down, and no positive count leaves DirLeft.
Integer DominantDirection(const StepCounts& counts);

class Steering {
 public:
  Steering(Game& game, WindowServices& window, Joystick& joystick, MessageBox& messageBox);

  // An arrow key moves up to 3 sub-steps and pauses pointer steering. Other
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
