// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/size_list.h"

#include <algorithm>

#include "core/numeric_rules.h"

namespace mazewend {

namespace {

// Stored as a 32-bit real, as every twip field is.
Single Stored(double value) { return static_cast<Single>(value); }

// A count of cells rounded to the nearest is at most half a cell over the
// room; one cell less is within it (but never below the list's bound).
Integer WithinRoom(Integer cells, Integer fewest, Single cell, Single room) {
  return cells > fewest && static_cast<double>(cells) * cell > room ? static_cast<Integer>(cells - 1) : cells;
}

}  // namespace

std::string PadNumber(Integer n) {
  std::string s = std::to_string(n);
  // The size test also keeps the unsigned subtraction from wrapping; numbers of three or more
  // characters pass unchanged.
  if (s.size() < 2) s.insert(0, 2 - s.size(), ' ');
  return s;
}

std::string SizeCaption(Integer width, Integer height) { return PadNumber(width) + " x " + PadNumber(height); }

std::vector<SizeEntry> BuildSizeList(SizeEntry first, Single cellW, Single cellH, const ClientLimits& limits) {
  // The clamp's bounds, whole cells outside the work area's own limit.
  const Single clampWidth =
      std::max(Stored(static_cast<double>(MinListedColumns) * cellW),
               std::min(limits.MaxClientWidth, Stored(MaxListedCells * static_cast<double>(cellW))));
  const Single clampHeight =
      std::max(Stored(static_cast<double>(MinListedRows) * cellH),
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
    if (!limits.Centred) {
      W = WithinRoom(W, MinListedColumns, cellW, limits.MaxClientWidth);
      H = WithinRoom(H, MinListedRows, cellH, limits.MaxClientHeight);
    }
  }
  return list;
}

}  // namespace mazewend
