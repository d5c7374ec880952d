// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Wayland client library's functions, from the copy Qt's Wayland platform
// has already loaded.

#include <wayland-client-core.h>

namespace mazewend {

// Every Wayland client function the game calls.
// clang-format off
#define MAZEWEND_WAYLAND_FUNCTIONS(X)                                                                       \
  X(display_create_queue) X(event_queue_destroy) X(display_roundtrip_queue)                               \
  X(display_dispatch_queue_pending) X(display_flush) X(proxy_create_wrapper) X(proxy_wrapper_destroy)     \
  X(proxy_set_queue) X(proxy_marshal_flags) X(proxy_add_listener) X(proxy_get_version) X(proxy_destroy)
// clang-format on

// The functions, and the core interfaces the game's own requests name. The
// program does not link the library: on X11 it would be loaded for nothing
// (and be one more package an X11 desktop needs); on Wayland Qt's platform
// plugin has loaded it already, and the game must speak through that very
// copy, whose display and surfaces Qt hands out.
struct WaylandClientLibrary {
#define MAZEWEND_WAYLAND_POINTER(name) decltype(&wl_##name) name = nullptr;
  MAZEWEND_WAYLAND_FUNCTIONS(MAZEWEND_WAYLAND_POINTER)
#undef MAZEWEND_WAYLAND_POINTER
  const wl_interface* registryInterface = nullptr;
  const wl_interface* surfaceInterface = nullptr;
};

// Looks the library up on the first call; null, then and later, when it is
// not loaded (Qt runs on another platform) or lacks something.
const WaylandClientLibrary* WaylandClient();

}  // namespace mazewend
