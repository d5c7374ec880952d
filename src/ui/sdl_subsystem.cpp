#include "ui/sdl_subsystem.h"

namespace mazewend {

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags) {
  // SDL would otherwise take SIGINT/SIGTERM for itself and the program would
  // no longer quit when asked.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  started_ = SDL_InitSubSystem(flags_) == 0;
}

SdlSubsystem::~SdlSubsystem() {
  if (started_) SDL_QuitSubSystem(flags_);
}

}  // namespace mazewend
