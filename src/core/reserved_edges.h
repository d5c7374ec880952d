// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The room on one monitor that docks and panels leave free, worked out from the
// strips they keep along the edges of the whole screen, where the desktop
// publishes those strips but no work area.

#include <vector>

#include "core/basic_types.h"

namespace mazewend {

// The strips one dock or panel keeps along the edges of the whole screen (all
// monitors together, in device pixels): each edge's thickness, and the first
// and last pixel along that edge that the strip covers.
struct ReservedEdges {
  Long Left = 0;
  Long Right = 0;
  Long Top = 0;
  Long Bottom = 0;
  Long LeftFirstY = 0;
  Long LeftLastY = 0;
  Long RightFirstY = 0;
  Long RightLastY = 0;
  Long TopFirstX = 0;
  Long TopLastX = 0;
  Long BottomFirstX = 0;
  Long BottomLastX = 0;
};

// Strips that run the whole length of their edges, for a dock that gives only
// their thicknesses.
ReservedEdges FullLengthEdges(Long left, Long right, Long top, Long bottom, Long screenWidth, Long screenHeight);

// `monitor` less every strip that reaches into it. A strip keeps its edge of
// the screen, so it only trims the monitors it crosses: a bar along the bottom
// of a short monitor beside a tall one leaves the tall one whole at the bottom.
// If the strips would leave nothing, the whole monitor is taken: no dock can
// mean that.
PixelRect FreeOfReservedEdges(const PixelRect& monitor, Long screenWidth, Long screenHeight,
                              const std::vector<ReservedEdges>& reservations);

}  // namespace mazewend
