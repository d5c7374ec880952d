// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland_state_requests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include "platform/qt_wayland_objects.h"
#include "platform/wayland_client_library.h"

namespace mazewend {

namespace {

constexpr Qt::WindowStates MaximizedOrFullScreen = Qt::WindowMaximized | Qt::WindowFullScreen;

// Requests of the stable xdg_toplevel interface, by their number in it.
constexpr uint32_t UnsetMaximizedRequest = 10;
constexpr uint32_t UnsetFullScreenRequest = 12;

void Send(const WaylandClientLibrary& wl, wl_proxy* toplevel, uint32_t request) {
  wl.proxy_marshal_flags(toplevel, request, nullptr, wl.proxy_get_version(toplevel), 0);
}

}  // namespace

WaylandStateRequests::WaylandStateRequests() {
  if (!QtOnWayland() || WaylandClient() == nullptr) return;
  QCoreApplication::instance()->installEventFilter(this);
}

bool WaylandStateRequests::eventFilter(QObject* watched, QEvent* event) {
  // The signal comes straight from the request, before Qt's messages go out.
  if (event->type() == QEvent::Show && watched->isWindowType()) {
    connect(static_cast<QWindow*>(watched), &QWindow::windowStateChanged, this, &WaylandStateRequests::StateChanged,
            Qt::UniqueConnection);
  }
  return false;
}

void WaylandStateRequests::StateChanged() {
  auto* window = qobject_cast<QWindow*>(sender());
  if (window == nullptr || window->minimumSize() != window->maximumSize()) return;
  const Qt::WindowStates states = window->windowStates();
  if (!(states & MaximizedOrFullScreen)) return;
  const WaylandClientLibrary* wl = WaylandClient();
  wl_proxy* toplevel = QtXdgToplevel(*window);
  if (wl == nullptr || toplevel == nullptr) return;
  if (states & Qt::WindowMaximized) Send(*wl, toplevel, UnsetMaximizedRequest);
  if (states & Qt::WindowFullScreen) Send(*wl, toplevel, UnsetFullScreenRequest);
  // Qt sends nothing for this: it compares with the state the compositor
  // last gave, which is still the normal one. It only stops believing its own
  // request.
  window->setWindowStates(states & ~MaximizedOrFullScreen);
}

}  // namespace mazewend
