#pragma once

// Every picture and cursor of the game, drawn by us and compiled in as Qt
// resources.

#include <QCursor>
#include <QPixmap>
#include <QString>

namespace mazewend::art {

enum class Art {
  // 32 x 32, the board's pictures (mouse and cheese with transparent surroundings, the stone opaque)
  MouseLeft,
  MouseRight,
  MouseUp,
  MouseDown,
  Cheese,
  Stone,
  WindowIcon,  // 32 x 32 light grey square spiral on black
  // 16 x 16, status-bar panels and decoration
  SmallStone,
  SmallCheese,
  SmallKeyboard,
  SmallJoystick,
  SmallMouse,
  // 32 x 32, Settings dialog
  Keyboard,
  Joystick,
  ComputerMouse,
  StatusStrip,  // 104 x 26, opaque
  // 32 x 32, About dialog
  FreeSoftware,
  Mail,
  WebBrowser,
};

// The picture at its own size.
QPixmap Pixmap(Art art);

// The picture scaled by the nearest whole factor for a device-pixel ratio,
// without smoothing, with that ratio set: crisp pixel art on HiDPI screens.
QPixmap CrispPixmap(Art art, qreal devicePixelRatio);

// The 32 x 32 pointing hand with its hot spot on the finger tip (13, 3).
QCursor HandCursor();

}  // namespace mazewend::art
