// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland_state_requests.h"

#include <dlfcn.h>
#include <wayland-client-core.h>

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>
#include <QWindow>

namespace mazewend {

namespace {

constexpr Qt::WindowStates MaximizedOrFullScreen = Qt::WindowMaximized | Qt::WindowFullScreen;

// Requests of the stable xdg_toplevel interface, by their number in it.
constexpr uint32_t UnsetMaximizedRequest = 10;
constexpr uint32_t UnsetFullScreenRequest = 12;

// The two calls that send a request on a proxy. Qt's Wayland plugin has
// loaded the library already; the game does not link it, so it still starts
// where only X11 is installed.
struct ProxyCalls {
  decltype(&wl_proxy_marshal_flags) marshalFlags = nullptr;
  decltype(&wl_proxy_get_version) getVersion = nullptr;
};

const ProxyCalls* LoadedProxyCalls() {
  static const ProxyCalls calls = [] {
    ProxyCalls found;
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return found;
    found.marshalFlags = reinterpret_cast<decltype(&wl_proxy_marshal_flags)>(dlsym(library, "wl_proxy_marshal_flags"));
    found.getVersion = reinterpret_cast<decltype(&wl_proxy_get_version)>(dlsym(library, "wl_proxy_get_version"));
    return found;
  }();
  return calls.marshalFlags != nullptr && calls.getVersion != nullptr ? &calls : nullptr;
}

wl_proxy* Toplevel(QWindow& window) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (native == nullptr) return nullptr;
  return static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", &window));
}

void Send(const ProxyCalls& calls, wl_proxy* toplevel, uint32_t request) {
  calls.marshalFlags(toplevel, request, nullptr, calls.getVersion(toplevel), 0);
}

}  // namespace

WaylandStateRequests::WaylandStateRequests(QWindow& window) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  // The signal comes straight from the request, before Qt's messages go out.
  stateChanged_ = QObject::connect(&window, &QWindow::windowStateChanged, &window, [this, &window](Qt::WindowState) {
    if (window.windowStates() & MaximizedOrFullScreen) Withdraw(window);
  });
}

WaylandStateRequests::~WaylandStateRequests() { QObject::disconnect(stateChanged_); }

void WaylandStateRequests::Withdraw(QWindow& window) {
  const ProxyCalls* calls = LoadedProxyCalls();
  wl_proxy* toplevel = Toplevel(window);
  if (calls == nullptr || toplevel == nullptr) return;
  const Qt::WindowStates states = window.windowStates();
  if (states & Qt::WindowMaximized) Send(*calls, toplevel, UnsetMaximizedRequest);
  if (states & Qt::WindowFullScreen) Send(*calls, toplevel, UnsetFullScreenRequest);
  // Qt sends nothing for this: it compares with the state the compositor
  // last gave, which is still the normal one. It only stops believing its own
  // request.
  window.setWindowStates(states & ~MaximizedOrFullScreen);
}

}  // namespace mazewend
