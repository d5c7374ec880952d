// SPDX-License-Identifier: GPL-3.0-or-later
// Whole mazes over many seeds and sizes, from the thinnest to the largest.
// Whatever the draws, a finished maze is one tree of passages grown from the
// start, every path has stopped, and the cheese lies on distinct path heads.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/generator.h"

namespace mazewend {
namespace {

struct SizeCase {
  Integer width;
  Integer height;
  int seeds;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }

// What one finished maze must satisfy.
void CheckFinishedMaze(const GameState& state) {
  const int w = state.MazeWidth;
  const int h = state.MazeHeight;
  ASSERT_GE(state.PathCount, 1);
  ASSERT_LE(state.PathCount, MaxPaths);

  // Every path has stopped, and its head holds its own number.
  for (int i = 1; i <= state.PathCount; ++i) {
    const PathRecord& p = state.Paths[i];
    EXPECT_EQ(p.Direction, DirStopped) << "path " << i;
    ASSERT_TRUE(p.X >= 0 && p.X < w && p.Y >= 0 && p.Y < h) << "path " << i;
    EXPECT_EQ(state.Grid[p.X][p.Y], i) << "head of path " << i;
    EXPECT_GE(p.Length, p.BranchLength) << "path " << i;
  }
  EXPECT_EQ(state.Grid[state.StartX][state.StartY], 1);

  // Every path carved its first cell and then Length - BranchLength more, so
  // the cells holding its number count exactly that.
  std::array<int, MaxPaths + 1> cellsOfPath{};
  int carved = 0;
  int edges = 0;
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      const Integer code = state.Grid[x][y];
      if (code == 0) continue;
      ASSERT_TRUE(code >= 1 && code <= state.PathCount) << "cell " << x << "," << y << " holds " << code;
      ++cellsOfPath[code];
      ++carved;
      if (x + 1 < w && state.Grid[x + 1][y] != 0) ++edges;
      if (y + 1 < h && state.Grid[x][y + 1] != 0) ++edges;
      if (x + 1 < w && y + 1 < h && state.Grid[x + 1][y] != 0 && state.Grid[x][y + 1] != 0 &&
          state.Grid[x + 1][y + 1] != 0) {
        ADD_FAILURE() << "2 x 2 block of passage at " << x << "," << y;
      }
    }
  }
  for (int i = 1; i <= state.PathCount; ++i) {
    EXPECT_EQ(cellsOfPath[i], state.Paths[i].Length - state.Paths[i].BranchLength + 1) << "path " << i;
  }

  // One tree: connected from the start, and one edge fewer than cells.
  EXPECT_EQ(edges, carved - 1);
  std::vector<std::pair<int, int>> stack{{state.StartX, state.StartY}};
  std::vector<bool> seen(static_cast<std::size_t>(w * h), false);
  seen[static_cast<std::size_t>(state.StartX * h + state.StartY)] = true;
  int reached = 0;
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    stack.pop_back();
    ++reached;
    const int dx[4] = {-1, 1, 0, 0};
    const int dy[4] = {0, 0, -1, 1};
    for (int d = 0; d < 4; ++d) {
      const int nx = x + dx[d];
      const int ny = y + dy[d];
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || state.Grid[nx][ny] == 0) continue;
      const auto index = static_cast<std::size_t>(nx * h + ny);
      if (seen[index]) continue;
      seen[index] = true;
      stack.emplace_back(nx, ny);
    }
  }
  EXPECT_EQ(reached, carved);

  // The cheese: the first piece at the head of the lowest-numbered longest
  // path, which is at least half of width plus height long; every piece on a
  // different path head, never on the start cell.
  int best = 1;
  for (int i = 2; i <= state.PathCount; ++i) {
    if (state.Paths[i].Length > state.Paths[best].Length) best = i;
  }
  const double half = (w + h) / 2.0;
  EXPECT_GE(state.Paths[best].Length, half);
  ASSERT_GE(state.CheeseCount, 1);
  ASSERT_LE(state.CheeseCount, state.PathCount);
  EXPECT_EQ(state.Cheeses[1].X, state.Paths[best].X);
  EXPECT_EQ(state.Cheeses[1].Y, state.Paths[best].Y);
  std::set<std::pair<int, int>> cheeseCells;
  for (int k = 1; k <= state.CheeseCount; ++k) {
    const CheeseRecord& cheese = state.Cheeses[k];
    EXPECT_EQ(cheese.Eaten, False);
    EXPECT_FALSE(cheese.X == state.StartX && cheese.Y == state.StartY) << "cheese " << k << " on the start cell";
    EXPECT_TRUE(cheeseCells.insert({cheese.X, cheese.Y}).second) << "two pieces on " << cheese.X << "," << cheese.Y;
    bool onHead = false;
    for (int i = 1; i <= state.PathCount; ++i) {
      onHead = onHead || (state.Paths[i].X == cheese.X && state.Paths[i].Y == cheese.Y);
    }
    EXPECT_TRUE(onHead) << "cheese " << k;
  }

  // The extra pieces: exactly the other paths that added more than half,
  // in path order; none without MultiCheese.
  std::vector<int> extras;
  if (state.MultiCheese != False) {
    for (int i = 1; i <= state.PathCount; ++i) {
      if (i != best && state.Paths[i].Length - state.Paths[i].BranchLength > half) extras.push_back(i);
    }
  }
  ASSERT_EQ(state.CheeseCount, 1 + static_cast<int>(extras.size()));
  for (std::size_t k = 0; k < extras.size(); ++k) {
    EXPECT_EQ(state.Cheeses[k + 2].X, state.Paths[extras[k]].X);
    EXPECT_EQ(state.Cheeses[k + 2].Y, state.Paths[extras[k]].Y);
  }
}

