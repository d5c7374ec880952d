// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steering_timer_switch.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>

namespace mazewend {

SteeringTimerSwitch::SteeringTimerSwitch(QMainWindow& window, const QtWindowServices& windowServices, const Game& game,
                                         const GameState& state, std::function<void()> tick)
    : window_(window), windowServices_(windowServices), game_(game), state_(state) {
  timer_.setInterval(SteeringTickMs);
  connect(&timer_, &QTimer::timeout, this, std::move(tick));
  // The filter goes with the switch, before the window's own teardown sends
  // its last events.
  window_.installEventFilter(this);
}

void SteeringTimerSwitch::SetBusy(bool busy) {
  busy_ = busy;
  Update();
}

TickSituation SteeringTimerSwitch::Situation() const {
  TickSituation situation;
  situation.inFront = windowServices_.InFront();
  situation.minimized = window_.isMinimized();
  situation.modalOpen = QApplication::activeModalWidget() != nullptr;
  // The window is busy while a new maze is built; a disabled window takes no
  // input either.
  situation.sequenceRunning = game_.InSequence() || busy_ || !window_.isEnabled();
  situation.navigation = state_.Navigation;
  situation.pointerWatched = windowServices_.PausedPointerWatched();
  return situation;
}

void SteeringTimerSwitch::Update() {
  const TickSituation situation = Situation();
  const bool needed = SteeringTickNeeded(situation);
  // Setting the interval of a running timer restarts it: only on a change.
  const int interval = SteeringTickInterval(situation);
  if (interval != timer_.interval()) timer_.setInterval(interval);
  if (needed == timer_.isActive()) return;
  if (needed) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

bool SteeringTimerSwitch::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ActivationChange:
    case QEvent::WindowStateChange:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::WindowBlocked:  // a modal window of the program opened
    case QEvent::WindowUnblocked:
      // Qt has taken the change in before it sends the event.
      Update();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace mazewend
