// SPDX-License-Identifier: GPL-3.0-or-later
// Pins whole mazes for fixed seeds. The generator's speed work must never
// change a draw or a decision: any change to the order of draws, a comparison
// or a neighbour count shows up here as a different fingerprint.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/generator.h"
#include "support/maze_checks.h"

namespace mazewend {
namespace {

struct PinnedMaze {
  Integer width;
  Integer height;
  Integer multiCheese;
  std::uint64_t seed;
  int attempts;
  std::uint64_t fingerprint;
};

void PrintTo(const PinnedMaze& c, std::ostream* os) {
  *os << c.width << " x " << c.height << (c.multiCheese != 0 ? " with extra pieces" : "") << ", seed " << c.seed;
}

class PinnedMazeTest : public ::testing::TestWithParam<PinnedMaze> {};

TEST_P(PinnedMazeTest, SameSeedGivesTheRecordedMaze) {
  const PinnedMaze& pinned = GetParam();
  GameState state;
  state.MazeWidth = pinned.width;
  state.MazeHeight = pinned.height;
  state.MultiCheese = pinned.multiCheese;
  auto random = StandardRandomSource::Seeded(pinned.seed);
  // Three games in a row, as a player would get them from one source.
  int attempts = 0;
  std::uint64_t combined = 0;
  for (int game = 0; game < 3; ++game) {
    attempts += GenerateMaze(state, random);
    combined = combined * 31 + test::MazeFingerprint(state);
  }
  EXPECT_EQ(attempts, pinned.attempts);
  EXPECT_EQ(combined, pinned.fingerprint) << "0x" << std::hex << combined;
}

// Recorded from the generator before any speed work.
INSTANTIATE_TEST_SUITE_P(Recorded, PinnedMazeTest,
                         ::testing::Values(PinnedMaze{8, 5, False, 1, 3, 0xd63839767d4d7796ULL},
                                           PinnedMaze{10, 6, True, 2, 5, 0xa6fb2a8b970ed5f7ULL},
                                           PinnedMaze{23, 14, True, 3, 3, 0x7dd026c2aedb2659ULL},
                                           PinnedMaze{50, 31, False, 4, 4, 0x99084229a51657a5ULL},
                                           PinnedMaze{85, 53, True, 5, 4, 0x49910249db44e77fULL},
                                           PinnedMaze{99, 99, True, 42, 3, 0xa2153eaa68c10a17ULL},
                                           PinnedMaze{101, 101, True, 7, 4, 0xeea047edd3e91006ULL},
                                           PinnedMaze{101, 3, True, 8, 5, 0x6feb1b85b338c760ULL},
                                           PinnedMaze{1, 101, False, 9, 4, 0x3c40bbe10b85c165ULL}),
                         [](const ::testing::TestParamInfo<PinnedMaze>& pinned) {
                           return std::to_string(pinned.param.width) + "x" + std::to_string(pinned.param.height) +
                                  "_seed" + std::to_string(pinned.param.seed);
                         });

}  // namespace
}  // namespace mazewend
