// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_window_services.h"

#include <QApplication>
#include <QCursor>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace mazewend {

QtWindowServices::QtWindowServices(QMainWindow& window, PausedPointerWatch& pointerWatch,
                                   const DesktopWorkArea& workArea, HeldSizeDeclaration& heldSize)
    : window_(window), pointerWatch_(pointerWatch), workArea_(workArea), heldSize_(heldSize), pointerEntry_(window) {}

bool QtWindowServices::IsMainWindowForeground() { return InFront(); }

bool QtWindowServices::InFront() const { return window_.isActiveWindow(); }

bool QtWindowServices::IsMainWindowMinimized() { return window_.isMinimized(); }

CursorPoint QtWindowServices::GetCursorPos() {
  // X11 asks the server; Wayland knows only the pointer's last motion.
  const QPoint pos = OnWayland() ? pointerEntry_.Position() : QCursor::pos();
  return CursorPoint{pos.x(), pos.y()};
}

CursorPoint QtWindowServices::PausedCursorPos() {
  // The watch speaks in device pixels, which are Qt's only without scaling.
  if (UnscaledScreens()) {
    if (const std::optional<QPoint> pos = pointerWatch_.Position()) return CursorPoint{pos->x(), pos->y()};
  }
  return GetCursorPos();
}

bool QtWindowServices::PausedPointerWatched() const { return UnscaledScreens() && pointerWatch_.Watching(); }

void QtWindowServices::SetPausedPointerMoved(std::function<void()> moved) {
  pointerWatch_.SetMotionHandler(std::move(moved));
}

CursorPoint QtWindowServices::ClientOrigin() {
  // The board's own corner: the maze's cells are counted from there.
  const QWidget* board = window_.centralWidget();
  const QPoint origin =
      board != nullptr ? board->mapToGlobal(QPoint(0, 0)) : window_.mapToGlobal(QPoint(0, MenuBarHeight()));
  return CursorPoint{origin.x(), origin.y()};
}

bool QtWindowServices::UnscaledScreens() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::all_of(screens.begin(), screens.end(),
                     [](const QScreen* screen) { return screen->devicePixelRatio() == 1.0; });
}

bool QtWindowServices::OnWayland() {
  // The platform cannot change while the program runs; the steering tick asks.
  static const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  return wayland;
}

// X11 tells where the pointer is anywhere on the screen. Wayland tells a
// program only while the pointer is over one of its windows.
bool QtWindowServices::IsPointerInSight() { return !OnWayland() || window_.underMouse(); }

PixelRect QtWindowServices::GetWindowRect() {
  const QRect outer = window_.frameGeometry();
  // Right and bottom lie just outside, as in a Windows RECT.
  return PixelRect{outer.x(), outer.y(), outer.x() + outer.width(), outer.y() + outer.height()};
}

PixelRect QtWindowServices::GetClientRect() {
  return PixelRect{0, 0, window_.width(), window_.height() - MenuBarHeight()};
}

int QtWindowServices::MenuBarHeight() const {
  const QWidget* menu = window_.menuWidget();
  if (menu == nullptr || menu->isHidden()) return 0;
  // Before the window is first shown its layout has not run yet, so ask the
  // bar what height it takes at this width, as the layout will.
  const int forWidth = menu->heightForWidth(window_.width());
  return forWidth > 0 ? forWidth : menu->sizeHint().height();
}

namespace {

// Room kept for a title bar that a Wayland compositor draws itself (kwin's
// and sway's are 25 to 30 pixels): Qt cannot measure such a frame.
constexpr int CompositorTitleBarAllowance = 32;

}  // namespace

