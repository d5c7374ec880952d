// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland_active_window.h"

#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <QGuiApplication>
#include <QWindow>

#include "platform/qt_wayland_objects.h"

namespace mazewend {

// Listens for changes of Qt's focus window and, when it becomes null, looks for a visible
// top-level window whose platform window still counts as active. The first one found is reported
// to Qt as activated. Off Wayland the signal is not connected, so none of this runs.
WaylandActiveWindow::WaylandActiveWindow() {
  if (!QtOnWayland()) return;
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &WaylandActiveWindow::FocusWindowChanged);
}

void WaylandActiveWindow::FocusWindowChanged(QWindow* focus) {
  if (focus != nullptr) return;
  // The platform window's own answer follows the compositor's "activated".
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    // Null while Qt has no platform window for it.
    const QPlatformWindow* native = window->handle();
    if (window->isVisible() && native != nullptr && native->isActive()) {
      QWindowSystemInterface::handleWindowActivated(window, Qt::ActiveWindowFocusReason);
      return;
    }
  }
}

}  // namespace mazewend
