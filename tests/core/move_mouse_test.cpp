// SPDX-License-Identifier: GPL-3.0-or-later
// How far one call of MoveMouse takes the mouse. Positions are exact
// multiples of 48 twips, so a leading edge often lands exactly on a cell
// boundary; there the target cell comes from rounding ties to even, which
// decides where the mouse comes to rest against a wall. Each case starts from
// a stated position on a small maze ('#' stone, '.' passage).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/laid_out_game.h"

namespace mazewend {
namespace {

using test::LaidOutGame;

struct MoveCase {
  const char* name;
  std::vector<std::string> maze;
  Single left;  // start, twips
  Single top;
  Integer direction;
  Integer steps;
  Single endLeft;
  Single endTop;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }
std::string CaseName(const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; }

class MoveMouseTable : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveMouseTable, EndsWhereTheLeadingEdgeAllows) {
  const MoveCase& c = GetParam();
  LaidOutGame laid(c.maze);
  laid.PutMouse(c.left, c.top);
  laid.game.MoveMouse(c.direction, c.steps, c.direction);
  EXPECT_EQ(laid.Left(), c.endLeft);
  EXPECT_EQ(laid.Top(), c.endTop);
  // A move sets JustMoved; a refused one leaves it False.
  const bool moved = c.endLeft != c.left || c.endTop != c.top;
  EXPECT_EQ(laid.state.JustMoved, moved ? True : False);
}

// Column k is the last passage before a stone.
const std::vector<std::string> WallAfterColumn4 = {".....#.."};
const std::vector<std::string> WallAfterColumn3 = {"....#..."};
const std::vector<std::string> WallBeforeColumn2 = {"##......"};
const std::vector<std::string> WallBeforeColumn3 = {"###....."};
const std::vector<std::string> WallBelowRow4 = {".", ".", ".", ".", ".", "#", "."};
const std::vector<std::string> WallBelowRow3 = {".", ".", ".", ".", "#", ".", "."};
const std::vector<std::string> WallAboveRow2 = {"#", "#", ".", ".", ".", ".", "."};
const std::vector<std::string> WallAboveRow3 = {"#", "#", "#", ".", ".", ".", "."};
// Rows 0 and 2 are passages, row 1 stone; columns likewise in the transposed maze.
const std::vector<std::string> Rows0And2 = {"....", "####", "....", "####"};
const std::vector<std::string> Columns0And2 = {".#.#", ".#.#", ".#.#", ".#.#"};

INSTANTIATE_TEST_SUITE_P(
    CellBoundaries, MoveMouseTable,
    ::testing::Values(
        // Right: landing exactly on column k tests k when k is even, k + 1 when odd.
        MoveCase{"right_onto_even_column_rests_on_it", WallAfterColumn4, 1776, 0, DirRight, 3, 1920, 0},
        MoveCase{"right_at_even_column_stays", WallAfterColumn4, 1920, 0, DirRight, 3, 1920, 0},
        MoveCase{"right_onto_odd_column_stops_a_step_short", WallAfterColumn3, 1296, 0, DirRight, 3, 1392, 0},
        MoveCase{"right_a_step_short_of_odd_column_stays", WallAfterColumn3, 1392, 0, DirRight, 1, 1392, 0},
        // Left mirrors it: landing on k tests k when even, k - 1 when odd.
        MoveCase{"left_onto_even_column_rests_on_it", WallBeforeColumn2, 1104, 0, DirLeft, 3, 960, 0},
        MoveCase{"left_at_even_column_stays", WallBeforeColumn2, 960, 0, DirLeft, 3, 960, 0},
        MoveCase{"left_onto_odd_column_stops_a_step_short", WallBeforeColumn3, 1584, 0, DirLeft, 3, 1488, 0},
        MoveCase{"left_a_step_short_of_odd_column_stays", WallBeforeColumn3, 1488, 0, DirLeft, 1, 1488, 0},
        // The same with rows.
        MoveCase{"down_onto_even_row_rests_on_it", WallBelowRow4, 0, 1776, DirDown, 3, 0, 1920},
        MoveCase{"down_onto_odd_row_stops_a_step_short", WallBelowRow3, 0, 1296, DirDown, 3, 0, 1392},
        MoveCase{"up_onto_even_row_rests_on_it", WallAboveRow2, 0, 1104, DirUp, 3, 0, 960},
        MoveCase{"up_onto_odd_row_stops_a_step_short", WallAboveRow3, 0, 1584, DirUp, 3, 0, 1488}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    WallsAhead, MoveMouseTable,
    ::testing::Values(
        // Column 4 is the last passage: the leading edge may reach Left 1920.
        MoveCase{"wall_two_substeps_ahead_moves_two", WallAfterColumn4, 1824, 0, DirRight, 3, 1920, 0},
        MoveCase{"wall_one_substep_ahead_moves_one", WallAfterColumn4, 1872, 0, DirRight, 3, 1920, 0},
        MoveCase{"tick_takes_nine_while_the_edge_stays_inside", WallAfterColumn4, 1440, 0, DirRight, 9, 1872, 0},
        MoveCase{"aligned_against_stone_right", WallAfterColumn4, 1920, 0, DirRight, 9, 1920, 0},
        MoveCase{"aligned_against_stone_left", WallBeforeColumn2, 960, 0, DirLeft, 9, 960, 0},
        MoveCase{"aligned_against_stone_down", WallBelowRow4, 0, 1920, DirDown, 9, 0, 1920},
        MoveCase{"aligned_against_stone_up", WallAboveRow2, 0, 960, DirUp, 9, 0, 960},
        MoveCase{"open_floor_takes_every_step", WallAfterColumn4, 0, 0, DirRight, 3, 144, 0}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(Snapping, MoveMouseTable,
                         ::testing::Values(
                             // A horizontal move snaps Top to the nearest row; half-way goes to the even row.
                             MoveCase{"nearer_row_0", Rows0And2, 0, 192, DirRight, 3, 144, 0},
                             MoveCase{"nearer_row_2", Rows0And2, 0, 768, DirRight, 3, 144, 960},
                             MoveCase{"half_way_rows_1_2_goes_to_2", Rows0And2, 0, 720, DirRight, 3, 144, 960},
                             MoveCase{"half_way_rows_2_3_goes_to_2", Rows0And2, 0, 1200, DirRight, 3, 144, 960},
                             MoveCase{"half_way_rows_0_1_goes_to_0", Rows0And2, 0, 240, DirRight, 3, 144, 0},
                             MoveCase{"nearer_stone_row_refused_unsnapped", Rows0And2, 0, 288, DirRight, 3, 0, 288},
                             MoveCase{"left_snaps_too", Rows0And2, 960, 720, DirLeft, 3, 816, 960},
                             // Vertical moves snap Left to the nearest column the same way.
                             MoveCase{"column_half_way_1_2_goes_to_2", Columns0And2, 720, 0, DirDown, 3, 960, 144},
                             MoveCase{"column_half_way_0_1_goes_to_0", Columns0And2, 240, 0, DirDown, 3, 0, 144},
                             MoveCase{"nearer_stone_column_refused_unsnapped", Columns0And2, 288, 0, DirDown, 3, 288,
                                      0},
                             MoveCase{"up_snaps_too", Columns0And2, 720, 960, DirUp, 3, 960, 816}),
                         CaseName);

// A maze of all passages: only the maze's edges stop the mouse.
const std::vector<std::string> OpenThreeByThree = {"...", "...", "..."};

INSTANTIATE_TEST_SUITE_P(
    MazeEdges, MoveMouseTable,
    ::testing::Values(MoveCase{"left_edge", OpenThreeByThree, 0, 480, DirLeft, 9, 0, 480},
                      MoveCase{"right_edge", OpenThreeByThree, 960, 480, DirRight, 9, 960, 480},
                      MoveCase{"top_edge", OpenThreeByThree, 480, 0, DirUp, 9, 480, 0},
                      MoveCase{"bottom_edge", OpenThreeByThree, 480, 960, DirDown, 9, 480, 960},
                      // Column 2 is even, so a leading edge exactly on the edge still counts as inside.
                      MoveCase{"onto_right_edge", OpenThreeByThree, 816, 480, DirRight, 9, 960, 480},
                      MoveCase{"onto_bottom_edge", OpenThreeByThree, 480, 816, DirDown, 9, 480, 960},
                      MoveCase{"onto_left_edge", OpenThreeByThree, 144, 480, DirLeft, 9, 0, 480},
                      MoveCase{"onto_top_edge", OpenThreeByThree, 480, 144, DirUp, 9, 480, 0}),
    CaseName);

// Cells beyond the maze may still hold passage codes from a larger maze
// played before; the bound test must stop the mouse before Grid is read.
TEST(MoveMouseBounds, StaleCellsBeyondTheMazeAreNeverEntered) {
  LaidOutGame laid(OpenThreeByThree);
  for (int i = 0; i < 5; ++i) {
    laid.state.Grid[3][i] = 7;
    laid.state.Grid[i][3] = 7;
  }
  laid.PutMouse(960, 960);
  laid.game.MoveMouse(DirRight, 9, DirRight);
  laid.game.MoveMouse(DirDown, 9, DirDown);
  EXPECT_EQ(laid.Left(), 960);
  EXPECT_EQ(laid.Top(), 960);
}

TEST(StepSizes, EquallyWidePicturesGiveFortyEightTwipsAndNineSteps) {
  GameState state;
  SetStepSizes(state, 480, 480);
  EXPECT_EQ(state.StepSize, 48.0f);
  EXPECT_EQ(state.MaxSteps, 9.0f);
  SetStepSizes(state, 240, 480);
  EXPECT_EQ(state.StepSize, 24.0f);
  EXPECT_EQ(state.MaxSteps, 19.0f);
}

}  // namespace
}  // namespace mazewend
