/*
 * Generates one 8 by 5 maze from a fixed seed and expects exactly one cheese in it.
 */
#include <gtest/gtest.h>

#include "core/generator.h"

namespace mazewend {
namespace {

TEST(GeneratorSmoke, EightByFiveSucceeds) {
  GameState state;
  state.MazeWidth = 8;
  state.MazeHeight = 5;
  auto random = StandardRandomSource::Seeded(1);
  EXPECT_GE(GenerateMaze(state, random), 1);
  EXPECT_EQ(state.CheeseCount, 1);
}

}  // namespace
}  // namespace mazewend
