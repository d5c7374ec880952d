// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The little of the gtk_shell1 protocol the game speaks: a surface marked
// modal. GNOME's compositor offers it; it centres a modal dialog over its
// parent, but places a parented window that is not modal as it would any new
// window, and Qt tells it nothing of a dialog's modality.

#include <cstdint>

struct wl_interface;

namespace mazewend {

struct WaylandClientLibrary;

inline constexpr const char* GtkShellGlobal = "gtk_shell1";
// Release, the surface's only destructor, came with version 4; versions 1 to
// 3 can mark a surface all the same.
inline constexpr std::uint32_t GtkShellNewestVersion = 4;
inline constexpr std::uint32_t GtkSurfaceReleaseSince = 4;

// Request opcodes.
inline constexpr std::uint32_t GtkShellGetGtkSurface = 0;
inline constexpr std::uint32_t GtkSurfaceSetModal = 1;
inline constexpr std::uint32_t GtkSurfaceRelease = 5;

struct GtkShellInterfaces {
  const wl_interface* shell;    // gtk_shell1
  const wl_interface* surface;  // gtk_surface1
};

// The two interfaces, made once; they name the library's wl_surface.
GtkShellInterfaces GtkShell(const WaylandClientLibrary& library);

}  // namespace mazewend
