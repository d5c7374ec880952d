// SPDX-License-Identifier: GPL-3.0-or-later
// The start of an attempt and its end: where the start cell may lie, how the
// start heading is drawn, which path gets the cheese, and when an attempt fails.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/generator.h"
#include "support/scripted_random.h"

namespace mazewend {
namespace {

using test::Heading;
using test::KeepHeading;
using test::RndFor;
using test::ScriptedRandom;

// ---------------------------------------------------------------------------
// Start cell. Columns pass with <= a or >= W - a, rows only with < b or > H - b,
// where a = CInt(W / 4) and b = CInt(H / 4) round ties to even.

struct StartCase {
  Integer width;
  Integer height;
  std::set<int> columns;
  std::set<int> rows;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class StartCell : public ::testing::TestWithParam<StartCase> {};

// Offers every column (then every row) once. A rejected value is drawn again,
// and the scripted 0 that follows is always accepted.
TEST_P(StartCell, EveryScriptedValueIsAcceptedOrRedrawn) {
  const StartCase& c = GetParam();
  for (int column = 0; column < c.width; ++column) {
    GameState state;
    state.MazeWidth = c.width;
    state.MazeHeight = c.height;
    ScriptedRandom random{RndFor(c.width - 1, column), 0.0f, 0.0f, 0.0f};
    StartSomewhere(state, random);
    const bool accepted = c.columns.count(column) > 0;
    EXPECT_EQ(state.StartX, accepted ? column : 0) << "column " << column;
    EXPECT_EQ(random.Remaining(), accepted ? 1u : 0u) << "column " << column;
  }
  for (int row = 0; row < c.height; ++row) {
    GameState state;
    state.MazeWidth = c.width;
    state.MazeHeight = c.height;
    ScriptedRandom random{0.0f, RndFor(c.height - 1, row), 0.0f, 0.0f};
    StartSomewhere(state, random);
    const bool accepted = c.rows.count(row) > 0;
    EXPECT_EQ(state.StartY, accepted ? row : 0) << "row " << row;
    EXPECT_EQ(random.Remaining(), accepted ? 1u : 0u) << "row " << row;
  }
}

// Over many reseeds the start cell takes exactly the allowed values, all of them.
TEST_P(StartCell, SeededSweepCoversExactlyTheAllowedCells) {
  const StartCase& c = GetParam();
  GameState state;
  state.MazeWidth = c.width;
  state.MazeHeight = c.height;
  auto random = StandardRandomSource::Seeded(2024);
  std::set<int> columns;
  std::set<int> rows;
  std::set<int> headings;
  for (int attempt = 0; attempt < 3000; ++attempt) {
    ClearGrid(state);
    StartSomewhere(state, random);
    columns.insert(state.StartX);
    rows.insert(state.StartY);
    headings.insert(state.StartDirection);
    ASSERT_EQ(state.Grid[state.StartX][state.StartY], 1);
  }
  EXPECT_EQ(columns, c.columns);
  EXPECT_EQ(rows, c.rows);
  // The start heading is CInt(4 x Rnd): 0 to 3, and 4 now and then.
  EXPECT_EQ(headings, (std::set<int>{0, 1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, StartCell,
                         ::testing::Values(
                             // a = 2, b = 1: always the top row.
                             StartCase{8, 5, {0, 1, 2, 6, 7}, {0}},
                             // a = CInt(2.5) = 2 and b = CInt(1.5) = 2.
                             StartCase{10, 6, {0, 1, 2, 8, 9}, {0, 1, 5}},
                             // b = CInt(0.75) = 1; one column only.
                             StartCase{1, 3, {0}, {0}},
                             // a = CInt(0.5) = 0: the column draw must give 0.
                             StartCase{2, 4, {0}, {0}},
                             // a = CInt(3.5) = 4, b = CInt(2.5) = 2.
                             StartCase{14, 10, {0, 1, 2, 3, 4, 10, 11, 12, 13}, {0, 1, 9}}),
                         [](const ::testing::TestParamInfo<StartCase>& start) {
                           return std::to_string(start.param.width) + "x" + std::to_string(start.param.height);
                         });

// Reseeding comes first, then the column, the row, and the start heading.
TEST(StartSomewhere, ReseedsFirstThenDrawsColumnRowAndHeading) {
  GameState state;
  state.MazeWidth = 8;
  state.MazeHeight = 5;
  ScriptedRandom random{RndFor(7, 7), RndFor(4, 0), RndFor(4, 3)};
  StartSomewhere(state, random);
  EXPECT_EQ(random.RandomizeCalls(), 1);
  EXPECT_EQ(random.DrawsAtLastRandomize(), 0);
  EXPECT_EQ(state.StartX, 7);
  EXPECT_EQ(state.StartY, 0);
  EXPECT_EQ(state.StartDirection, DirDown);
  EXPECT_EQ(state.Grid[7][0], 1);
  EXPECT_EQ(random.Remaining(), 0u);
}

// A start heading of 4 stops path 1 before it moves: the attempt fails
// without another draw, and the next attempt draws a new start. On 1 x 3 the
// second attempt then runs to its end under a complete script.
TEST(GenerateMaze, StoppedStartHeadingFailsAndTheNextAttemptDrawsAgain) {
  GameState state;
  state.MazeWidth = 1;
  state.MazeHeight = 3;
  ScriptedRandom random;
  // Attempt 1: column 0, row 0, heading 4.
  random.Add({0.0f, 0.0f, RndFor(4, 4)});
  // Attempt 2: column 0, row 0, heading down.
  random.Add({0.0f, 0.0f, RndFor(4, DirDown)});
  // Pass 1: keep down to (0, 1); the branch loop ends on the heading.
  random.Add({KeepHeading, Heading(DirDown)});
  // Pass 2: keep down to (0, 2).
  random.Add({KeepHeading, Heading(DirDown)});
  // Pass 3: nothing is open; keep, fifteen redraws, four turns without draws.
  random.Add(KeepHeading);
  random.Repeat(Heading(DirUp), 15);

  EXPECT_EQ(GenerateMaze(state, random), 2);
  EXPECT_EQ(random.RandomizeCalls(), 2);
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(state.StartDirection, DirDown);
  ASSERT_EQ(state.PathCount, 1);
  EXPECT_EQ(state.Paths[1].Length, 3);
  EXPECT_EQ(state.Paths[1].Direction, DirStopped);
  ASSERT_EQ(state.CheeseCount, 1);
  EXPECT_EQ(state.Cheeses[1].X, 0);
  EXPECT_EQ(state.Cheeses[1].Y, 2);
  for (Integer y = 0; y < 3; ++y) EXPECT_EQ(state.Grid[0][y], 1) << "row " << y;
}

// A failed attempt changes neither CheeseCount nor Cheeses: the game that
// is still on the board keeps its own.
TEST(TryToMakeMazewend, TooShortLeavesTheCheeseAlone) {
  GameState state;
  state.MazeWidth = 1;
  state.MazeHeight = 3;
  state.CheeseCount = 3;
  state.Cheeses[1] = CheeseRecord{4, 5, True};
  state.Cheeses[2] = CheeseRecord{6, 7, False};
  state.StartDirection = DirStopped;
  state.Grid[0][0] = 1;
  ScriptedRandom random;  // a stopped path draws nothing

  EXPECT_FALSE(TryToMakeMazewend(state, random));
  EXPECT_EQ(state.CheeseCount, 3);
  EXPECT_EQ(state.Cheeses[1].X, 4);
  EXPECT_EQ(state.Cheeses[1].Y, 5);
  EXPECT_EQ(state.Cheeses[1].Eaten, True);
  EXPECT_EQ(state.Cheeses[2].X, 6);
  EXPECT_EQ(random.Drawn(), 0);
}

// ---------------------------------------------------------------------------
// Cheese placement after growth. Each path is given by its Length and
// BranchLength; its head is (number, number) so the cheese shows its path.

struct PlacementCase {
  std::string name;
  Integer width;
  Integer height;
  Integer multiCheese;
  std::vector<std::pair<Integer, Integer>> lengths;  // Length, BranchLength of paths 1..
  bool succeeds;
  std::vector<Integer> cheesePaths;  // path numbers, in cheese order
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class CheesePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CheesePlacement, CheeseGoesToTheRightPaths) {
  const PlacementCase& c = GetParam();
  GameState state;
  state.MazeWidth = c.width;
  state.MazeHeight = c.height;
  state.MultiCheese = c.multiCheese;
  state.CheeseCount = 2;  // left over from the game before
  state.Cheeses[1] = CheeseRecord{90, 90, True};
  state.Cheeses[2] = CheeseRecord{91, 91, True};
  state.PathCount = static_cast<Integer>(c.lengths.size());
  for (Integer i = 1; i <= state.PathCount; ++i) {
    state.Paths[i] = PathRecord{i, i, DirStopped, c.lengths[i - 1].first, c.lengths[i - 1].second};
  }

  EXPECT_EQ(PlaceCheese(state), c.succeeds);
  if (!c.succeeds) {
    EXPECT_EQ(state.CheeseCount, 2);
    EXPECT_EQ(state.Cheeses[1].X, 90);
    EXPECT_EQ(state.Cheeses[2].X, 91);
    EXPECT_EQ(state.Cheeses[2].Eaten, True);
    return;
  }
  ASSERT_EQ(state.CheeseCount, static_cast<Integer>(c.cheesePaths.size()));
  for (std::size_t k = 0; k < c.cheesePaths.size(); ++k) {
    const CheeseRecord& cheese = state.Cheeses[k + 1];
    EXPECT_EQ(cheese.X, c.cheesePaths[k]) << "cheese " << k + 1;
    EXPECT_EQ(cheese.Y, c.cheesePaths[k]) << "cheese " << k + 1;
    EXPECT_EQ(cheese.Eaten, False) << "cheese " << k + 1;
  }
}

// 8 x 5: half is 6.5. 10 x 6: half is 8, so 8 succeeds and only 9 or more
// added cells earn an extra piece.
INSTANTIATE_TEST_SUITE_P(
    Rules, CheesePlacement,
    ::testing::Values(
        PlacementCase{"tie_goes_to_lower_number", 8, 5, False, {{3, 1}, {7, 2}, {7, 3}}, true, {2}},
        PlacementCase{"tie_with_path_one_keeps_path_one", 8, 5, False, {{7, 1}, {7, 2}}, true, {1}},
        PlacementCase{"strictly_longer_later_path_wins", 8, 5, False, {{7, 1}, {6, 2}, {8, 2}}, true, {3}},
        PlacementCase{"six_is_below_half_on_eight_by_five", 8, 5, False, {{6, 1}, {5, 2}}, false, {}},
        PlacementCase{"seven_is_enough_on_eight_by_five", 8, 5, False, {{6, 1}, {7, 2}}, true, {2}},
        PlacementCase{"eight_is_exactly_half_on_ten_by_six", 10, 6, False, {{8, 1}}, true, {1}},
        PlacementCase{"seven_fails_on_ten_by_six", 10, 6, True, {{7, 1}, {7, 3}}, false, {}},
        PlacementCase{
            "ExtraOnlyAboveHalfAndNeverOnBest", 10, 6, True, {{20, 1}, {17, 9}, {18, 9}, {12, 2}}, true, {1, 3, 4}},
        PlacementCase{"no_extra_without_multi_cheese", 10, 6, False, {{20, 1}, {18, 9}, {12, 2}}, true, {1}},
        PlacementCase{"path_one_can_be_an_extra", 10, 6, True, {{15, 1}, {20, 3}, {19, 11}}, true, {2, 1}},
        PlacementCase{
            "on_eight_by_five_an_extra_needs_seven_added_cells", 8, 5, True, {{14, 1}, {9, 3}, {9, 2}}, true, {1, 3}}),
    [](const ::testing::TestParamInfo<PlacementCase>& placement) { return placement.param.name; });

}  // namespace
}  // namespace mazewend
