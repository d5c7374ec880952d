// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_joystick.h"

#include "platform/sdl_library.h"

namespace mazewend {

namespace {

constexpr int ReadFailed = 1;

std::uint32_t ToUnsignedAxis(Sint16 value) { return static_cast<std::uint32_t>(value + 32768); }

}  // namespace

SdlJoystick::SdlJoystick() = default;

bool SdlJoystick::Start() {
  if (!subsystem_) {
    subsystem_.emplace(SDL_INIT_JOYSTICK);
    // Positions are polled each tick; nobody drains SDL's event queue, so don't fill it.
    if (subsystem_->Started()) Sdl()->JoystickEventState(SDL_IGNORE);
  }
  return subsystem_->Started();
}

SdlJoystick::~SdlJoystick() {
  for (SDL_Joystick*& joystick : open_) {
    if (joystick) Sdl()->JoystickClose(joystick);
    joystick = nullptr;
  }
}

SDL_Joystick* SdlJoystick::Attached(int id) {
  const SdlLibrary& sdl = *Sdl();
  SDL_Joystick*& joystick = open_[id];
  if (joystick && !sdl.JoystickGetAttached(joystick)) {
    // Unplugged: let go of it, and open whatever sits at this index later.
    sdl.JoystickClose(joystick);
    joystick = nullptr;
  }
  if (!joystick) joystick = sdl.JoystickOpen(id);
  return joystick;
}

int SdlJoystick::GetPosition(Integer id, JoystickPosition& position) {
  if (id < 0 || id > 1 || !Start()) return ReadFailed;
  const SdlLibrary& sdl = *Sdl();
  // Fetches fresh axis values and notices devices plugged in or pulled out.
  sdl.JoystickUpdate();
  SDL_Joystick* joystick = Attached(id);
  if (!joystick || sdl.JoystickNumAxes(joystick) < 2) return ReadFailed;
  position = JoystickPosition{};
  position.X = ToUnsignedAxis(sdl.JoystickGetAxis(joystick, 0));
  position.Y = ToUnsignedAxis(sdl.JoystickGetAxis(joystick, 1));
  return 0;
}

}  // namespace mazewend
