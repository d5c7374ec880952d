#include "ui/game_session.h"

#include <QMainWindow>

#include "steering/steering_tick.h"
#include "ui/qt_game_host.h"
#include "ui/steering_timer_switch.h"

namespace mazewend {

GameSession::GameSession(QMainWindow& window, WindowServices& windowServices, Services services) {
  if (services.host == nullptr) {
    qtHost_ = std::make_unique<QtGameHost>(window, steeringTimer_, services.sound, services.pause);
    services.host = qtHost_.get();
  }
  host_ = services.host;
  game_ = std::make_unique<Game>(state_, board_, services.random, *host_);
  steering_ = std::make_unique<Steering>(*game_, windowServices, services.joystick, services.messageBox);

  steeringTimer_.setInterval(SteeringTickMs);
  connect(&steeringTimer_, &QTimer::timeout, this, &GameSession::OnSteeringTick);
  // The timer runs only while a tick can act; the switch starts it once the
  // window is shown and in front.
  timerSwitch_ = new SteeringTimerSwitch(window, steeringTimer_, *game_, state_);
  if (qtHost_) {
    qtHost_->SetSteeringCheck([this] { timerSwitch_->Update(); });
    timerSwitch_->SetBusyCheck([this] { return qtHost_->Busy(); });
  }
}

GameSession::~GameSession() {
  // The window's own teardown sends events; the game is gone by then.
  timerSwitch_->parent()->removeEventFilter(timerSwitch_);
}

void GameSession::NewGame() {
  host_->SetBusy(true);
  game_->NewGame();
  host_->SetBusy(false);
}

void GameSession::OnKeyDown(Integer keyCode, Integer shift) {
  steering_->OnKeyDown(keyCode, shift);
  timerSwitch_->Update();  // an eating sequence may have ended
}

void GameSession::OnSteeringTick() {
  steering_->Tick();
  timerSwitch_->Update();  // the mode may have changed, or a sequence ended
}

void GameSession::UpdateSteeringTimer() { timerSwitch_->Update(); }

void GameSession::SetPointerWatched(std::function<bool()> watched) {
  timerSwitch_->SetPointerWatched(std::move(watched));
}

}  // namespace mazewend
