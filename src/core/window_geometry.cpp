// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_geometry.h"

namespace mazewend {

namespace {

// Stored as a 32-bit real, as every twip field is.
Single Stored(double value) { return static_cast<Single>(value); }

}  // namespace

// Run this before MeasureWorkArea and FitWindow, which both use the frame size stored here.
void MeasureFrame(GameState& state, Long outerWidth, Long outerHeight, Long clientWidth, Long clientHeight) {
  state.FrameWidth = Stored(static_cast<double>(outerWidth - clientWidth) * TwipsPerPixel);
  state.FrameHeight = Stored(static_cast<double>(outerHeight - clientHeight) * TwipsPerPixel);
}

ClientLimits MeasureWorkArea(GameState& state, const PixelRect& workArea, Single statusBarHeight) {
  // Widening to double first keeps the sums and products below out of Long and Single arithmetic;
  // each result is cut to a Single once, when stored.
  const double right = workArea.Right;
  const double left = workArea.Left;
  const double bottom = workArea.Bottom;
  const double top = workArea.Top;
  // Half the sum of the edges is the midpoint even for a monitor that does not start at 0: edges
  // 1920 and 3840 give pixel 2880.
  state.CenterX = Stored((right + left) * TwipsPerPixel / 2);
  state.CenterY = Stored((bottom + top) * TwipsPerPixel / 2);
  // Centred keeps its default of true here, so a caller that cannot centre the window has to clear
  // it.
  ClientLimits limits;
  limits.MaxClientWidth = Stored((right - left) * TwipsPerPixel - state.FrameWidth);
  double height = (bottom - top) * TwipsPerPixel - state.FrameHeight;
  if (state.NoStatusBar == False) height -= statusBarHeight;
  limits.MaxClientHeight = Stored(height);
  return limits;
}

WindowPlacement FitWindow(GameState& state, Single cellW, Single cellH, Single statusBarHeight) {
  // Relies on FrameWidth from MeasureFrame and, further down, on the centre from MeasureWorkArea.
  state.FormWidth = Stored(static_cast<double>(state.MazeWidth) * cellW + state.FrameWidth);
  double height = static_cast<double>(state.MazeHeight) * cellH;
  if (state.NoStatusBar == False) height += statusBarHeight;
  state.FormHeight = Stored(height);

  WindowPlacement placement;
  placement.Left = Stored(static_cast<double>(state.CenterX) - static_cast<double>(state.FormWidth) / 2);
  placement.Top =
      Stored(static_cast<double>(state.CenterY) - static_cast<double>(state.FormHeight) / 2 - statusBarHeight);
  placement.Width = state.FormWidth;
  placement.Height = state.FormHeight;
  return placement;
}

namespace {

// The start of a span of `length` that lies within [low, high) if it can,
// moved as little as possible; a span too long for it starts at `low`.
double WithinSpan(double start, double length, double low, double high) {
  // The high end is settled first so that the low end wins. Within 0 to 100, a start of 90 and
  // length 30 gives 70; length 130 gives -30, then 0.
  if (start + length > high) start = high - length;
  return start < low ? low : start;
}

}  // namespace

WindowPlacement KeepInWorkArea(WindowPlacement placement, Single outerHeight, const PixelRect& workArea) {
  const double left = static_cast<double>(workArea.Left) * TwipsPerPixel;
  const double right = static_cast<double>(workArea.Right) * TwipsPerPixel;
  const double top = static_cast<double>(workArea.Top) * TwipsPerPixel;
  const double bottom = static_cast<double>(workArea.Bottom) * TwipsPerPixel;
  // WithinSpan would pin an overwide window to the left edge, so it is skipped to keep the centred
  // Left.
  if (placement.Width <= right - left)
    placement.Left = Stored(WithinSpan(placement.Left, placement.Width, left, right));
  placement.Top = Stored(WithinSpan(placement.Top, outerHeight, top, bottom));
  return placement;
}

Single Shortfall(const GameState& state, Single cellH, Long clientHeightPixels, Single statusBarHeight) {
  // A maze needing 300 pixels in a client 280 high lacks 20 pixels' worth of twips, plus the
  // status bar if shown. The result is negative when the client is already taller than needed.
  double shortfall =
      static_cast<double>(state.MazeHeight) * cellH - static_cast<double>(clientHeightPixels) * TwipsPerPixel;
  if (state.NoStatusBar == False) shortfall += statusBarHeight;
  return Stored(shortfall);
}

}  // namespace mazewend
