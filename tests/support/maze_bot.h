// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A player bot for long soak runs: finds the way to the nearest uneaten piece
// with a breadth-first search over Grid and says which way to steer next.

#include <optional>
#include <vector>

#include "core/board.h"
#include "core/game_state.h"

namespace mazewend::test {

struct Cell {
  int X = 0;
  int Y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The passage cells from `from` (excluded) to the nearest uneaten piece
// (included), or nothing when no piece can be reached.
std::optional<std::vector<Cell>> PathToNearestCheese(const GameState& state, Cell from);

// The direction code that leads from one cell to its neighbour.
Integer DirectionBetween(Cell from, Cell to);

}  // namespace mazewend::test

namespace mazewend::test {

// The cell the mouse picture counts as standing on: its position rounded the
// way a move rounds it.
Cell MouseCell(const Board& board);

// Where the bot wants to go next, or nothing when no uneaten piece is left.
std::optional<Cell> NextCell(const GameState& state, const Board& board);

}  // namespace mazewend::test
