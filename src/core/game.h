// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A game in progress: laying out a new board, and moving the mouse with its
// eating and winning sequences.

#include "core/board.h"
#include "core/game_host.h"
#include "core/game_listener.h"
#include "core/game_state.h"
#include "core/random_source.h"

namespace mazewend {

// The chew played for each piece eaten, named without a folder.
inline constexpr const char* EatingSound = "Njam.wav";
// The eating wait: the piece stays in sight while the chew plays.
inline constexpr int EatingWaitMs = 800;
// The winning wait: the last piece is gone, and the next maze comes after it.
inline constexpr int WinningWaitMs = 1200;

// With fake stones on, a passage cell shows a stone the mouse walks under
// when its draw falls below this (the start and the cheese never do): about
// one in forty.
inline constexpr Single FakeStoneChance = 0.025f;

// The mouse moves in sub-steps of a tenth of its picture's width.
inline constexpr double SubStepsPerMouseWidth = 10.0;

// StepSize, the length of a sub-step, from the mouse picture's width, and
// MaxSteps, the most sub-steps one move may take, from the stone's: one short
// of a whole cell, so no move jumps a cell.
void SetStepSizes(GameState& state, Single mouseWidth, Single stoneWidth);

class Game {
 public:
  Game(GameState& state, Board& board, RandomSource& random, GameHost& host);

  // Clears the previous board, generates a maze of MazeWidth x MazeHeight and
  // lays out stones, fake stones, cheese, panel 2 and the mouse. The caller
  // makes the window busy around it. A size the generator cannot take (see
  // IsPlayableSize) is refused before anything is cleared: the board stays as
  // it was and the result is false.
  bool NewGame();

  // Moves the mouse up to `steps` sub-steps, turns it, eats the cheese whose
  // cell its leading edge enters, and after the last piece starts a new game.
  void MoveMouse(Integer moveDirection, Integer steps, Integer facing);

  // Gives the mouse the picture facing `direction` and records it in the tag.
  void TurnMouse(Integer direction);

  // True while an eating or winning sequence runs. Steering input that arrives
  // meanwhile (pending events are processed inside the sequence) is dropped,
  // so no piece is eaten twice and the game is never replaced mid-sequence.
  bool InSequence() const { return inSequence_; }

  // Told of blocked moves and bites; null: nobody listens.
  void SetListener(GameListener* listener) { listener_ = listener; }

  GameState& State() { return state_; }
  Board& GameBoard() { return board_; }

 private:
  double MouseFacing() const;
  void EatAndWin(Integer column, Integer row);
  void PlaceStone(Integer x, Integer y);

  GameState& state_;
  Board& board_;
  RandomSource& random_;
  GameHost& host_;
  GameListener* listener_ = nullptr;
  bool inSequence_ = false;
};

}  // namespace mazewend
