// SPDX-License-Identifier: GPL-3.0-or-later
// One step of MakePaths under scripted draws. Statistics over whole mazes
// cannot see these rules (which draw decides what, how often it redraws, which
// neighbour limit a move or a branch gets), so each case states its draws.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/generator.h"
#include "support/case_names.h"
#include "support/scripted_random.h"

namespace mazewend {
namespace {

using test::ChangeHeading;
using test::Heading;
using test::KeepHeading;
using test::ScriptedRandom;
using test::ScriptFinished;

constexpr Integer Wall = 50;  // a carved cell that belongs to no path in play

struct Cell {
  Integer x;
  Integer y;
};

struct NewPath {
  Integer x;
  Integer y;
  Integer direction;
};

// Path 1 stands at (x, y) heading `direction` on an 8 x 5 maze whose other
// carved cells are `carved`. The script runs until it is used up, which ends
// MakePaths there; path 1 must then stand at `head` with `headDirection`,
// after `moves` steps, and the listed branches must exist as paths 2, 3...
struct StepCase {
  std::string name;
  Cell start;
  Integer direction;
  std::vector<Cell> carved;
  std::vector<Single> script;
  Cell head;
  Integer headDirection;
  int moves;
  std::vector<NewPath> branches;
  Integer pathCountBefore = 1;  // paths 2.. up to this are stopped placeholders
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class GrowthStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(GrowthStep, PathMovesAndBranchesAsTheDrawsSay) {
  const StepCase& c = GetParam();
  GameState state;
  state.MazeWidth = 8;
  state.MazeHeight = 5;
  for (const Cell& cell : c.carved) state.Grid[cell.x][cell.y] = Wall;
  state.Grid[c.start.x][c.start.y] = 1;
  state.Paths[1] = PathRecord{c.start.x, c.start.y, c.direction, 5, 1};
  for (Integer i = 2; i <= c.pathCountBefore; ++i) state.Paths[i] = PathRecord{0, 0, DirStopped, 1, 1};
  state.PathCount = c.pathCountBefore;

  ScriptedRandom random;
  for (Single draw : c.script) random.Add(draw);
  random.StopWhenDone();
  EXPECT_THROW(MakePaths(state, random), ScriptFinished);

  const PathRecord& path = state.Paths[1];
  EXPECT_EQ(path.X, c.head.x);
  EXPECT_EQ(path.Y, c.head.y);
  EXPECT_EQ(path.Direction, c.headDirection);
  EXPECT_EQ(path.Length, 5 + c.moves);
  EXPECT_EQ(state.Grid[c.head.x][c.head.y], 1);
  ASSERT_EQ(state.PathCount, c.pathCountBefore + static_cast<Integer>(c.branches.size()));
  for (std::size_t k = 0; k < c.branches.size(); ++k) {
    const Integer number = static_cast<Integer>(c.pathCountBefore + 1 + k);
    const PathRecord& branch = state.Paths[number];
    const NewPath& expected = c.branches[k];
    EXPECT_EQ(branch.X, expected.x) << "branch " << number;
    EXPECT_EQ(branch.Y, expected.y) << "branch " << number;
    EXPECT_EQ(branch.Direction, expected.direction) << "branch " << number;
    // A branch starts with its parent's length after the parent's step.
    EXPECT_EQ(branch.Length, 6) << "branch " << number;
    EXPECT_EQ(branch.BranchLength, 6) << "branch " << number;
    EXPECT_EQ(state.Grid[expected.x][expected.y], number) << "branch " << number;
  }
}

// Heading draws are CInt(3 x Rnd): Heading(d) is a draw that yields d.
INSTANTIATE_TEST_SUITE_P(
    Rules, GrowthStep,
    ::testing::Values(
        // A keep draw goes straight on; the branch loop's first draw equals the
        // new heading and ends it.
        StepCase{"keep_goes_straight", {3, 2}, DirRight, {}, {KeepHeading, Heading(DirRight)}, {4, 2}, DirRight, 1, {}},
        // A change draw redraws the heading while it equals the old one.
        StepCase{"change_redraws_until_different",
                 {3, 2},
                 DirRight,
                 {},
                 {ChangeHeading, Heading(DirRight), Heading(DirRight), Heading(DirDown), Heading(DirDown)},
                 {3, 3},
                 DirDown,
                 1,
                 {}},
        // Straight on allows one carved neighbour (the head). A carved cell
        // diagonal to the target blocks it, and try 2 draws a new heading.
        StepCase{"straight_allows_one_neighbour",
                 {2, 2},
                 DirRight,
                 {{1, 2}, {4, 1}},
                 {KeepHeading, Heading(DirUp), Heading(DirUp)},
                 {2, 1},
                 DirUp,
                 1,
                 {}},
        // A turn allows two: the head, and diagonally the cell before it.
        StepCase{"turn_allows_two_neighbours",
                 {2, 2},
                 DirRight,
                 {{1, 2}},
                 {ChangeHeading, Heading(DirUp), Heading(DirUp)},
                 {2, 1},
                 DirUp,
                 1,
                 {}},
        // ...but not three.
        StepCase{"turn_refuses_three_neighbours",
                 {2, 2},
                 DirRight,
                 {{1, 2}, {3, 0}},
                 {ChangeHeading, Heading(DirUp), Heading(DirDown), Heading(DirDown)},
                 {2, 3},
                 DirDown,
                 1,
                 {}},
        // Tries 2 to 16 draw; tries 17 to 20 turn through the codes in order,
        // (c + 1) mod 4. Here only Right and Up are open: try 16 ends on Left,
        // so try 17 takes Right (counting down would have reached Up first).
        StepCase{
            "LateTriesTurnInCodeOrder",
            {3, 4},
            DirDown,
            {{2, 4}},
            {KeepHeading, Heading(DirDown), Heading(DirLeft), Heading(DirDown), Heading(DirLeft), Heading(DirDown),
             Heading(DirLeft), Heading(DirDown), Heading(DirLeft), Heading(DirDown), Heading(DirLeft), Heading(DirDown),
             Heading(DirLeft), Heading(DirDown), Heading(DirDown), Heading(DirLeft), Heading(DirRight)},
            {4, 4},
            DirRight,
            1,
            {}},
        // After a turn up from (2, 2): a branch opposite the new heading gets a
        // limit of one and fails (the cell before touches it diagonally); a
        // side branch gets two and succeeds. Failed candidates do not end the
        // loop, which stops after five draws. The last draw is the next pass.
        StepCase{"branch_limits_and_five_draws",
                 {2, 2},
                 DirRight,
                 {{1, 2}},
                 {ChangeHeading, Heading(DirUp), Heading(DirDown), Heading(DirRight), Heading(DirLeft),
                  Heading(DirRight), Heading(DirDown), KeepHeading},
                 {2, 0},
                 DirUp,
                 2,
                 {{3, 2, DirRight}}},
        // A branch draw equal to the new heading ends the loop at once, and
        // the branch made in a pass first moves in the next pass.
        StepCase{"branch_loop_ends_on_new_heading",
                 {2, 2},
                 DirRight,
                 {{1, 2}},
                 {ChangeHeading, Heading(DirUp), Heading(DirRight), Heading(DirUp), KeepHeading, Heading(DirUp)},
                 {2, 0},
                 DirUp,
                 2,
                 {{3, 2, DirRight}}},
        // With 100 paths the loop still makes its first draw and then ends,
        // making no branch: the next draw belongs to the next pass.
        StepCase{"hundred_paths_draw_once_and_stop",
                 {2, 2},
                 DirRight,
                 {{1, 2}},
                 {ChangeHeading, Heading(DirUp), Heading(DirRight), ChangeHeading, Heading(DirRight)},
                 {3, 1},
                 DirRight,
                 2,
                 {},
                 100}),
    [](const ::testing::TestParamInfo<StepCase>& step) { return step.param.name; });

// A path that cannot move anywhere makes its keep draw and fifteen heading
// draws (tries 2 to 16), no more, and is stopped; a stopped path draws nothing.
TEST(GrowthStop, BoxedInPathDrawsSixteenTimesThenStops) {
  GameState state;
  state.MazeWidth = 8;
  state.MazeHeight = 5;
  state.Grid[0][0] = 1;
  state.Grid[1][0] = Wall;
  state.Grid[0][1] = Wall;
  state.Paths[1] = PathRecord{0, 0, DirLeft, 3, 1};
  state.Paths[2] = PathRecord{5, 3, DirStopped, 2, 2};
  state.PathCount = 2;

  ScriptedRandom random{KeepHeading};
  random.Repeat(Heading(DirRight), 15);
  MakePaths(state, random);

  EXPECT_EQ(random.Drawn(), 16);
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(state.Paths[1].Direction, DirStopped);
  EXPECT_EQ(state.Paths[1].Length, 3);
  EXPECT_EQ(state.Paths[1].X, 0);
  EXPECT_EQ(state.Paths[1].Y, 0);
}

// The keep draw: CInt(20 x Rnd) < 12 keeps the heading. The product is formed
// in double precision, so the largest Single at or below 0.575 gives 11.49...
// and keeps, while the next Single gives 11.50... and turns. At 0.625 the
// product is exactly 12.5, which rounds to the even 12 and turns.
struct KeepCase {
  Single rnd;
  bool keeps;
};

void PrintTo(const KeepCase& c, std::ostream* os) { *os << "draw " << c.rnd << (c.keeps ? " keeps" : " turns"); }

class KeepDraw : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepDraw, KeepsBelowTwelve) {
  const KeepCase& c = GetParam();
  GameState state;
  state.MazeWidth = 8;
  state.MazeHeight = 5;
  state.Grid[3][2] = 1;
  state.Paths[1] = PathRecord{3, 2, DirRight, 1, 1};
  state.PathCount = 1;

  ScriptedRandom random{c.rnd};
  if (c.keeps) {
    random.Add(Heading(DirRight));  // the branch loop ends at once
  } else {
    random.Add({Heading(DirUp), Heading(DirUp)});  // new heading, then the branch loop ends
  }
  random.StopWhenDone();
  EXPECT_THROW(MakePaths(state, random), ScriptFinished);

  EXPECT_EQ(state.Paths[1].Direction, c.keeps ? DirRight : DirUp);
  EXPECT_EQ(state.Paths[1].X, c.keeps ? 4 : 3);
  EXPECT_EQ(state.Paths[1].Y, c.keeps ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Boundary, KeepDraw,
                         ::testing::Values(KeepCase{0.0f, true}, KeepCase{0.5f, true}, KeepCase{0.575f, true},
                                           KeepCase{std::nextafter(0.575f, 1.0f), false}, KeepCase{0.6f, false},
                                           KeepCase{0.625f, false}, KeepCase{std::nextafter(1.0f, 0.0f), false}),
                         [](const ::testing::TestParamInfo<KeepCase>& row) {
                           return test::NumberName(row.param.rnd) + (row.param.keeps ? "_keeps" : "_turns");
                         });

}  // namespace
}  // namespace mazewend
