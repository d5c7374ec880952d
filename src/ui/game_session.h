#pragma once

// The game being played: its state, board, rules and steering, and the
// steering timer that drives them.

#include <functional>
#include <memory>

#include <QObject>
#include <QTimer>

#include "core/board.h"
#include "core/game.h"
#include "core/game_host.h"
#include "core/game_state.h"
#include "core/random_source.h"
#include "ui/sound_player.h"
#include "steering/steering.h"
#include "steering/steering_platform.h"

class QMainWindow;

namespace mazewend {

class QtGameHost;
class SteeringTimerSwitch;

class GameSession final : public QObject {
 public:
  struct Services {
    RandomSource& random;
    SoundPlayer& sound;
    Joystick& joystick;
    MessageBox& messageBox;
    GameHost* host = nullptr;        // null: the Qt host on `window`
    std::function<void(int)> pause{};  // for the Qt host; empty: block the thread
  };

  // `window` is made busy around a new game and decides, by being in front,
  // whether the steering timer runs.
  GameSession(QMainWindow& window, WindowServices& windowServices, Services services);
  ~GameSession() override;

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }
  Board& GameBoard() { return board_; }
  QTimer& SteeringTimer() { return steeringTimer_; }
  bool InSequence() const { return game_->InSequence(); }
  // Told of bumps and bites, for a screen reader; null: nobody.
  void SetGameListener(GameListener* listener) { game_->SetListener(listener); }

  // A new maze of MazeWidth x MazeHeight, with the window busy meanwhile.
  void NewGame();
  void OnKeyDown(Integer keyCode, Integer shift);
  void OnSteeringTick();
  // Starts or stops the steering timer for the situation now: after a dialog,
  // say.
  void UpdateSteeringTimer();
  // Whether the platform reports a paused pointer's motion by itself now, so
  // that a slow tick is enough.
  void SetPointerWatched(std::function<bool()> watched);

 private:
  GameState state_;
  Board board_;
  QTimer steeringTimer_;
  std::unique_ptr<QtGameHost> qtHost_;
  GameHost* host_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Steering> steering_;
  SteeringTimerSwitch* timerSwitch_;
};

}  // namespace mazewend
