// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the generator tests: a stable fingerprint of a finished
// maze, and a few measurements of its shape.

#include <cstdint>

#include "core/game_state.h"

namespace mazewend::test {

// FNV-1a over everything a finished attempt leaves behind: the start, every
// cell of the maze's corner, the paths in use and the cheese. Two runs that
// made the same draws and the same decisions give the same number.
inline std::uint64_t MazeFingerprint(const GameState& state) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  auto add = [&hash](int value) {
    const auto bits = static_cast<std::uint16_t>(value);
    for (int shift = 0; shift < 16; shift += 8) {
      hash ^= (bits >> shift) & 0xFFu;
      hash *= 0x100000001b3ULL;
    }
  };
  add(state.MazeWidth);
  add(state.MazeHeight);
  add(state.StartX);
  add(state.StartY);
  add(state.StartDirection);
  for (int x = 0; x < state.MazeWidth; ++x) {
    for (int y = 0; y < state.MazeHeight; ++y) add(state.Grid[x][y]);
  }
  add(state.PathCount);
  for (int i = 1; i <= state.PathCount; ++i) {
    const PathRecord& p = state.Paths[i];
    for (int v : {p.X, p.Y, p.Direction, p.Length, p.BranchLength}) add(v);
  }
  add(state.CheeseCount);
  for (int i = 1; i <= state.CheeseCount; ++i) {
    const CheeseRecord& c = state.Cheeses[i];
    for (int v : {c.X, c.Y, c.Eaten}) add(v);
  }
  return hash;
}

}  // namespace mazewend::test
