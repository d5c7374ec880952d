// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_subsystem.h"

#include "platform/sdl_library.h"

namespace mazewend {

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags) {
  const SdlLibrary* sdl = Sdl();
  if (sdl == nullptr) return;
  // SDL would otherwise take SIGINT/SIGTERM for itself and the program would
  // no longer quit when asked.
  sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  started_ = sdl->InitSubSystem(flags_) == 0;
}

SdlSubsystem::~SdlSubsystem() {
  if (started_) Sdl()->QuitSubSystem(flags_);
}

}  // namespace mazewend