class MazeProperties : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MazeProperties, EveryFinishedMazeIsOneTreeWithCheeseOnPathHeads) {
  const SizeCase& c = GetParam();
  GameState state;
  // An earlier, larger maze leaves its codes outside the new corner.
  for (auto& column : state.Grid) column.fill(77);
  state.MazeWidth = c.width;
  state.MazeHeight = c.height;
  for (int seed = 0; seed < c.seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    state.MultiCheese = ToTruth(seed % 2 == 0);
    auto random = StandardRandomSource::Seeded(static_cast<std::uint64_t>(seed));
    ASSERT_GE(GenerateMaze(state, random), 1);
    CheckFinishedMaze(state);
    if (::testing::Test::HasFailure()) return;
  }
  // Cells outside the maze's corner are never touched.
  for (int x = 0; x < GridExtent; ++x) {
    for (int y = 0; y < GridExtent; ++y) {
      if (x >= c.width || y >= c.height) {
        ASSERT_EQ(state.Grid[x][y], 77) << x << "," << y;
      }
    }
  }
}

// Attempt by attempt: success exactly when the longest path reaches half of
// width plus height, and a failure leaves the cheese of the game before.
TEST_P(MazeProperties, AttemptSucceedsExactlyWhenLongEnough) {
  const SizeCase& c = GetParam();
  GameState state;
  state.MazeWidth = c.width;
  state.MazeHeight = c.height;
  state.MultiCheese = True;
  auto random = StandardRandomSource::Seeded(99);
  const double half = (c.width + c.height) / 2.0;
  int successes = 0;
  const int attempts = c.seeds * 2;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    state.CheeseCount = 5;
    state.Cheeses[1] = CheeseRecord{33, 44, True};
    ClearGrid(state);
    StartSomewhere(state, random);
    const bool succeeded = TryToMakeMazewend(state, random);
    int longest = 0;
    for (int i = 1; i <= state.PathCount; ++i) longest = std::max<int>(longest, state.Paths[i].Length);
    ASSERT_EQ(succeeded, longest >= half) << "attempt " << attempt << ", longest " << longest;
    if (succeeded) {
      ++successes;
    } else {
      ASSERT_EQ(state.CheeseCount, 5);
      ASSERT_EQ(state.Cheeses[1].X, 33);
      ASSERT_EQ(state.Cheeses[1].Eaten, True);
    }
  }
  RecordProperty("successes", successes);
  RecordProperty("attempts", attempts);
  EXPECT_GT(successes, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MazeProperties,
                         ::testing::Values(SizeCase{1, 3, 500}, SizeCase{2, 3, 500}, SizeCase{3, 3, 500},
                                           SizeCase{8, 5, 1000}, SizeCase{10, 6, 1000}, SizeCase{5, 40, 300},
                                           SizeCase{1, 101, 200}, SizeCase{3, 101, 200}, SizeCase{101, 3, 200},
                                           SizeCase{23, 14, 300}, SizeCase{50, 31, 100}, SizeCase{85, 53, 60},
                                           SizeCase{99, 99, 60}, SizeCase{101, 101, 60}),
                         [](const ::testing::TestParamInfo<SizeCase>& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

// Rules that only show on some mazes must really have been met by the sweep:
// ties for the longest path, a longest path of exactly half, an extra piece,
// and the limit of 100 paths.
TEST(MazeSweep, MeetsTheRareCases) {
  int ties = 0;
  int exactlyHalf = 0;
  int extraPieces = 0;
  int fullPathTables = 0;
  const std::vector<std::pair<Integer, Integer>> sizes{{10, 6}, {14, 8}, {99, 99}};
  for (const auto& [w, h] : sizes) {
    GameState state;
    state.MazeWidth = w;
    state.MazeHeight = h;
    state.MultiCheese = True;
    const int seeds = w > 50 ? 20 : 400;
    for (int seed = 0; seed < seeds; ++seed) {
      auto random = StandardRandomSource::Seeded(static_cast<std::uint64_t>(1000 + seed));
      GenerateMaze(state, random);
      int longest = 0;
      int holders = 0;
      for (int i = 1; i <= state.PathCount; ++i) longest = std::max<int>(longest, state.Paths[i].Length);
      for (int i = 1; i <= state.PathCount; ++i) holders += state.Paths[i].Length == longest ? 1 : 0;
      ties += holders > 1 ? 1 : 0;
      exactlyHalf += longest * 2 == w + h ? 1 : 0;
      extraPieces += state.CheeseCount > 1 ? 1 : 0;
      fullPathTables += state.PathCount == MaxPaths ? 1 : 0;
    }
  }
  EXPECT_GT(ties, 0);
  EXPECT_GT(exactlyHalf, 0);
  EXPECT_GT(extraPieces, 0);
  EXPECT_GT(fullPathTables, 0);
}

}  // namespace
}  // namespace mazewend
