// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gtk_shell_protocol.h"

#include "platform/wayland_client_library.h"

namespace mazewend {

namespace {

// No argument of these messages is an object or a new object, except where
// a table of their own says so.
const wl_interface* plainArguments[6] = {};

// Each list holds every message up to the last one the game sends or may be
// sent, in opcode order: the library finds a message by its opcode. A
// signature's leading digit is the version the message came with.
const wl_message surfaceRequests[] = {
    {"set_dbus_properties", "?s?s?s?s?s?s", plainArguments},
    {"set_modal", "", plainArguments},
    {"unset_modal", "", plainArguments},
    {"present", "u", plainArguments},
    {"request_focus", "3?s", plainArguments},
    {"release", "4", plainArguments},
};
const wl_message surfaceEvents[] = {
    {"configure", "a", plainArguments},
    {"configure_edges", "2a", plainArguments},
};
const wl_message shellEvents[] = {
    {"capabilities", "u", plainArguments},
};

}  // namespace

GtkShellInterfaces GtkShell(const WaylandClientLibrary& library) {
  static const wl_interface surface{"gtk_surface1", static_cast<int>(GtkShellNewestVersion), 6, surfaceRequests, 2,
                                    surfaceEvents};
  static const wl_interface* getSurfaceArguments[2] = {&surface, library.surfaceInterface};
  static const wl_message shellRequests[] = {
      {"get_gtk_surface", "no", getSurfaceArguments},
  };
  static const wl_interface shell{"gtk_shell1", static_cast<int>(GtkShellNewestVersion), 1, shellRequests, 1,
                                  shellEvents};
  return {&shell, &surface};
}

}  // namespace mazewend
