// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A game on a hand-laid maze, with the host and the board's observer
// recording, for the movement, eating and steering tests.

#include <string>
#include <vector>

#include "core/board.h"
#include "core/game.h"
#include "core/game_state.h"
#include "core/random_source.h"
#include "steering/steering.h"
#include "support/fakes.h"

namespace mazewend::test {

// A game on a maze drawn as text: '#' stone, '.' passage, 'c' passage with a
// piece of cheese (numbered in reading order). 480-twip cells, 48-twip steps.
struct LaidOutGame {
  explicit LaidOutGame(const std::vector<std::string>& rows) : game(state, board, random, host) {
    Lay(rows);
    host.calls.clear();
    board.SetObserver(&observer);
  }

  void Lay(const std::vector<std::string>& rows) {
    state.Grid = {};
    state.MazeHeight = static_cast<Integer>(rows.size());
    state.MazeWidth = static_cast<Integer>(rows.front().size());
    state.CheeseCount = 0;
    state.EatenCount = 0;
    state.StepSize = 48;
    state.MaxSteps = 9;
    for (Integer y = 0; y < state.MazeHeight; ++y) {
      for (Integer x = 0; x < state.MazeWidth; ++x) {
        const char cell = rows[y][x];
        state.Grid[x][y] = cell == '#' ? 0 : 1;
        if (cell == 'c') {
          state.CheeseCount += 1;
          state.Cheeses[state.CheeseCount] = CheeseRecord{x, y, False};
          if (state.CheeseCount > 1) board.CreateCheese(state.CheeseCount);
          board.PlaceCheese(state.CheeseCount, x * 480.0f, y * 480.0f);
        }
      }
    }
    board.SetPanelText(Panel::CheeseLeft, std::to_string(state.CheeseCount));
  }

  // Puts the mouse at (left, top) twips, facing `tag`, with JustMoved as given.
  void PutMouse(Single left, Single top, std::string tag = "-1", Integer justMoved = False) {
    board.SetMousePosition(left, top);
    board.SetMouseTag(std::move(tag));
    state.JustMoved = justMoved;
  }

  Single Left() const { return board.MyMouse().Left; }
  Single Top() const { return board.MyMouse().Top; }
  const std::string& Tag() const { return board.MyMouseTag(); }

  GameState state;
  Board board;
  // Only a win's new game draws.
  StandardRandomSource random = StandardRandomSource::Seeded(7);
  FakeGameHost host;
  Game game;
  LoggingObserver observer{board, host.calls};
};

}  // namespace mazewend::test
