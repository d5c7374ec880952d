// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One SDL subsystem held open for its owner.

#include <SDL.h>

namespace mazewend {

// Holds one SDL subsystem open for the owner's lifetime. SDL counts the
// starts, so the sound and the joystick can each hold their own.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool Started() const { return started_; }

 private:
  Uint32 flags_;
  bool started_ = false;  // false too without the SDL library
};

}  // namespace mazewend
