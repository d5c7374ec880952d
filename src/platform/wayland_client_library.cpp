// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland_client_library.h"

#include <dlfcn.h>

#include <cstdio>

#include "core/program_name.h"

namespace mazewend {

namespace {

// Fills a table of wl_ functions and two interface descriptions from the Wayland client library
// already in the process. Load gives up without a word when the library isn't loaded, but prints a
// line when a loaded one lacks a symbol. WaylandClient keeps the first answer, null included, so a
// call made before the library is loaded would settle on null for good.
const WaylandClientLibrary* Load() {
  // Only a library already in the process: never a second copy.
  void* handle = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  if (handle == nullptr) return nullptr;
  static WaylandClientLibrary library;
  bool complete = true;
#define MAZEWEND_WAYLAND_LOOKUP(name)                                                  \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, "wl_" #name)); \
  complete = complete && library.name != nullptr;
  MAZEWEND_WAYLAND_FUNCTIONS(MAZEWEND_WAYLAND_LOOKUP)
#undef MAZEWEND_WAYLAND_LOOKUP
  library.registryInterface = static_cast<const wl_interface*>(dlsym(handle, "wl_registry_interface"));
  // The interfaces are data, not functions, so they are looked up outside the macro's list.
  library.surfaceInterface = static_cast<const wl_interface*>(dlsym(handle, "wl_surface_interface"));
  complete = complete && library.registryInterface != nullptr && library.surfaceInterface != nullptr;
  if (!complete) std::fprintf(stderr, "%s: the Wayland client library lacks a function the game needs\n", ProgramName);
  return complete ? &library : nullptr;
}

}  // namespace

const WaylandClientLibrary* WaylandClient() {
  static const WaylandClientLibrary* const library = Load();
  return library;
}

}  // namespace mazewend
