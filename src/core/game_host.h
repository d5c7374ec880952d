// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a game needs of its host: pending events, the sound, the waits and the busy state.

#include <string_view>

namespace mazewend {

// What a game in progress needs of the window and the system while it moves
// the mouse, eats and starts new mazes. The app implements it with Qt and SDL;
// tests use a fake that records the calls.
class GameHost {
 public:
  virtual ~GameHost() = default;
  // Runs every queued input event and repaint, then returns.
  virtual void ProcessPendingEvents() = 0;
  // Starts playing a sound file, named without a folder, and returns at once.
  // A missing or unplayable file is silence.
  virtual void PlaySound(std::string_view fileName) = 0;
  // The eating or the winning wait: the player's input is dropped meanwhile.
  virtual void Sleep(int milliseconds) = 0;
  // true: the main window takes no input, the steering timer stops and the
  // busy pointer shows, in that order. false: all three end again.
  virtual void SetBusy(bool busy) = 0;
};

}  // namespace mazewend
