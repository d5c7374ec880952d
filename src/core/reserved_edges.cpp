// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reserved_edges.h"

#include <algorithm>

namespace mazewend {

namespace {

// Whether the pixels first to last (both included) meet [begin, end).
bool Meets(Long first, Long last, Long begin, Long end) { return first < end && last >= begin; }

}  // namespace

// The strips are given as inclusive pixel ranges, as Meets expects, so a screen 1080 high yields 0
// to 1079 for the left and right edges.
ReservedEdges FullLengthEdges(Long left, Long right, Long top, Long bottom, Long screenWidth, Long screenHeight) {
  return ReservedEdges{left, right,           top, bottom,         0, screenHeight - 1, 0, screenHeight - 1,
                       0,    screenWidth - 1, 0,   screenWidth - 1};
}

PixelRect FreeOfReservedEdges(const PixelRect& monitor, Long screenWidth, Long screenHeight,
                              const std::vector<ReservedEdges>& reservations) {
  PixelRect free = monitor;
  // Each overlap test uses the untouched monitor, not the shrinking free, so the order of the
  // reservations cannot change the result.
  for (const ReservedEdges& edges : reservations) {
    if (edges.Left > 0 && Meets(edges.LeftFirstY, edges.LeftLastY, monitor.Top, monitor.Bottom))
      free.Left = std::max(free.Left, edges.Left);
    // Thickness counts inwards from the whole screen's edge: 50 on a screen 3840 wide gives 3790,
    // which leaves a monitor ending at 1920 untrimmed.
    if (edges.Right > 0 && Meets(edges.RightFirstY, edges.RightLastY, monitor.Top, monitor.Bottom))
      free.Right = std::min(free.Right, screenWidth - edges.Right);
    if (edges.Top > 0 && Meets(edges.TopFirstX, edges.TopLastX, monitor.Left, monitor.Right))
      free.Top = std::max(free.Top, edges.Top);
    if (edges.Bottom > 0 && Meets(edges.BottomFirstX, edges.BottomLastX, monitor.Left, monitor.Right))
      free.Bottom = std::min(free.Bottom, screenHeight - edges.Bottom);
  }
  // One collapsed direction drops the trims of both.
  if (free.Left >= free.Right || free.Top >= free.Bottom) return monitor;
  return free;
}

}  // namespace mazewend
