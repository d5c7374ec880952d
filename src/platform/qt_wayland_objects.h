// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Wayland objects behind Qt's windows, as Qt's native interface hands them out.

#include <wayland-client-core.h>

class QWindow;

namespace mazewend {

// Whether Qt runs on its Wayland plugin.
bool QtOnWayland();

// Each is null where Qt does not run on Wayland or has not made the object
// yet (a window's toplevel exists only while it is shown).
wl_display* QtWaylandDisplay();
wl_proxy* QtWaylandSurface(QWindow& window);
wl_proxy* QtXdgToplevel(QWindow& window);

}  // namespace mazewend
