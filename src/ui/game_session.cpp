// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_session.h"

#include <QMainWindow>

namespace mazewend {

GameSession::GameSession(QMainWindow& window, QtWindowServices& windowServices, Services services)
    // The timer runs only while a tick can act; the switch starts it once the
    // window is shown and in front.
    : timerSwitch_(window, windowServices, game_, state_, [this] { OnSteeringTick(); }),
      host_(window, timerSwitch_, services.sound, services.waiter),
      game_(state_, board_, services.random, host_),
      steering_(game_, windowServices, services.joystick, services.messageBox) {}

void GameSession::NewGame() {
  host_.SetBusy(true);
  game_.NewGame();
  host_.SetBusy(false);
}

void GameSession::OnKeyDown(Integer keyCode, Integer shift) {
  steering_.OnKeyDown(keyCode, shift);
  timerSwitch_.Update();  // an eating sequence may have ended
}

void GameSession::OnSteeringTick() {
  steering_.Tick();
  timerSwitch_.Update();  // the mode may have changed, or a sequence ended
}

void GameSession::UpdateSteeringTimer() { timerSwitch_.Update(); }

}  // namespace mazewend
