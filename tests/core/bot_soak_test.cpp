// SPDX-License-Identifier: GPL-3.0-or-later
// Many whole games played by a bot straight on the core: every game must be
// won, by keys and by pointer ticks alike, at small and large sizes, with
// extra cheese and fake stones. A mover that can get stuck, a piece that
// cannot be reached or a board that leaks sprites from earlier games shows
// up here long before a player meets it.

#include <gtest/gtest.h>

#include <ostream>

#include "core/game.h"
#include "core/settings.h"
#include "steering/steering.h"
#include "support/fakes.h"
#include "support/maze_bot.h"

namespace mazewend {
namespace {

using test::Cell;

struct SoakCase {
  Integer width;
  Integer height;
  bool byPointer;
  int games;
};

void PrintTo(const SoakCase& c, std::ostream* os) {
  *os << c.width << " x " << c.height << (c.byPointer ? " by pointer, " : " by keys, ") << c.games << " games";
}

class BotSoak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(BotSoak, EveryGameIsWon) {
  const SoakCase soak = GetParam();
  GameState state;
  state.MultiCheese = True;
  state.FakeStones = True;
  state.Navigation = soak.byPointer ? NavMouse : NavKeyboard;
  state.MazeWidth = soak.width;
  state.MazeHeight = soak.height;
  SetStepSizes(state, 480, 480);
  Board board;
  test::FakeGameHost host;
  auto random = StandardRandomSource::Seeded(2026 + soak.width);
  Game game(state, board, random, host);
  test::FakeWindowServices window;
  test::FakeJoystick joystick = test::FakeJoystick::Unplugged();
  test::FakeMessageBox messageBox;
  messageBox.answerYes = false;
  Steering steering(game, window, joystick, messageBox);

  game.NewGame();
  int won = 0;
  int gameNumber = 1;
  int movesThisGame = 0;
  const int moveBudget = soak.width * soak.height * 40;
  while (won < soak.games) {
    const auto next = test::NextCell(state, board);
    ASSERT_TRUE(next.has_value()) << "no piece reachable in game " << gameNumber;
    const Cell here = test::MouseCell(board);
    if (soak.byPointer) {
      // Point a little beyond the next cell's centre, as a player leads the
      // mouse: the mouse stops within 3 pixels of the pointer's reach, which
      // would otherwise leave it short of the cell.
      const Integer direction = test::DirectionBetween(here, *next);
      const int leadX = direction == DirLeft ? -20 : direction == DirRight ? 20 : 0;
      const int leadY = direction == DirUp ? -20 : direction == DirDown ? 20 : 0;
      window.cursor = CursorPoint{next->X * 32 + 16 + leadX, next->Y * 32 + 16 + leadY};
      steering.Tick();
    } else {
      const Integer direction = test::DirectionBetween(here, *next);
      steering.OnKeyDown(static_cast<Integer>(KeyLeft + (direction == DirLeft    ? 0
                                                         : direction == DirUp    ? 1
                                                         : direction == DirRight ? 2
                                                                                 : 3)),
                         0);
    }
    ++movesThisGame;
    // Only the winning sequence makes the window busy here.
    if (host.Count("busy on") > won) {
      ++won;
      ++gameNumber;
      movesThisGame = 0;
      ASSERT_EQ(board.StoneInstances(), state.StoneCount);
      ASSERT_EQ(board.CheeseInstances(), std::max<int>(1, state.CheeseCount));
    }
    ASSERT_LT(movesThisGame, moveBudget) << "stuck in game " << gameNumber << " at (" << here.X << ", " << here.Y
                                         << ") heading for (" << next->X << ", " << next->Y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(KeysAndPointer, BotSoak,
                         ::testing::Values(SoakCase{8, 5, false, 40}, SoakCase{8, 5, true, 40},
                                           SoakCase{23, 14, false, 15}, SoakCase{23, 14, true, 15},
                                           SoakCase{99, 66, false, 3}, SoakCase{99, 66, true, 3}),
                         [](const auto& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height) +
                                  (param.param.byPointer ? "_pointer" : "_keys");
                         });

}  // namespace
}  // namespace mazewend
