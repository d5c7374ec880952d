#include "core/size_list.h"

#include <algorithm>

#include "core/numeric_rules.h"

namespace mazewend {

namespace {

// Stored as a 32-bit real, as every twip field is.
Single Stored(double value) { return static_cast<Single>(value); }

}  // namespace

std::string PadNumber(Integer n) {
  std::string s = std::to_string(n);
  if (s.size() < 2) s.insert(0, 2 - s.size(), ' ');
  return s;
}

std::string SizeCaption(Integer width, Integer height) { return PadNumber(width) + " x " + PadNumber(height); }

void MeasureFrame(GameState& state, Long outerWidth, Long outerHeight, Long clientWidth, Long clientHeight,
                  Single twipsPerPixelX, Single twipsPerPixelY) {
  state.FrameWidth = Stored(static_cast<double>(outerWidth - clientWidth) * twipsPerPixelX);
  state.FrameHeight = Stored(static_cast<double>(outerHeight - clientHeight) * twipsPerPixelY);
}

ClientLimits MeasureWorkArea(GameState& state, const PixelRect& workArea, Single twipsPerPixelX,
                             Single twipsPerPixelY, Single statusBarHeight) {
  const double right = workArea.Right;
  const double left = workArea.Left;
  const double bottom = workArea.Bottom;
  const double top = workArea.Top;
  state.CenterX = Stored((right + left) * twipsPerPixelX / 2);
  state.CenterY = Stored((bottom + top) * twipsPerPixelY / 2);
  ClientLimits limits;
  limits.MaxClientWidth = Stored((right - left) * twipsPerPixelX - state.FrameWidth);
  double height = (bottom - top) * twipsPerPixelY - state.FrameHeight;
  if (state.NoStatusBar == False) height -= statusBarHeight;
  limits.MaxClientHeight = Stored(height);
  return limits;
}

std::vector<SizeEntry> BuildSizeList(SizeEntry first, Single cellW, Single cellH, const ClientLimits& limits) {
  // The clamp's bounds, whole cells outside the work area's own limit.
  const Single clampWidth = std::max(Stored(static_cast<double>(MinListedColumns) * cellW),
                                     std::min(limits.MaxClientWidth, Stored(MaxListedCells * static_cast<double>(cellW))));
  const Single clampHeight = std::max(Stored(static_cast<double>(MinListedRows) * cellH),
                                      std::min(limits.MaxClientHeight, Stored(MaxListedCells * static_cast<double>(cellH))));

  std::vector<SizeEntry> list;
  Integer W = first.W;
  Integer H = first.H;
  Single growWidth = Stored(static_cast<double>(W) * cellW);
  Single growHeight = Stored(static_cast<double>(H) * cellH);
  Integer previousW = 0;
  Integer previousH = 0;
  while (W != previousW || H != previousH) {
    previousW = W;
    previousH = H;
    list.push_back(SizeEntry{W, H});
    growWidth = Stored(growWidth * SizeGrowth);
    if (growWidth > clampWidth) growWidth = clampWidth;
    growHeight = Stored(growHeight * SizeGrowth);
    if (growHeight > clampHeight) growHeight = clampHeight;
    W = CInt(static_cast<double>(growWidth) / cellW);
    H = CInt(static_cast<double>(growHeight) / cellH);
  }
  return list;
}

WindowPlacement FitWindow(GameState& state, Single cellW, Single cellH, Single statusBarHeight) {
  state.FormWidth = Stored(static_cast<double>(state.MazeWidth) * cellW + state.FrameWidth);
  double height = static_cast<double>(state.MazeHeight) * cellH;
  if (state.NoStatusBar == False) height += statusBarHeight;
  state.FormHeight = Stored(height);

  WindowPlacement placement;
  placement.Left = Stored(static_cast<double>(state.CenterX) - static_cast<double>(state.FormWidth) / 2);
  placement.Top = Stored(static_cast<double>(state.CenterY) - static_cast<double>(state.FormHeight) / 2 -
                         statusBarHeight);
  placement.Width = state.FormWidth;
  placement.Height = state.FormHeight;
  return placement;
}

Single Shortfall(const GameState& state, Single cellH, Long clientHeightPixels, Single twipsPerPixelY,
                 Single statusBarHeight) {
  double shortfall = static_cast<double>(state.MazeHeight) * cellH -
                     static_cast<double>(clientHeightPixels) * twipsPerPixelY;
  if (state.NoStatusBar == False) shortfall += statusBarHeight;
  return Stored(shortfall);
}

}  // namespace mazewend
