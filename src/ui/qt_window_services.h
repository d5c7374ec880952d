// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's geometry and the pointer, as steering and window fitting see them.

#include <QMainWindow>
#include <QMargins>
#include <QRect>

#include "core/basic_types.h"
#include "steering/steering_platform.h"
#include "ui/desktop_work_area.h"
#include "ui/held_size_declaration.h"
#include "ui/paused_pointer_watch.h"
#include "ui/pointer_entry.h"

namespace mazewend {

// The main window's geometry as the game sees it, mapped to Qt in this one
// place. "Outer" is the whole window with the window manager's frame; the
// client area is what lies below the menu bar: the board (the window's central
// widget) and the status bar. Qt's own geometry() includes the menu bar, so it
// is neither of the two.
class QtWindowServices final : public WindowServices {
 public:
  // Where the watch cannot tell, paused pointer steering asks the toolkit at
  // every tick.
  QtWindowServices(QMainWindow& window, PausedPointerWatch& pointerWatch, const DesktopWorkArea& workArea,
                   HeldSizeDeclaration& heldSize);

  bool IsMainWindowForeground() override;
  // The window in front as the desktop has it. Also asks the platform
  // window, which on Wayland follows the compositor's "activated" state:
  // after a remap Qt's focus window can stay empty although the compositor
  // has given the window the keys, and nothing would tell Qt otherwise.
  bool InFront() const;
  bool IsMainWindowMinimized() override;
  CursorPoint GetCursorPos() override;
  CursorPoint PausedCursorPos() override;
  // True while pointer motion is reported by itself, to `moved`: a paused
  // pointer then needs only a slow tick (for warps).
  bool PausedPointerWatched() const;
  void SetPausedPointerMoved(std::function<void()> moved);
  CursorPoint ClientOrigin() override;
  // The outer rectangle on the screen, frame included.
  PixelRect GetWindowRect();
  // The client rectangle: left and top 0, right and bottom the client size.
  PixelRect GetClientRect();
  bool IsPointerInSight() override;

  // The room the window has on its screen, in pixels: the work area (the
  // desktop's own where the toolkit knows none), less a title bar that a
  // Wayland compositor draws and Qt cannot measure.
  PixelRect WorkArea() const;
  // Places the outer rectangle (pixels): its top-left, then its size. Only
  // the size on Wayland, where the compositor alone places windows.
  void MoveOuter(const QRect& outer);
  // Sizes the outer rectangle and declares that size fixed.
  void ResizeOuter(const QSize& outer);
  // True where the held size is told to a compositor that frames the window,
  // not through Qt's bounds (see HeldSizeDeclaration).
  bool HeldSizeToldToCompositor() const { return heldSize_.DeclaresFor(window_); }
  // The size of Qt's geometry that the last ResizeOuter asked for.
  QSize HeldClientSize() const { return heldClientSize_; }
  bool IsMaximizedOrFullScreen() const;
  // Back to the normal state, where the window manager restores the held size.
  void LeaveMaximizedOrFullScreen();
  // False on Wayland, where the compositor alone places windows.
  bool CanPlaceWindow() const;
  // Unmaps and maps the window again, so that the compositor places it
  // afresh, as a new window, wholly on the screen where it fits; the active
  // window stays the active one.
  void Remap();
  // The frame the window manager adds around Qt's geometry, as known now.
  QMargins FrameMargins() const;

 private:
  static bool OnWayland();
  // Every screen shows Qt's pixels one to one (no scaling).
  static bool UnscaledScreens();
  bool CompositorDrawsFrame() const;
  int MenuBarHeight() const;

  QMainWindow& window_;
  PausedPointerWatch& pointerWatch_;
  const DesktopWorkArea& workArea_;
  HeldSizeDeclaration& heldSize_;
  QSize heldClientSize_;
  PointerEntry pointerEntry_;
};

}  // namespace mazewend
