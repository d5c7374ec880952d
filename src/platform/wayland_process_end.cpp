// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland_process_end.h"

#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>

namespace mazewend {

int EndPastWaylandTeardown(int status) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return status;
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace mazewend
