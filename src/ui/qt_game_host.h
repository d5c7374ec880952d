#pragma once

// The game's host on Qt: events, sound, pauses and the busy window.

#include <functional>

#include <QTimer>
#include <QWidget>

#include "core/game_host.h"
#include "ui/sound_player.h"

namespace mazewend {

// The game's host on Qt: pending events, the eating sound, the blocking pause
// and the busy state of the main window.
class QtGameHost final : public GameHost {
 public:
  // Replaces the pause in tests; it is given the milliseconds to wait.
  using Pause = std::function<void(int)>;

  QtGameHost(QWidget& window, QTimer& steeringTimer, SoundPlayer& sound, Pause pause = {});

  void ProcessPendingEvents() override;
  void PlaySound(std::string_view fileName) override;
  // Blocks the thread: nothing is painted or handled meanwhile, on purpose.
  void Sleep(int milliseconds) override;
  void SetBusy(bool busy) override;

  // Decides whether the steering timer runs; asked before pending events are
  // processed inside a sequence and when the busy state ends. Without it the
  // timer simply follows the busy state.
  void SetSteeringCheck(std::function<void()> check) { steeringCheck_ = std::move(check); }

 private:
  QWidget& window_;
  QTimer& timer_;
  SoundPlayer& sound_;
  Pause pause_;
  std::function<void()> steeringCheck_;
};

}  // namespace mazewend
