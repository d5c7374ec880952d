// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board as a player sees it, in cells: where the mouse is and faces, the
// ways open from there, and where the nearest piece of cheese lies.

#include <array>
#include <optional>

#include "core/basic_types.h"
#include "core/board.h"

namespace mazewend {

struct CellOffset {
  int Columns = 0;  // > 0: to the right
  int Rows = 0;     // > 0: down
  bool operator==(const CellOffset&) const = default;
};

struct BoardReading {
  // The cell the mouse is counted in (from 0): its position rounded as a
  // move rounds its fixed index, so a turn goes from this cell.
  int Column = 0;
  int Row = 0;
  // The way the mouse's picture faces (DirLeft..DirDown); none before the
  // first maze.
  std::optional<Integer> Facing;
  // By direction code: the neighbouring cell lies in the maze and shows no
  // stone. A fake stone shows as stone, so it reads as one.
  std::array<bool, 4> Open{};
  int PiecesLeft = 0;
  // From the mouse's cell to the nearest piece still on the board (fewest
  // cells across and down; the lower-numbered piece on a tie).
  std::optional<CellOffset> Nearest;
  bool operator==(const BoardReading&) const = default;
};

// Reads what the board shows; `columns` x `rows` is the maze's size.
BoardReading ReadBoard(const Board& board, int columns, int rows);

}  // namespace mazewend
