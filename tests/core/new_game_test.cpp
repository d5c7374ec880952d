// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/generator.h"
#include "support/fake_stone_random.h"
#include "support/fakes.h"

namespace mazewend {
namespace {

using test::FakeStoneHeavyRandom;

// The maze's own draws as FakeStoneHeavyRandom gives them, then every further
// draw from a short script, round and round: a new game's fake-stone draws
// come out as the test lists them.
class MazeThenScript final : public RandomSource {
 public:
  MazeThenScript(std::uint64_t seed, long mazeDraws, std::vector<Single> script)
      : inner_(seed), mazeDraws_(mazeDraws), script_(std::move(script)) {}
  void Randomize() override { inner_.Randomize(); }
  Single Rnd() override {
    const long index = drawn_++ - mazeDraws_;
    return index < 0 ? inner_.Rnd() : script_[static_cast<size_t>(index) % script_.size()];
  }

 private:
  FakeStoneHeavyRandom inner_;
  long mazeDraws_;
  std::vector<Single> script_;
  long drawn_ = 0;
};

using Cell = std::pair<int, int>;

Cell CellOf(const Sprite& sprite, const Board& board) {
  return {static_cast<int>(sprite.Left / board.CellW()), static_cast<int>(sprite.Top / board.CellH())};
}

std::vector<Cell> StoneCells(const Board& board) {
  std::vector<Cell> cells;
  for (int i = 0; i < board.StoneInstances(); ++i) {
    EXPECT_TRUE(board.Stone(i).Visible) << "Stone(" << i << ")";
    cells.push_back(CellOf(board.Stone(i), board));
  }
  return cells;
}

bool IsCheeseCell(const GameState& state, Cell cell) {
  for (Integer i = 1; i <= state.CheeseCount; ++i) {
    if (state.Cheeses[i].X == cell.first && state.Cheeses[i].Y == cell.second) return true;
  }
  return false;
}

class NewGameTest : public ::testing::Test {
 protected:
  void Play(Integer width, Integer height, Integer multiCheese, Integer fakeStones) {
    state.MazeWidth = width;
    state.MazeHeight = height;
    state.MultiCheese = multiCheese;
    state.FakeStones = fakeStones;
    game.NewGame();
  }

  // Every stone and piece of cheese is where this game put it, and nothing
  // from an earlier board is left.
  void ExpectBoardMatchesState() {
    EXPECT_EQ(board.StoneInstances(), state.StoneCount);
    EXPECT_EQ(board.CheeseInstances(), state.CheeseCount);
    for (Integer i = 1; i <= state.CheeseCount; ++i) {
      EXPECT_TRUE(board.Cheese(i).Visible);
      EXPECT_EQ(CellOf(board.Cheese(i), board), Cell(state.Cheeses[i].X, state.Cheeses[i].Y));
    }
    EXPECT_EQ(board.PanelText(Panel::CheeseLeft), std::to_string(state.CheeseCount));
    EXPECT_EQ(board.MyMouseTag(), "-1");
    EXPECT_EQ(board.MyMouse().Image, board.DirMouse(state.StartDirection));
    EXPECT_EQ(CellOf(board.MyMouse(), board), Cell(state.StartX, state.StartY));
    EXPECT_TRUE(board.MouseAtBack());
    EXPECT_EQ(state.EatenCount, 0);
  }

  GameState state;
  Board board;
  // A new game runs with the window already made busy by its caller; it must
  // not call back into the host at all.
  test::FakeGameHost host;
  FakeStoneHeavyRandom random{11};
  Game game{state, board, random, host};
};

TEST_F(NewGameTest, FirstGameUsesDesignPicturesAndNumbersStonesByColumn) {
  std::vector<std::string> log;
  test::LoggingObserver observer(board, log);
  board.SetObserver(&observer);
  Play(8, 5, False, False);

  // Stones exactly on the stone cells, numbered down each column, then right.
  std::vector<Cell> expected;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 5; ++y) {
      if (state.Grid[x][y] == 0) expected.emplace_back(x, y);
    }
  }
  EXPECT_EQ(StoneCells(board), expected);
  EXPECT_EQ(state.CheeseCount, 1);
  ExpectBoardMatchesState();
  EXPECT_EQ(board.PanelText(Panel::CheeseLeft), "1");
  EXPECT_EQ(std::count(log.begin(), log.end(), "board replaced"), 1);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(NewGameTest, NextGameLeavesNothingOfTheLastBoard) {
  Play(40, 30, True, True);
  ASSERT_GT(state.CheeseCount, 1);
  const int firstStones = state.StoneCount;

  Play(8, 5, False, False);
  ASSERT_LT(state.StoneCount, firstStones);
  ExpectBoardMatchesState();
  for (const Cell& cell : StoneCells(board)) {
    EXPECT_LT(cell.first, 8);
    EXPECT_LT(cell.second, 5);
    EXPECT_EQ(state.Grid[cell.first][cell.second], 0);
  }
  EXPECT_EQ(board.PanelText(Panel::CheeseLeft), "1");
}

TEST_F(NewGameTest, FakeStonesOnlyOnPlainPassages) {
  Play(40, 30, True, True);
  ExpectBoardMatchesState();

  int fakes = 0;
  std::vector<Cell> cells = StoneCells(board);
  for (const Cell& cell : cells) {
    if (state.Grid[cell.first][cell.second] == 0) continue;
    ++fakes;
    EXPECT_NE(cell, Cell(state.StartX, state.StartY));
    EXPECT_FALSE(IsCheeseCell(state, cell)) << cell.first << "," << cell.second;
  }
  EXPECT_GT(fakes, 20);
  // Every real stone is there too, and the visiting order holds for both kinds.
  int stoneCells = 0;
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 30; ++y) stoneCells += state.Grid[x][y] == 0;
  }
  EXPECT_EQ(state.StoneCount, stoneCells + fakes);
  EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
  EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end());
}

