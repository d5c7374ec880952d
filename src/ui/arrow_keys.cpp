// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arrow_keys.h"

#include "steering/steering.h"

namespace mazewend {

// Translates Qt's keys and modifiers into the plain numbers the steering code takes; any other key
// gives 0, which OnKeyDown ignores.
Integer SteeringKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    default: return 0;
  }
}

// The bits combine: Shift with Alt gives 1 | 4 = 5.
Integer ShiftState(Qt::KeyboardModifiers modifiers) {
  Integer shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= 1;
  if (modifiers & Qt::ControlModifier) shift |= 2;
  if (modifiers & Qt::AltModifier) shift |= 4;
  return shift;
}

}  // namespace mazewend