PixelRect QtWindowServices::WorkArea() const {
  const QScreen* screen = window_.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  if (screen != nullptr) {
    // The desktop numbers device pixels. Qt keeps a screen's top-left corner
    // as the platform has it and scales what lies beyond it.
    const qreal ratio = screen->devicePixelRatio();
    const QPoint corner = screen->geometry().topLeft();
    const QRect monitor(corner, (QSizeF(screen->geometry().size()) * ratio).toSize());
    if (const std::optional<QRect> free = workArea_.FreeArea(monitor)) {
      // Inwards, so that the room never takes a device pixel of a dock's.
      const auto inward = [&](int device, int origin, bool up) {
        const qreal logical = origin + (device - origin) / ratio;
        return int(up ? std::ceil(logical) : std::floor(logical));
      };
      area = QRect(QPoint(inward(free->left(), corner.x(), true), inward(free->top(), corner.y(), true)),
                   QPoint(inward(free->left() + free->width(), corner.x(), false) - 1,
                          inward(free->top() + free->height(), corner.y(), false) - 1));
    }
  }
  if (CompositorDrawsFrame()) area.setTop(area.top() + CompositorTitleBarAllowance);
  return PixelRect{area.x(), area.y(), area.x() + area.width(), area.y() + area.height()};
}

// On Wayland a decorated window without a frame of Qt's own is framed by
// the compositor. Before the window is first shown Qt has drawn no frame
// either; the refit for the first frame then measures Qt's.
bool QtWindowServices::CompositorDrawsFrame() const {
  return OnWayland() && !(window_.windowFlags() & Qt::FramelessWindowHint) && FrameMargins().isNull();
}

bool QtWindowServices::CanPlaceWindow() const { return !OnWayland(); }

void QtWindowServices::Remap() {
  const bool wasActive = QApplication::activeWindow() == &window_;
  window_.hide();
  window_.show();
  // Hiding takes the window off the widgets' active window, and Qt gives it
  // back only when the keyboard focus moves between windows. A compositor
  // that focuses the window again as it maps (sway does) may send
  // the leave and the enter so close together that Qt sees no move at all:
  // the window would have the keys but count as behind, and the steering
  // tick would stay off until the player clicked elsewhere and back.
  if (wasActive && QApplication::activeWindow() != &window_ && QGuiApplication::focusWindow() == window_.windowHandle())
    QApplication::setActiveWindow(&window_);
}

QMargins QtWindowServices::FrameMargins() const {
  const QRect outer = window_.frameGeometry();
  const QRect inner = window_.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

void QtWindowServices::MoveOuter(const QRect& outer) {
  // A top-level widget's pos() is that of its frame. On Wayland the
  // compositor places windows: Qt would keep the asked-for place as the
  // window's position without the window ever going there, and the pointer,
  // which Qt reports relative to where the window really is, would then be
  // taken for somewhere else.
  //
  // The size goes first: a large window sent to the place of a small one
  // would stick out of the screen, and window managers push such a window
  // back in, away from the place asked for.
  ResizeOuter(outer.size());
  if (!OnWayland()) window_.move(outer.topLeft());
}

void QtWindowServices::ResizeOuter(const QSize& outer) {
  const QMargins frame = FrameMargins();
  // Minimum and maximum alike tell the window manager that the size is the
  // game's to choose: no border to drag, no maximize, no tile (a tiling
  // manager floats such a window).
  const QSize inner(outer.width() - frame.left() - frame.right(), outer.height() - frame.top() - frame.bottom());
  heldClientSize_ = inner;
  if (heldSize_.DeclaresFor(window_)) {
    // Bounds of 1 px keep the layout from setting bounds of its own.
    window_.setMinimumSize(1, 1);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window_.resize(inner);
    heldSize_.Declare(window_, inner);
    return;
  }
  window_.setFixedSize(inner);
  // setFixedSize leaves the size alone when the bounds are already these.
  window_.resize(inner);
}

namespace {

constexpr Qt::WindowStates MaximizedOrFullScreen = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

// The platform window's state is the one the window manager gave; the
// widget's follows it only once the state's event has been delivered.
bool QtWindowServices::IsMaximizedOrFullScreen() const {
  const QWindow* native = window_.windowHandle();
  const Qt::WindowStates states = native != nullptr ? native->windowStates() : window_.windowState();
  return (states & MaximizedOrFullScreen) != 0;
}

void QtWindowServices::LeaveMaximizedOrFullScreen() {
  window_.setWindowState(window_.windowState() & ~MaximizedOrFullScreen);
  if (QWindow* native = window_.windowHandle())
    native->setWindowStates(native->windowStates() & ~MaximizedOrFullScreen);
}

}  // namespace mazewend
