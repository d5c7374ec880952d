// SPDX-License-Identifier: GPL-3.0-or-later
#include "maze_bot.h"

#include <algorithm>
#include <array>
#include <deque>

namespace mazewend::test {

namespace {

// The bounds are tested first, so a neighbour off the maze's edge never indexes Grid.
bool IsPassage(const GameState& state, int x, int y) {
  return x >= 0 && y >= 0 && x < state.MazeWidth && y < state.MazeHeight && state.Grid[x][y] != 0;
}

bool HasUneatenCheese(const GameState& state, int x, int y) {
  // Pieces are numbered from 1, so the last one is at CheeseCount itself.
  for (int i = 1; i <= state.CheeseCount; ++i) {
    const CheeseRecord& cheese = state.Cheeses[i];
    if (cheese.X == x && cheese.Y == y && cheese.Eaten == False) return true;
  }
  return false;
}

}  // namespace

std::optional<std::vector<Cell>> PathToNearestCheese(const GameState& state, Cell from) {
  constexpr int Unvisited = -1;
  // Holds the index of the cell each cell was reached from, and doubles as the visited mark.
  std::vector<int> previous(GridExtent * GridExtent, Unvisited);
  auto index = [](Cell c) { return c.X * GridExtent + c.Y; };
  std::deque<Cell> queue{from};
  // The start is its own predecessor, so the search never queues it again; `from` must lie inside
  // the grid.
  previous[index(from)] = index(from);
  constexpr std::array<Cell, 4> steps{Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}};
  while (!queue.empty()) {
    const Cell here = queue.front();
    queue.pop_front();
    // A piece on the starting cell is passed over, so a returned path has at least one cell.
    if (!(here == from) && HasUneatenCheese(state, here.X, here.Y)) {
      std::vector<Cell> path;
      // Walks back to the start, undoing index() by division and remainder, hence the reversal
      // below.
      for (Cell c = here; !(c == from); c = Cell{previous[index(c)] / GridExtent, previous[index(c)] % GridExtent}) {
        path.push_back(c);
      }
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (const Cell step : steps) {
      const Cell next{here.X + step.X, here.Y + step.Y};
      if (IsPassage(state, next.X, next.Y) && previous[index(next)] == Unvisited) {
        // Marking on queuing, not on visiting, queues each cell once and keeps its shortest way
        // back.
        previous[index(next)] = index(here);
        queue.push_back(next);
      }
    }
  }
  return std::nullopt;
}

// X is compared first, and equal cells give DirDown, so pass two adjacent cells.
Integer DirectionBetween(Cell from, Cell to) {
  if (to.X < from.X) return DirLeft;
  if (to.X > from.X) return DirRight;
  if (to.Y < from.Y) return DirUp;
  return DirDown;
}

}  // namespace mazewend::test

#include "core/numeric_rules.h"

namespace mazewend::test {

// With 480-twip cells, a Left of 672 gives 1.4 and so column 1.
Cell MouseCell(const Board& board) {
  return Cell{CInt(board.MyMouse().Left / static_cast<double>(board.CellW())),
              CInt(board.MyMouse().Top / static_cast<double>(board.CellH()))};
}

// Searches afresh at each call, so eaten pieces drop out as targets.
std::optional<Cell> NextCell(const GameState& state, const Board& board) {
  const auto path = PathToNearestCheese(state, MouseCell(board));
  if (!path || path->empty()) return std::nullopt;
  return path->front();
}

}  // namespace mazewend::test
