#pragma once

#include <QObject>
#include <QTimer>

#include "core/game.h"
#include "core/game_state.h"
#include "steering/steering_tick.h"

class QMainWindow;

namespace mazewend {

// Starts the steering timer when a tick can act and stops it otherwise. It
// looks again whenever the main window is activated, deactivated, minimized
// or restored, and whenever the window calls Update (after a key, a tick, a
// dialog or a new game).
class SteeringTimerSwitch final : public QObject {
 public:
  SteeringTimerSwitch(QMainWindow& window, QTimer& timer, const Game& game, const GameState& state);

  void Update();
  TickSituation Situation() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMainWindow& window_;
  QTimer& timer_;
  const Game& game_;
  const GameState& state_;
};

}  // namespace mazewend
