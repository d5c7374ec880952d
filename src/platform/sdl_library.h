// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SDL's functions, loaded when first needed.

#include <SDL.h>

namespace mazewend {

// Every SDL function the game calls.
// clang-format off
#define MAZEWEND_SDL_FUNCTIONS(X)                                                                           \
  X(SetHint) X(InitSubSystem) X(QuitSubSystem) X(JoystickEventState) X(JoystickOpen) X(JoystickClose)      \
  X(JoystickGetAttached) X(JoystickUpdate) X(JoystickNumAxes) X(JoystickGetAxis) X(RWFromFile)            \
  X(LoadWAV_RW) X(FreeWAV) X(OpenAudioDevice) X(CloseAudioDevice) X(PauseAudioDevice) X(QueueAudio)       \
  X(ClearQueuedAudio) X(GetQueuedAudioSize)
// clang-format on

// SDL's functions, looked up in the library when the sound or a joystick first
// needs them. The program does not link SDL: the dynamic loader would load it
// with its sound, video and codec libraries (some thirty) before main() on
// every start, although neither the sound nor a joystick is wanted before the
// window shows.
struct SdlLibrary {
#define MAZEWEND_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
  MAZEWEND_SDL_FUNCTIONS(MAZEWEND_SDL_POINTER)
#undef MAZEWEND_SDL_POINTER
};

// Loads the library on the first call, from any thread; null, then and
// later, when SDL or one of its functions is missing (the game then plays
// silently and reads no joystick).
const SdlLibrary* Sdl();

}  // namespace mazewend
