// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland_modal_dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <algorithm>
#include <cstring>

#include "platform/gtk_shell_protocol.h"
#include "platform/qt_wayland_objects.h"
#include "platform/wayland_client_library.h"

namespace mazewend {

namespace {

// wl_display's and wl_registry's request opcodes.
constexpr std::uint32_t DisplayGetRegistry = 1;
constexpr std::uint32_t RegistryBind = 0;

// libwayland calls a listener's entries by event number, so the members must keep the protocol's
// order: global first, then its removal.
struct RegistryListener {
  void (*global)(void* data, wl_proxy* registry, std::uint32_t name, const char* interface, std::uint32_t version);
  void (*globalRemove)(void* data, wl_proxy* registry, std::uint32_t name);
};

// The listener's data: OnGlobal reads library and leaves the bound object in shell. It lives on
// Connect's stack, so the registry must not outlast that call.
struct Binding {
  const WaylandClientLibrary* library;
  wl_proxy* shell = nullptr;
};

// Called for each global the compositor announces; the first one named GtkShellGlobal is bound and
// the others are passed over.
void OnGlobal(void* data, wl_proxy* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
  auto& binding = *static_cast<Binding*>(data);
  if (binding.shell != nullptr || std::strcmp(interface, GtkShellGlobal) != 0) return;
  const auto& wl = *binding.library;
  const GtkShellInterfaces gtk = GtkShell(wl);
  // Binding a higher version than the one announced is a protocol error, which would end the
  // connection shared with Qt.
  const std::uint32_t bound = std::min(version, GtkShellNewestVersion);
  // A registry bind can create any kind of object, so the interface's name and version travel as
  // arguments; the last nullptr holds the place of the new object's id.
  binding.shell =
      wl.proxy_marshal_flags(registry, RegistryBind, gtk.shell, bound, 0, name, gtk.shell->name, bound, nullptr);
}

// Empty but needed: libwayland aborts when an event arrives for a null listener entry.
void OnGlobalRemove(void*, wl_proxy*, std::uint32_t) {}

const RegistryListener registryListener{OnGlobal, OnGlobalRemove};

}  // namespace

WaylandModalDialogs::WaylandModalDialogs() {
  if (!QtOnWayland()) return;
  library_ = WaylandClient();
  if (library_ == nullptr) return;
  QCoreApplication::instance()->installEventFilter(this);
}

WaylandModalDialogs::~WaylandModalDialogs() {
  if (library_ == nullptr) return;
  // Proxies go before the queue they are attached to.
  for (auto& [window, marked] : marked_) library_->proxy_destroy(marked.gtkSurface);
  if (shell_ != nullptr) library_->proxy_destroy(shell_);
  if (queue_ != nullptr) library_->event_queue_destroy(queue_);
}

bool WaylandModalDialogs::eventFilter(QObject* watched, QEvent* event) {
  // The filter sits on the application and sees events of other objects too; this check makes the
  // cast below valid.
  if (!watched->isWindowType()) return false;
  auto* window = static_cast<QWindow*>(watched);
  if (window->modality() == Qt::NonModal) return false;
  switch (event->type()) {
    // The compositor takes the mark only once the surface is a top-level
    // window, which Qt makes it when showing it; Qt draws the first frame
    // once the compositor has configured the window, when it is exposed.
    case QEvent::Expose: Mark(*window); break;
    case QEvent::Hide: Forget(*window); break;
    default: break;
  }
  return false;
}

bool WaylandModalDialogs::Connect() {
  // One attempt only: a compositor without the global isn't asked again for the next dialog.
  if (tried_) return shell_ != nullptr;
  tried_ = true;
  const auto& wl = *library_;
  display_ = QtWaylandDisplay();
  if (display_ == nullptr) return false;
  queue_ = wl.display_create_queue(display_);
  // Objects made through the wrapper start on its queue, so the registry's events can't land on
  // Qt's queue, and the real display keeps the queue it had.
  auto* display = static_cast<wl_proxy*>(wl.proxy_create_wrapper(display_));
  wl.proxy_set_queue(display, queue_);
  wl_proxy* registry = wl.proxy_marshal_flags(display, DisplayGetRegistry, wl.registryInterface,
                                              wl.proxy_get_version(display), 0, nullptr);
  wl.proxy_wrapper_destroy(display);
  Binding binding{library_};
  wl.proxy_add_listener(registry, reinterpret_cast<void (**)()>(const_cast<RegistryListener*>(&registryListener)),
                        &binding);
  // Blocks until the compositor has answered; OnGlobal runs inside this call, so binding.shell is
  // settled when it returns.
  wl.display_roundtrip_queue(display_, queue_);
  // The registry is needed no longer (and its listener's data ends here);
  // what it bound stays.
  wl.proxy_destroy(registry);
  shell_ = binding.shell;
  return shell_ != nullptr;
}

void WaylandModalDialogs::Mark(QWindow& window) {
  wl_proxy* surface = QtWaylandSurface(window);
  if (surface == nullptr) return;
  auto found = marked_.find(&window);
  // A window can be exposed many times. The same surface is already marked; a different one means
  // the old mark belongs to a surface no longer in use, so it is dropped and made anew.
  if (found != marked_.end() && found->second.surface == surface) return;
  if (found != marked_.end()) Forget(window);
  if (!Connect()) return;
  const auto& wl = *library_;
  const GtkShellInterfaces gtk = GtkShell(wl);
  const std::uint32_t version = wl.proxy_get_version(shell_);
  wl_proxy* gtkSurface =
      wl.proxy_marshal_flags(shell_, GtkShellGetGtkSurface, gtk.surface, version, 0, nullptr, surface);
  wl.proxy_marshal_flags(gtkSurface, GtkSurfaceSetModal, nullptr, version, 0);
  // Requests wait in a client-side buffer until flushed.
  wl.display_flush(display_);
  marked_[&window] = {surface, gtkSurface};
}

void WaylandModalDialogs::Forget(QWindow& window) {
  auto found = marked_.find(&window);
  // An entry exists only after Connect succeeded, so display_ and queue_ are set from here on.
  if (found == marked_.end()) return;
  const auto& wl = *library_;
  wl_proxy* gtkSurface = found->second.gtkSurface;
  // Older versions have no release request, so there only the client's proxy is dropped. Otherwise
  // the flag destroys the proxy in the same call that sends the request.
  if (wl.proxy_get_version(gtkSurface) >= GtkSurfaceReleaseSince) {
    wl.proxy_marshal_flags(gtkSurface, GtkSurfaceRelease, nullptr, wl.proxy_get_version(gtkSurface),
                           WL_MARSHAL_FLAG_DESTROY);
  } else {
    wl.proxy_destroy(gtkSurface);
  }
  marked_.erase(found);
  // Whatever the compositor sent on the queue meanwhile needs no answer.
  wl.display_dispatch_queue_pending(display_, queue_);
}

}  // namespace mazewend
