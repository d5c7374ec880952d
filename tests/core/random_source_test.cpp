// SPDX-License-Identifier: GPL-3.0-or-later
// The standard random source: draws stay in [0, 1), a fixed seed repeats
// itself, and reseeding from the clock gives new numbers even when the clock
// has not moved, so a failed maze attempt is never repeated draw for draw.

#include "core/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "core/generator.h"
#include "support/maze_checks.h"

namespace mazewend {
namespace {

std::vector<Single> Draws(RandomSource& random, int count) {
  std::vector<Single> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.Rnd());
  return draws;
}

std::uint64_t frozenTime = 0;
std::uint64_t FrozenClock() { return frozenTime; }

TEST(StandardRandomSource, ReseedsWithinOneClockTickDrawDifferentNumbers) {
  frozenTime = 638'000'000'000'000'000ULL;
  auto random = StandardRandomSource::FromClock(&FrozenClock);
  random.Randomize();
  const auto first = Draws(random, 8);
  random.Randomize();
  const auto second = Draws(random, 8);
  EXPECT_NE(first, second);
}

TEST(StandardRandomSource, SystemClockReseedsBackToBackDrawDifferentNumbers) {
  auto random = StandardRandomSource::FromClock();
  std::set<std::vector<Single>> seen;
  for (int i = 0; i < 100; ++i) {
    random.Randomize();
    EXPECT_TRUE(seen.insert(Draws(random, 4)).second) << "reseed " << i << " repeated an earlier one";
  }
}

// Two program runs that start at different times must not play the same
// mazes, even when each reseeds at the same moment after its start.
TEST(StandardRandomSource, DifferentStartTimesGiveDifferentDraws) {
  frozenTime = 1'000'000'000ULL;
  auto early = StandardRandomSource::FromClock(&FrozenClock);
  early.Randomize();
  frozenTime = 5'000'000'000ULL;
  auto late = StandardRandomSource::FromClock(&FrozenClock);
  late.Randomize();
  EXPECT_NE(Draws(early, 8), Draws(late, 8));
}

TEST(StandardRandomSource, DrawsStayInTheUnitInterval) {
  auto random = StandardRandomSource::Seeded(3);
  Single lowest = 1.0f;
  Single highest = 0.0f;
  for (int reseed = 0; reseed < 20; ++reseed) {
    random.Randomize();
    for (int i = 0; i < 10000; ++i) {
      const Single r = random.Rnd();
      ASSERT_GE(r, 0.0f);
      ASSERT_LT(r, 1.0f);
      lowest = std::min(lowest, r);
      highest = std::max(highest, r);
    }
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

TEST(StandardRandomSource, SameSeedReproducesTheSameMazes) {
  auto build = [](std::uint64_t seed) {
    GameState state;
    state.MazeWidth = 23;
    state.MazeHeight = 14;
    state.MultiCheese = True;
    auto random = StandardRandomSource::Seeded(seed);
    std::vector<std::uint64_t> prints;
    for (int game = 0; game < 4; ++game) {
      GenerateMaze(state, random);
      prints.push_back(test::MazeFingerprint(state));
    }
    return prints;
  };
  const auto first = build(11);
  EXPECT_EQ(first, build(11));
  EXPECT_NE(first, build(12));
  // Games from one source differ from each other.
  EXPECT_EQ(std::set<std::uint64_t>(first.begin(), first.end()).size(), first.size());
}

}  // namespace
}  // namespace mazewend
