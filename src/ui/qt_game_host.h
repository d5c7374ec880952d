#pragma once

// The game's host on Qt: events, sound, pauses and the busy window.

#include <functional>
#include <memory>

#include <QTimer>
#include <QWidget>

#include "core/game_host.h"
#include "ui/sound_player.h"

namespace mazewend {

// The game's host on Qt: pending events, the eating sound, the pauses and the
// busy state of the main window.
class QtGameHost final : public GameHost {
 public:
  // Replaces the pause in tests; it is given the milliseconds to wait.
  using Pause = std::function<void(int)>;

  QtGameHost(QWidget& window, QTimer& steeringTimer, SoundPlayer& sound, Pause pause = {});
  ~QtGameHost() override;

  void ProcessPendingEvents() override;
  void PlaySound(std::string_view fileName) override;
  // Waits with the window alive: it paints and answers screen readers, but
  // the player's input (keys, buttons, the wheel) is dropped, as the game
  // asks of its pauses. Timers and other events run meanwhile.
  void Sleep(int milliseconds) override;
  // Busy: the player's input is dropped, the steering timer stops and the
  // wait cursor shows. Nothing is disabled, so the focus stays where it is
  // and no control tells a screen reader that it went grey and back.
  void SetBusy(bool busy) override;
  bool Busy() const { return busy_; }

  // Decides whether the steering timer runs; asked before pending events are
  // processed inside a sequence and when the busy state ends. Without it the
  // timer simply follows the busy state.
  void SetSteeringCheck(std::function<void()> check) { steeringCheck_ = std::move(check); }

 private:
  class InputDrop;
  void HoldInput(bool hold);

  QWidget& window_;
  QTimer& timer_;
  SoundPlayer& sound_;
  Pause pause_;
  std::function<void()> steeringCheck_;
  bool busy_ = false;
  int inputHolds_ = 0;
  std::unique_ptr<InputDrop> inputDrop_;
};

}  // namespace mazewend
