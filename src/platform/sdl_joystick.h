// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Joysticks 0 and 1 through SDL's joystick API.

#include <array>
#include <optional>

#include <SDL.h>

#include "platform/sdl_subsystem.h"
#include "steering/steering_platform.h"

namespace mazewend {

// Joysticks 0 and 1 through SDL's joystick API (no video needed). Axes come
// back as 0..65535 with the centre at 32767/32768. SDL's joystick subsystem
// starts at the first read, so a player who never steers by joystick never
// pays for its device scan.
class SdlJoystick final : public Joystick {
 public:
  SdlJoystick();
  ~SdlJoystick() override;
  SdlJoystick(const SdlJoystick&) = delete;
  SdlJoystick& operator=(const SdlJoystick&) = delete;

  int GetPosition(Integer id, JoystickPosition& position) override;

 private:
  bool Start();
  SDL_Joystick* Attached(int id);

  std::optional<SdlSubsystem> subsystem_;
  // Kept open while attached, so a tick does not reopen the device.
  std::array<SDL_Joystick*, 2> open_{};
};

}  // namespace mazewend
