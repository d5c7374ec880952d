// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every picture and cursor of the game, drawn by us and compiled in.

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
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

// The same as an image, for tools that run without a display.
QImage Image(Art art);

// The picture for a device-pixel ratio: as many device pixels as its logical
// size covers there (40 for 32 at 1.25), scaled without smoothing, with that
// ratio set, so it is painted pixel for pixel and stays crisp.
QPixmap CrispPixmap(Art art, qreal devicePixelRatio);

// The tip of the pointing hand's index finger.
inline constexpr QPoint HandHotSpot{13, 3};

// The 32 x 32 pointing hand with its hot spot on the finger tip (13, 3).
QCursor HandCursor();

// Every picture, in the order of the enum, for tools and tests that walk them all.
inline constexpr Art AllArt[] = {
    Art::MouseLeft, Art::MouseRight, Art::MouseUp, Art::MouseDown, Art::Cheese, Art::Stone, Art::WindowIcon,
    Art::SmallStone, Art::SmallCheese, Art::SmallKeyboard, Art::SmallJoystick, Art::SmallMouse,
    Art::Keyboard, Art::Joystick, Art::ComputerMouse, Art::StatusStrip,
    Art::FreeSoftware, Art::Mail, Art::WebBrowser,
};

// A short lower-case name of the picture ("mouse_left"), as its file is named.
QString Name(Art art);

}  // namespace mazewend::art
