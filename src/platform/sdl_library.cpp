// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_library.h"

#include <dlfcn.h>

#include <cstdio>

#include "core/program_name.h"

namespace mazewend {

namespace {

// Opens SDL at run time and fills a table with one function pointer for each name in
// MAZEWEND_SDL_FUNCTIONS. Load does the work once and Sdl keeps its answer, a null one included,
// so a failure is final for the run. The table is handed out only if each lookup succeeded.
const SdlLibrary* Load() {
  // Stays loaded for the program's life.
  void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "%s: %s\n", ProgramName, dlerror());
    return nullptr;
  }
  static SdlLibrary library;
  bool complete = true;
#define MAZEWEND_SDL_LOOKUP(name)                                                       \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, "SDL_" #name)); \
  complete = complete && library.name != nullptr;
  // A failed lookup doesn't stop the rest, but complete then stays false.
  MAZEWEND_SDL_FUNCTIONS(MAZEWEND_SDL_LOOKUP)
#undef MAZEWEND_SDL_LOOKUP
  if (!complete) std::fprintf(stderr, "%s: the SDL library lacks a function the game needs\n", ProgramName);
  return complete ? &library : nullptr;
}

}  // namespace

const SdlLibrary* Sdl() {
  static const SdlLibrary* const library = Load();
  return library;
}

}  // namespace mazewend
