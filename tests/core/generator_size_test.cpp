// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes the generator can take. Fewer than 3 rows leave the start-row draw
// nothing to accept (it would redraw for ever), and more than 101 columns or
// rows would run past the Grid. Such a size is a caller's bug: debug builds
// stop on it, release builds refuse it without touching the state.

#include <gtest/gtest.h>

#include <ostream>

#include "core/generator.h"
#include "support/case_names.h"
#include "support/scripted_random.h"

namespace mazewend {
namespace {

struct SizeCase {
  Integer width;
  Integer height;
  bool playable;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class MazeSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MazeSize, OnlyPlayableSizesReachTheGenerator) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(IsPlayableSize(c.width, c.height), c.playable);
  if (c.playable) return;

  GameState state;
  state.MazeWidth = c.width;
  state.MazeHeight = c.height;
  state.Grid[0][0] = 9;
  state.PathCount = 4;
  state.CheeseCount = 2;
  test::ScriptedRandom random;  // any draw would fail the test
#ifdef NDEBUG
  EXPECT_EQ(GenerateMaze(state, random), 0);
  EXPECT_EQ(state.Grid[0][0], 9);
  EXPECT_EQ(state.PathCount, 4);
  EXPECT_EQ(state.CheeseCount, 2);
  EXPECT_EQ(random.RandomizeCalls(), 0);
#else
  EXPECT_DEATH(GenerateMaze(state, random), "maze size");
#endif
}

INSTANTIATE_TEST_SUITE_P(Table, MazeSize,
                         ::testing::Values(SizeCase{1, 3, true}, SizeCase{8, 5, true}, SizeCase{101, 101, true},
                                           SizeCase{101, 3, true}, SizeCase{1, 101, true}, SizeCase{8, 2, false},
                                           SizeCase{8, 1, false}, SizeCase{8, 0, false}, SizeCase{0, 5, false},
                                           SizeCase{-1, 5, false}, SizeCase{102, 5, false}, SizeCase{5, 102, false},
                                           SizeCase{150, 150, false}, SizeCase{8, -3, false}),
                         [](const ::testing::TestParamInfo<SizeCase>& row) {
                           return test::NumberName(row.param.width) + "x" + test::NumberName(row.param.height);
                         });

}  // namespace
}  // namespace mazewend
