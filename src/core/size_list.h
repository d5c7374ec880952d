// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Size menu's list of maze sizes, as plain arithmetic on twips so it can be
// checked without a window.

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/window_geometry.h"

namespace mazewend {

// Each entry of the list is this much larger than the one before, per direction.
inline constexpr double SizeGrowth = 1.3;

// Captions have room for two digits, and the generator needs three rows; the
// list never goes beyond these bounds whatever the screen.
inline constexpr Integer MaxListedCells = 99;
inline constexpr Integer MinListedColumns = 1;
inline constexpr Integer MinListedRows = MinMazeRows;

// n right-aligned in two characters: 8 gives " 8", 10 gives "10".
std::string PadNumber(Integer n);

// "W x H" with both numbers padded: " 8 x  5", "18 x 11".
std::string SizeCaption(Integer width, Integer height);

struct SizeEntry {
  Integer W = 0;
  Integer H = 0;
  friend bool operator==(const SizeEntry&, const SizeEntry&) = default;
};

// The first size of the list, member 0 of the Size menu.
inline constexpr SizeEntry FirstSize{8, 5};

// The sizes on offer, starting with first. Each entry grows by SizeGrowth and
// is clamped to the client limits; the list ends when an entry repeats the one
// before. The clamp also keeps every entry within MaxListedCells and at least
// MinListedColumns x MinListedRows, so a huge screen stops at 99 and a tiny or
// odd one never offers a size the generator cannot lay out. Where the window
// is not centred (limits.Centred), a size that rounding took over the room
// has one cell less in that direction.
std::vector<SizeEntry> BuildSizeList(SizeEntry first, Single cellW, Single cellH, const ClientLimits& limits);

}  // namespace mazewend
