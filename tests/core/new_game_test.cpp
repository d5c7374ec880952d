#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/generator.h"

namespace mazewend {
namespace {

// A new game runs with the window already made busy by its caller; it must
// not call back into the host at all.
class NoHost final : public GameHost {
 public:
  void ProcessPendingEvents() override { ++calls; }
  void PlaySound(std::string_view) override { ++calls; }
  void Sleep(int) override { ++calls; }
  void SetBusy(bool) override { ++calls; }
  int calls = 0;
};

class CountingObserver final : public BoardObserver {
 public:
  void BoardReplaced() override { ++replaced; }
  void AreaChanged(const TwipRect&) override {}
  void PanelTextChanged(int) override {}
  int replaced = 0;
};

// Seeded draws, with every third one pulled below 0.025 so that a board
// carries plenty of fake stones. Counts the draws.
class FakeStoneHeavyRandom final : public RandomSource {
 public:
  explicit FakeStoneHeavyRandom(std::uint64_t seed) : inner_(StandardRandomSource::Seeded(seed)) {}
  void Randomize() override { inner_.Randomize(); }
  Single Rnd() override {
    ++draws;
    const Single r = inner_.Rnd();
    return draws % 3 == 0 ? r * 0.02f : r;
  }
  long draws = 0;

 private:
  StandardRandomSource inner_;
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
    EXPECT_EQ(board.PanelText(2), std::to_string(state.CheeseCount));
    EXPECT_EQ(board.MyMouseTag(), "-1");
    EXPECT_EQ(board.MyMouse().Image, board.DirMouse(state.StartDirection));
    EXPECT_EQ(CellOf(board.MyMouse(), board), Cell(state.StartX, state.StartY));
    EXPECT_TRUE(board.MouseAtBack());
    EXPECT_EQ(state.EatenCount, 0);
  }

  GameState state;
  Board board;
  NoHost host;
  FakeStoneHeavyRandom random{11};
  Game game{state, board, random, host};
};

TEST_F(NewGameTest, FirstGameUsesDesignPicturesAndNumbersStonesByColumn) {
  CountingObserver observer;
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
  EXPECT_EQ(board.PanelText(2), "1");
  EXPECT_EQ(observer.replaced, 1);
  EXPECT_EQ(host.calls, 0);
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
  EXPECT_EQ(board.PanelText(2), "1");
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

}  // namespace
}  // namespace mazewend
