// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the board as a player sees it, for a screen reader: the cell the
// mouse counts in must be the one a turn goes from (the move's own rounding,
// ties to even), the open ways must follow the pictures (a fake stone is
// stone, the maze's edge is closed), and the nearest piece must be one still
// on the board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board_reading.h"

namespace mazewend {
namespace {

constexpr Single Cell = 480;

// '#' a stone picture (a fake stone is one too), 'c' a piece of cheese, 'e'
// a piece already eaten (hidden), '.' a passage.
struct Fixture {
  explicit Fixture(const std::vector<std::string>& picture)
      : columns(static_cast<int>(picture.front().size())), rows(static_cast<int>(picture.size())) {
    int stones = 0;
    int pieces = 0;
    board.RemoveStones();
    board.RemoveCheeses();
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) {
        const char cell = picture[y][x];
        if (cell == '#') {
          if (stones != 0) board.CreateStone(stones);
          board.PlaceStone(stones++, x * Cell, y * Cell);
        } else if (cell == 'c' || cell == 'e') {
          if (++pieces != 1) board.CreateCheese(pieces);
          board.PlaceCheese(pieces, x * Cell, y * Cell);
          if (cell == 'e') board.HideCheese(pieces);
        }
      }
    }
  }
  BoardReading Read(Single left, Single top, Picture facing = Picture::MouseRight) {
    board.SetMousePosition(left, top);
    board.SetMousePicture(facing);
    return ReadBoard(board, columns, rows);
  }
  Board board;
  int columns;
  int rows;
};

const std::vector<std::string> Corridor = {
    "#####",
    "..#c.",
    "#...#",
};

TEST(BoardReading, TheMouseCountsInTheCellATurnGoesFrom) {
  Fixture fixture(Corridor);
  const struct {
    Single left, top;
    int column, row;
  } cases[] = {
      {480, 480, 1, 1},        // aligned
      {480 + 144, 480, 1, 1},  // 1.3 cells: still column 1
      {480 + 288, 480, 2, 1},  // 1.6 cells: column 2
      {720, 960, 2, 2},        // 1.5 cells: the even column
      {1200, 960, 2, 2},       // 2.5 cells: the even column again
  };
  for (const auto& c : cases) {
    const BoardReading reading = fixture.Read(c.left, c.top);
    EXPECT_EQ(reading.Column, c.column) << c.left << "," << c.top;
    EXPECT_EQ(reading.Row, c.row) << c.left << "," << c.top;
  }
}

TEST(BoardReading, WaysFollowThePicturesAndTheMazeEdge) {
  Fixture fixture(Corridor);
  using Open = std::array<bool, 4>;                                         // left, right, up, down
  EXPECT_EQ(fixture.Read(0, 480).Open, (Open{false, true, false, false}));  // the edge is closed
  EXPECT_EQ(fixture.Read(480, 480).Open, (Open{true, false, false, true}));
  EXPECT_EQ(fixture.Read(2 * 480, 2 * 480).Open, (Open{true, true, false, false}));  // a stone above
  EXPECT_EQ(fixture.Read(4 * 480, 480).Open, (Open{true, false, false, false}));
}

TEST(BoardReading, FacingComesFromThePicture) {
  Fixture fixture(Corridor);
  EXPECT_EQ(fixture.Read(480, 480, Picture::MouseUp).Facing, DirUp);
  EXPECT_EQ(fixture.Read(480, 480, Picture::MouseLeft).Facing, DirLeft);
  EXPECT_EQ(fixture.Read(480, 480, Picture::None).Facing, std::nullopt);
}

TEST(BoardReading, NearestPieceStillOnTheBoard) {
  // Pieces at (0,0) eaten, (4,0) and (1,4); from (1,1): 3 right and 1 up is 4
  // cells, 3 down is 3.
  Fixture fixture({
      "e...c",
      ".....",
      ".....",
      ".....",
      ".c...",
  });
  BoardReading reading = fixture.Read(480, 480);
  EXPECT_EQ(reading.PiecesLeft, 2);
  EXPECT_EQ(reading.Nearest, (CellOffset{0, 3}));

  // Equally near: the lower-numbered piece.
  reading = fixture.Read(3 * 480, 2 * 480);
  EXPECT_EQ(reading.Nearest, (CellOffset{1, -2}));

  // Standing on a piece (during its eating pause) reads "here".
  EXPECT_EQ(fixture.Read(480, 4 * 480).Nearest, (CellOffset{0, 0}));
}

TEST(BoardReading, NoPieceLeft) {
  Fixture fixture({"e..", "..e"});
  const BoardReading reading = fixture.Read(0, 0);
  EXPECT_EQ(reading.PiecesLeft, 0);
  EXPECT_EQ(reading.Nearest, std::nullopt);
}

}  // namespace
}  // namespace mazewend
