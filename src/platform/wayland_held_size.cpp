// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland_held_size.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "platform/qt_wayland_objects.h"
#include "platform/wayland_client_library.h"

namespace mazewend {

namespace {

// xdg_toplevel's request opcodes.
constexpr std::uint32_t SetMaxSize = 7;
constexpr std::uint32_t SetMinSize = 8;

}  // namespace

WaylandHeldSize::WaylandHeldSize() {
  if (!QtOnWayland()) return;
  library_ = WaylandClient();
  if (library_ != nullptr) QCoreApplication::instance()->installEventFilter(this);
}

WaylandHeldSize::~WaylandHeldSize() {
  if (library_ != nullptr && QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->removeEventFilter(this);
}

// Before the first show Qt has drawn no frame either; where it does draw one,
// the window's refit for its first frame then goes back to Qt's bounds.
bool WaylandHeldSize::DeclaresFor(const QWidget& window) const {
  if (library_ == nullptr || (window.windowFlags() & Qt::FramelessWindowHint)) return false;
  const QWindow* native = window.windowHandle();
  return native == nullptr || !window.isVisible() || native->frameMargins().isNull();
}

void WaylandHeldSize::Declare(QWidget& window, const QSize& size) {
  window_ = window.windowHandle();
  size_ = size;
  Send();
}

// Qt makes a new toplevel each time the window is shown, and the
// compositor takes the bounds with the surface's next picture: the first one
// is drawn when the window is exposed, after this filter has seen it.
bool WaylandHeldSize::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == window_) Send();
  return false;
}

void WaylandHeldSize::Send() {
  if (window_ == nullptr || size_.isEmpty()) return;
  wl_proxy* toplevel = QtXdgToplevel(*window_);
  if (toplevel == nullptr) return;
  const auto& wl = *library_;
  const std::uint32_t version = wl.proxy_get_version(toplevel);
  wl.proxy_marshal_flags(toplevel, SetMinSize, nullptr, version, 0, size_.width(), size_.height());
  wl.proxy_marshal_flags(toplevel, SetMaxSize, nullptr, version, 0, size_.width(), size_.height());
}

}  // namespace mazewend
