// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game being played: its state, board, rules and steering, and the
// steering timer that drives them.

#include <QTimer>

#include "core/board.h"
#include "core/game.h"
#include "core/game_state.h"
#include "core/random_source.h"
#include "steering/steering.h"
#include "steering/steering_platform.h"
#include "ui/qt_game_host.h"
#include "ui/qt_window_services.h"
#include "ui/sequence_waiter.h"
#include "ui/sound_player.h"
#include "ui/steering_timer_switch.h"

class QMainWindow;

namespace mazewend {

class GameSession final {
 public:
  struct Services {
    RandomSource& random;
    SoundPlayer& sound;
    SequenceWaiter& waiter;
    Joystick& joystick;
    MessageBox& messageBox;
  };

  // `window` is made busy around a new game and decides, by being in front,
  // whether the steering timer runs.
  GameSession(QMainWindow& window, QtWindowServices& windowServices, Services services);

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }
  Board& GameBoard() { return board_; }
  const QTimer& SteeringTimer() const { return timerSwitch_.Timer(); }
  bool InSequence() const { return game_.InSequence(); }
  // Told of bumps and bites, for a screen reader; null: nobody.
  void SetGameListener(GameListener* listener) { game_.SetListener(listener); }

  // A new maze of MazeWidth x MazeHeight, with the window busy meanwhile.
  void NewGame();
  void OnKeyDown(Integer keyCode, Integer shift);
  void OnSteeringTick();
  // Starts or stops the steering timer for the situation now: after a dialog,
  // say.
  void UpdateSteeringTimer();

 private:
  // In this order: each holds on to those above it, and the switch to the
  // game below it, which it asks nothing before events flow.
  GameState state_;
  Board board_;
  SteeringTimerSwitch timerSwitch_;
  QtGameHost host_;
  Game game_;
  Steering steering_;
};

}  // namespace mazewend
