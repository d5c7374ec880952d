#pragma once

#include <array>

#include <SDL.h>

#include "steering/steering_platform.h"
#include "ui/sdl_subsystem.h"

namespace mazewend {

// Joysticks 0 and 1 through SDL's joystick API (no video needed). Axes come
// back as 0..65535 with the centre at 32767/32768.
class SdlJoystick final : public Joystick {
 public:
  SdlJoystick();
  ~SdlJoystick() override;
  SdlJoystick(const SdlJoystick&) = delete;
  SdlJoystick& operator=(const SdlJoystick&) = delete;

  int GetPosition(Integer id, JoystickPosition& position) override;

 private:
  SDL_Joystick* Attached(int id);

  SdlSubsystem subsystem_{SDL_INIT_JOYSTICK};
  // Kept open while attached, so a tick does not reopen the device.
  std::array<SDL_Joystick*, 2> open_{};
};

}  // namespace mazewend
