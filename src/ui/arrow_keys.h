// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's keys and modifiers as steering knows them.

#include <Qt>

#include "core/basic_types.h"

namespace mazewend {

// KeyLeft, KeyUp, KeyRight or KeyDown for an arrow key; 0 for any other key.
Integer SteeringKeyCode(int qtKey);

// Shift 1, Ctrl 2, Alt 4, added up.
Integer ShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace mazewend