TEST_F(NewGameTest, OneDrawForEveryPassageCellWhenFakeStonesAreOn) {
  // The same seed generates the same maze; what NewGame draws beyond the
  // generator's own draws is one number per passage cell, start and cheese
  // cells included.
  GameState alone;
  alone.MazeWidth = 20;
  alone.MazeHeight = 12;
  FakeStoneHeavyRandom twin{5};
  GenerateMaze(alone, twin);

  FakeStoneHeavyRandom seeded{5};
  Game other(state, board, seeded, host);
  state.MazeWidth = 20;
  state.MazeHeight = 12;
  state.FakeStones = True;
  other.NewGame();

  long passages = 0;
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 12; ++y) passages += state.Grid[x][y] != 0;
  }
  EXPECT_EQ(seeded.draws - twin.draws, passages);
}

TEST_F(NewGameTest, FakeStoneExactlyWhereTheDrawIsBelowTheThreshold) {
  // A fake stone for a draw below the chance (compared as Singles), on a
  // passage that is neither the start nor a piece of cheese; any other draw
  // leaves the passage open. The draws sit on both sides of the threshold and
  // well above it, so a threshold even slightly off changes which cells get a
  // stone.
  const Single chance = FakeStoneChance;
  const std::vector<Single> draws = {0.0f,          chance * 0.996f, chance, chance * 1.004f, chance * 4,
                                     chance * 9.6f, chance * 9.996f, 0.9f,   chance * 0.4f};
  GameState alone;
  alone.MazeWidth = 20;
  alone.MazeHeight = 12;
  alone.MultiCheese = True;
  FakeStoneHeavyRandom twin{5};
  GenerateMaze(alone, twin);

  MazeThenScript scripted(5, twin.draws, draws);
  Game other(state, board, scripted, host);
  state.MazeWidth = 20;
  state.MazeHeight = 12;
  state.MultiCheese = True;
  state.FakeStones = True;
  ASSERT_TRUE(other.NewGame());
  ASSERT_EQ(state.Grid, alone.Grid);

  std::vector<Cell> expected;
  size_t passage = 0;
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 12; ++y) {
      if (state.Grid[x][y] == 0) continue;
      const bool below = draws[passage++ % draws.size()] < FakeStoneChance;
      const bool start = x == state.StartX && y == state.StartY;
      if (below && !start && !IsCheeseCell(state, {x, y})) expected.emplace_back(x, y);
    }
  }
  std::vector<Cell> fakes;
  for (const Cell& cell : StoneCells(board)) {
    if (state.Grid[cell.first][cell.second] != 0) fakes.push_back(cell);
  }
  EXPECT_GT(expected.size(), 5u);
  EXPECT_EQ(fakes, expected);
}

TEST_F(NewGameTest, RefusedSizeLeavesTheBoardAsItWas) {
  // Sizes the generator refuses never reach the layout: the game in progress
  // keeps its stones, cheese, mouse and panel, and nothing reads Grid beyond
  // its 101 x 101 cells.
  std::vector<std::string> log;
  test::LoggingObserver observer(board, log);
  board.SetObserver(&observer);
  Play(8, 5, True, True);
  const auto grid = state.Grid;
  const Integer startX = state.StartX;
  const Integer startY = state.StartY;
  const Integer cheeseCount = state.CheeseCount;
  const Integer stoneCount = state.StoneCount;
  const std::vector<Cell> stones = StoneCells(board);

  const struct {
    Integer width;
    Integer height;
  } refused[] = {{103, 5}, {102, 5}, {8, 102}, {8, 2}, {8, 0}, {0, 5}, {-1, 5}};
  for (const auto& size : refused) {
    state.MazeWidth = size.width;
    state.MazeHeight = size.height;
    EXPECT_FALSE(game.NewGame()) << size.width << " x " << size.height;
    EXPECT_EQ(state.Grid, grid);
    EXPECT_EQ(state.StartX, startX);
    EXPECT_EQ(state.StartY, startY);
    EXPECT_EQ(state.CheeseCount, cheeseCount);
    EXPECT_EQ(state.StoneCount, stoneCount);
    EXPECT_EQ(StoneCells(board), stones);
    ExpectBoardMatchesState();
  }
  EXPECT_EQ(std::count(log.begin(), log.end(), "board replaced"), 1);
}

}  // namespace
}  // namespace mazewend
