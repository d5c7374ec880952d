#pragma once

// Runs the steering timer only while a tick can act.

#include <QObject>
#include <QTimer>
#include <functional>

#include "core/game.h"
#include "core/game_state.h"
#include "steering/steering_tick.h"

class QMainWindow;

namespace mazewend {

// Starts the steering timer when a tick can act and stops it otherwise, and
// sets its interval (slow for a watched paused pointer). It
// looks again whenever the main window is activated, deactivated, minimized
// or restored, and whenever the window calls Update (after a key, a tick, a
// dialog or a new game).
class SteeringTimerSwitch final : public QObject {
 public:
  SteeringTimerSwitch(QMainWindow& window, QTimer& timer, const Game& game, const GameState& state);

  // Whether the platform reports pointer motion by itself now.
  void SetPointerWatched(std::function<bool()> watched) { pointerWatched_ = std::move(watched); }
  // Whether the window is busy with a new maze.
  void SetBusyCheck(std::function<bool()> busy) { busy_ = std::move(busy); }

  void Update();
  TickSituation Situation() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMainWindow& window_;
  QTimer& timer_;
  const Game& game_;
  const GameState& state_;
  std::function<bool()> pointerWatched_;
  std::function<bool()> busy_;
};

}  // namespace mazewend
