// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board_reading.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/numeric_rules.h"

namespace mazewend {

namespace {

// Turns the board's sprites back into cells, going by pictures and visibility and not by the
// game's Grid. ReadBoard finds the mouse's cell first, since the open ways and the cheese offsets
// are both measured from it. It keeps nothing between calls and leaves the board unchanged.
std::optional<Integer> FacingOf(Picture picture) {
  switch (picture) {
    case Picture::MouseLeft: return DirLeft;
    case Picture::MouseRight: return DirRight;
    case Picture::MouseUp: return DirUp;
    case Picture::MouseDown: return DirDown;
    default: return std::nullopt;
  }
}

// Sprites on the board lie on whole cells, but are kept in twips.
int CellOf(Single twips, Single cell) { return static_cast<int>(std::lround(twips / cell)); }

}  // namespace

BoardReading ReadBoard(const Board& board, int columns, int rows) {
  BoardReading reading;
  const Sprite& mouse = board.MyMouse();
  // Between two cells the nearer one counts: at 912 twips, 912 / 480 = 1.9 gives column 2.
  reading.Column = CInt(double{mouse.Left} / board.CellW());
  reading.Row = CInt(double{mouse.Top} / board.CellH());
  reading.Facing = FacingOf(mouse.Image);

  // What shows stone: every stone picture on the board, fake ones included.
  std::vector<bool> stone(static_cast<size_t>(std::max(columns, 0)) * std::max(rows, 0), false);
  for (int i = 0; i < board.StoneInstances(); ++i) {
    const Sprite& sprite = board.Stone(i);
    if (!sprite.Visible) continue;
    const int column = CellOf(sprite.Left, board.CellW());
    const int row = CellOf(sprite.Top, board.CellH());
    // Stones outside the given size are skipped, as they have no element in the row-by-row vector;
    // with 5 columns, column 2 of row 3 is element 17.
    if (column >= 0 && column < columns && row >= 0 && row < rows)
      stone[static_cast<size_t>(row) * columns + column] = true;
  }
  const auto open = [&](int column, int row) {
    return column >= 0 && column < columns && row >= 0 && row < rows &&
           !stone[static_cast<size_t>(row) * columns + column];
  };
  reading.Open[DirLeft] = open(reading.Column - 1, reading.Row);
  reading.Open[DirRight] = open(reading.Column + 1, reading.Row);
  reading.Open[DirUp] = open(reading.Column, reading.Row - 1);
  reading.Open[DirDown] = open(reading.Column, reading.Row + 1);

  int best = 0;
  for (int i = 1; i <= board.CheeseInstances(); ++i) {
    const Sprite& cheese = board.Cheese(i);
    if (!cheese.Visible) continue;
    ++reading.PiecesLeft;
    const CellOffset offset{CellOf(cheese.Left, board.CellW()) - reading.Column,
                            CellOf(cheese.Top, board.CellH()) - reading.Row};
    const int distance = std::abs(offset.Columns) + std::abs(offset.Rows);
    // The value of best means nothing until Nearest is set, so the first visible piece is taken
    // whatever its distance. An offset of 3 cells left and 2 down counts as 5.
    if (!reading.Nearest || distance < best) {
      reading.Nearest = offset;
      best = distance;
    }
  }
  return reading;
}

}  // namespace mazewend
