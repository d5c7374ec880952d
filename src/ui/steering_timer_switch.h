// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steering timer, run only while a tick can act.

#include <functional>

#include <QObject>
#include <QTimer>

#include "core/game.h"
#include "core/game_state.h"
#include "steering/steering_tick.h"
#include "ui/qt_window_services.h"

class QMainWindow;

namespace mazewend {

// The steering timer's one owner: it starts the timer when a tick can act and
// stops it otherwise, and sets its interval (slow for a watched paused
// pointer). It looks again whenever the main window is activated,
// deactivated, minimized, restored, shown, hidden or blocked by a dialog,
// whenever the window's busy state changes, and whenever Update is called
// (after a key, a tick or a dialog, and before pending events run inside an
// eating or winning sequence).
class SteeringTimerSwitch final : public QObject {
 public:
  // `tick` runs at every timeout. The window services say whether the
  // platform reports a paused pointer's motion by itself. The game is only
  // asked whether a sequence runs, once events flow, so it may be built after
  // the switch.
  SteeringTimerSwitch(QMainWindow& window, const QtWindowServices& windowServices, const Game& game,
                      const GameState& state, std::function<void()> tick);

  const QTimer& Timer() const { return timer_; }

  // The window is busy with a new maze: no tick until it is free again.
  void SetBusy(bool busy);

  void Update();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TickSituation Situation() const;

  QMainWindow& window_;
  const QtWindowServices& windowServices_;
  const Game& game_;
  const GameState& state_;
  QTimer timer_;
  bool busy_ = false;
};

}  // namespace mazewend
