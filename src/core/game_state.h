// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything the game knows lives in one record. The main window owns it for
// its whole life; every operation reads and writes its fields directly.

#include <array>

#include "core/basic_types.h"

namespace mazewend {

// Fixed capacities: no operation allocates game data.
inline constexpr int GridExtent = 101;     // Grid holds columns and rows 0..100
inline constexpr int MaxPaths = 100;       // Paths(1)..Paths(100)
inline constexpr int MaxCheeses = 100;     // Cheeses(1)..Cheeses(100)
inline constexpr Integer MinMazeRows = 3;  // fewer rows leave the start-row draw nothing to pick

// A growing path of the generator.
struct PathRecord {
  Integer X = 0;             // column of the head, the last cell carved
  Integer Y = 0;             // row of the head
  Integer Direction = 0;     // heading of the last step; DirStopped once it cannot grow
  Integer Length = 0;        // cells from the start cell to the head, both counted
  Integer BranchLength = 0;  // the Length of the path's first cell
};

struct CheeseRecord {
  Integer X = 0;
  Integer Y = 0;
  Integer Eaten = False;  // truth value
};

// A cursor position in screen pixels.
struct CursorPoint {
  Long x = 0;
  Long y = 0;
  friend bool operator==(const CursorPoint&, const CursorPoint&) = default;
};

struct GameState {
  // Settings: read at start-up, written by the Settings dialog.
  Integer MultiCheese = False;
  Integer FakeStones = False;
  Integer Navigation = NavKeyboard;
  Integer NoStatusBar = False;

  // Window geometry, in twips.
  Single CenterX = 0;
  Single CenterY = 0;
  Single FormWidth = 0;
  Single FormHeight = 0;
  Single FrameWidth = 0;
  Single FrameHeight = 0;

  // The maze. Grid[X][Y]: 0 is stone, n > 0 a passage carved by path n. Only the
  // MazeWidth x MazeHeight corner is in use; cells outside it may keep codes of
  // an earlier, larger maze, and every reader tests the bounds first.
  Integer MazeWidth = 0;
  Integer MazeHeight = 0;
  Integer StartX = 0;
  Integer StartY = 0;
  Integer StartDirection = DirLeft;
  std::array<std::array<Integer, GridExtent>, GridExtent> Grid{};
  std::array<PathRecord, MaxPaths + 1> Paths{};  // element 0 stays empty
  Integer PathCount = 0;

  // Cheese of the current game, Cheeses(1)..Cheeses(CheeseCount).
  std::array<CheeseRecord, MaxCheeses + 1> Cheeses{};  // element 0 stays empty
  Integer CheeseCount = 0;
  Integer EatenCount = 0;

  // Movement and board.
  Single StepSize = 0;  // twips: mouse picture width / 10
  Single MaxSteps = 0;  // CellW / StepSize - 1
  Integer JustMoved = False;
  Integer StoneCount = 0;

  // Steering.
  CursorPoint LastCursor;
  Integer JoystickId = 0;
};

}  // namespace mazewend
