// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's one name.

namespace mazewend {

// The window's title, the joystick question's caption, the settings store's
// application key, the first word of the About box and of every message on
// standard error.
inline constexpr const char* ProgramName = "Mazewend";

}  // namespace mazewend
