// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Modal dialogs told to a Wayland compositor that offers gtk_shell1.

#include <QObject>
#include <unordered_map>

class QWindow;
struct wl_display;
struct wl_event_queue;
struct wl_proxy;

namespace mazewend {

struct WaylandClientLibrary;

// On a Wayland compositor that offers gtk_shell1 (GNOME's), marks each modal
// window modal there before its first frame, so that the compositor places
// it over its parent; Qt says nothing of modality on Wayland, and such a
// compositor places a dialog that is not modal as any new window, often far
// from the game. Elsewhere (X11, where Qt sets the window type, and other
// compositors) it does nothing.
//
// It speaks on Qt's connection but with an event queue of its own, so that
// nothing it waits for or reads disturbs Qt's events.
class WaylandModalDialogs final : public QObject {
 public:
  WaylandModalDialogs();
  ~WaylandModalDialogs() override;
  WaylandModalDialogs(const WaylandModalDialogs&) = delete;
  WaylandModalDialogs& operator=(const WaylandModalDialogs&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Binds gtk_shell1 on the first modal window; false when it is missing.
  bool Connect();
  void Mark(QWindow& window);
  void Forget(QWindow& window);

  const WaylandClientLibrary* library_ = nullptr;
  bool tried_ = false;
  wl_display* display_ = nullptr;
  wl_event_queue* queue_ = nullptr;
  wl_proxy* shell_ = nullptr;
  // Each marked window's gtk_surface1, with the surface it was made for.
  struct Marked {
    void* surface;
    wl_proxy* gtkSurface;
  };
  std::unordered_map<QWindow*, Marked> marked_;
};

}  // namespace mazewend
