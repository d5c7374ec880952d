// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland_process_end.h"

#include <cstdio>
#include <cstdlib>

#include "platform/qt_wayland_objects.h"

namespace mazewend {

// On Wayland, flushes the C output streams and exits without running destructors or atexit
// handlers; elsewhere just returns status.
int EndPastWaylandTeardown(int status) {
  if (!QtOnWayland()) return status;
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace mazewend
