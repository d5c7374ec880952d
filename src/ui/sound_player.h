// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game host needs to play a sound file.

#include <string_view>

namespace mazewend {

// Plays a short sound file, named without a folder, asynchronously. Failure of
// any kind (no file, no audio device) is silence.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Play(std::string_view fileName) = 0;
};

}  // namespace mazewend
