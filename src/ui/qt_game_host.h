// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's host on Qt: events, sound, the eating and winning waits and the
// busy window.

#include <memory>

#include <QWidget>

#include "core/game_host.h"
#include "ui/sequence_waiter.h"
#include "ui/sound_player.h"
#include "ui/steering_timer_switch.h"

namespace mazewend {

// The game's host on Qt: pending events, the eating sound, the waits and the
// busy state of the main window. It tells the steering timer's switch when
// the window is busy and before pending events run, and leaves the timer to it.
class QtGameHost final : public GameHost {
 public:
  QtGameHost(QWidget& window, SteeringTimerSwitch& steeringTimer, SoundPlayer& sound, SequenceWaiter& waiter);
  ~QtGameHost() override;

  void ProcessPendingEvents() override;
  void PlaySound(std::string_view fileName) override;
  // Waits with the window alive: it paints and answers screen readers, but
  // the player's input (keys, buttons, the wheel) is dropped, as the game
  // asks of its waits. Timers and other events run meanwhile.
  void Sleep(int milliseconds) override;
  // Busy: the player's input is dropped, the steering timer stops and the
  // wait cursor shows. Nothing is disabled, so the focus stays where it is
  // and no control tells a screen reader that it went grey and back.
  void SetBusy(bool busy) override;

 private:
  class InputDrop;
  void HoldInput(bool hold);

  QWidget& window_;
  SteeringTimerSwitch& steeringTimer_;
  SoundPlayer& sound_;
  SequenceWaiter& waiter_;
  bool busy_ = false;
  int inputHolds_ = 0;
  std::unique_ptr<InputDrop> inputDrop_;
};

}  // namespace mazewend
