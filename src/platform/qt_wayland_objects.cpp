// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_wayland_objects.h"

#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>

namespace mazewend {

namespace {

// Asks Qt's platform plugin for native handles by name and casts the untyped answers to Wayland
// types. The window lookups share one helper, while the display, which belongs to no window, is
// asked of the integration.
void* WindowResource(const char* name, QWindow& window) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  return native != nullptr ? native->nativeResourceForWindow(name, &window) : nullptr;
}

}  // namespace

// A prefix test, so "wayland-egl" counts as well as "wayland".
bool QtOnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

wl_display* QtWaylandDisplay() {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  return native != nullptr ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

wl_proxy* QtWaylandSurface(QWindow& window) { return static_cast<wl_proxy*>(WindowResource("surface", window)); }

wl_proxy* QtXdgToplevel(QWindow& window) { return static_cast<wl_proxy*>(WindowResource("xdg_toplevel", window)); }

}  // namespace mazewend
