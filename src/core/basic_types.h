// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's arithmetic is defined on fixed-width types: a 16-bit Integer, a
// 32-bit Long and a 32-bit Single. Truth values are Integers holding -1 or 0,
// because the stored settings and the preview logic depend on that encoding.

#include <cstdint>

namespace mazewend {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;

inline constexpr Integer True = -1;
inline constexpr Integer False = 0;

constexpr Integer ToTruth(bool value) { return value ? True : False; }

// Direction codes, in the order the generator turns through them.
inline constexpr Integer DirLeft = 0;
inline constexpr Integer DirRight = 1;
inline constexpr Integer DirUp = 2;
inline constexpr Integer DirDown = 3;
inline constexpr Integer DirStopped = 4;

// Steering modes. NavMousePaused is never stored: it only lives in memory
// while an arrow key has interrupted pointer steering.
inline constexpr Integer NavKeyboard = 0;
inline constexpr Integer NavJoystick = 1;
inline constexpr Integer NavMouse = 2;
inline constexpr Integer NavMousePaused = 3;

// A rectangle in screen pixels: left, top, right, bottom. Right and bottom lie
// just outside it.
struct PixelRect {
  Long Left = 0;
  Long Top = 0;
  Long Right = 0;
  Long Bottom = 0;
};

// Lengths inside the game are twips; Qt's device-pixel ratio handles HiDPI,
// so a logical pixel is always 15 twips.
inline constexpr int TwipsPerPixel = 15;

// The one conversion from twips to logical pixels, for every view of the game:
// to the nearest pixel, halves away from zero. Truncating would draw a sprite
// up to a pixel short of where its twips put it, and differently in each view.
constexpr int TwipsToPixels(double twips) {
  const double pixels = twips / TwipsPerPixel;
  return pixels >= 0 ? static_cast<int>(pixels + 0.5) : -static_cast<int>(-pixels + 0.5);
}

}  // namespace mazewend
