// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_fitter.h"

#include <QApplication>
#include <QMainWindow>
#include <QWindow>

#include "ui/qt_window_services.h"

namespace mazewend {

namespace {

// Changes of size closer together than this come from a drag.
constexpr int SettleMilliseconds = 250;

}  // namespace

WindowFitter::WindowFitter(QMainWindow& window, QtWindowServices& services, GameState& state, Single cellW,
                           Single cellH, std::function<Single()> statusBarHeight)
    : window_(window),
      services_(services),
      state_(state),
      cellW_(cellW),
      cellH_(cellH),
      statusBarHeight_(std::move(statusBarHeight)) {
  settleTimer_.setSingleShot(true);
  settleTimer_.setInterval(SettleMilliseconds);
  QObject::connect(&settleTimer_, &QTimer::timeout, [this] { UndoForcedSize(); });
  remapTimer_.setSingleShot(true);
  remapTimer_.setInterval(0);
  QObject::connect(&remapTimer_, &QTimer::timeout, [this] { RemapIfPending(); });
  holdTimer_.setSingleShot(true);
  holdTimer_.setInterval(0);
  QObject::connect(&holdTimer_, &QTimer::timeout, [this] { UndoForcedSize(); });
}

void WindowFitter::MeasureFrame() {
  const PixelRect outer = services_.GetWindowRect();
  const PixelRect client = services_.GetClientRect();
  mazewend::MeasureFrame(state_, outer.Right - outer.Left, outer.Bottom - outer.Top, client.Right, client.Bottom);
  fittedFrame_ = services_.FrameMargins();
}

ClientLimits WindowFitter::MeasureWorkArea() {
  workArea_ = services_.WorkArea();
  ClientLimits limits = mazewend::MeasureWorkArea(state_, workArea_, statusBarHeight_());
  // A compositor that places the window itself may put it against the edge
  // of the output (weston and mutter do): half a cell over would be off it.
  limits.Centred = services_.CanPlaceWindow();
  return limits;
}

void WindowFitter::FitToMaze(bool place) {
  // FitWindow sets the FormHeight that the work area's bounds then need.
  const WindowPlacement fitted = FitWindow(state_, cellW_, cellH_, statusBarHeight_());
  const WindowPlacement placement = KeepInWorkArea(fitted, state_.FormHeight + state_.FrameHeight, workArea_);
  const QSize size(TwipsToPixels(placement.Width), TwipsToPixels(placement.Height));
  if (place) {
    services_.MoveOuter(QRect(QPoint(TwipsToPixels(placement.Left), TwipsToPixels(placement.Top)), size));
  } else {
    services_.ResizeOuter(size);
  }
  pending_.Asked(window_.size());
  const Single shortfall = Shortfall(state_, cellH_, services_.GetClientRect().Bottom, statusBarHeight_());
  if (shortfall > 0) {
    state_.FormHeight = state_.FormHeight + shortfall;
    HoldSize();
  }
}

// Where the game cannot place its window (Wayland), a window that changes
// size keeps its top-left corner: it is not centred again, and it may grow
// off the screen. Mapped afresh, it is placed as a new window: kwin and sway
// centre it, weston and mutter put it wholly on the screen where it fits.
void WindowFitter::FitChosenSize() {
  const QSize before = window_.frameGeometry().size();
  FitToMaze(true);
  if (!services_.CanPlaceWindow() && window_.isVisible() && HeldSize() != before) {
    remapPending_ = true;
    remapTimer_.start();
  }
}

// Not while a dialog of the window is open (OK in Settings fits the window
// before the dialog closes): the dialog's parent would be unmapped under it.
void WindowFitter::RemapIfPending() {
  if (!remapPending_ || QApplication::activeModalWidget() != nullptr) return;
  remapPending_ = false;
  if (!window_.isVisible() || window_.isMinimized()) return;
  // A size forced again since (sway may send a full-screen size twice) would
  // be mapped, and placed, at that size.
  HoldSize();
  services_.Remap();
}

QSize WindowFitter::HeldSize() const { return {TwipsToPixels(state_.FormWidth), TwipsToPixels(state_.FormHeight)}; }

bool WindowFitter::HeldSizeDiffers() const {
  return !window_.isMinimized() && state_.FormWidth > 0 && !services_.IsMaximizedOrFullScreen() &&
         window_.frameGeometry().size() != HeldSize();
}

void WindowFitter::HoldSize() {
  if (window_.isMinimized() || state_.FormWidth <= 0) return;
  // A maximized or full-screen window must take the size the window manager
  // gives it (Wayland compositors end a client that answers with another),
  // so the state is left and the held size comes back with the normal one.
  if (services_.IsMaximizedOrFullScreen()) {
    LeaveMaximizedOrFullScreen();
    return;
  }
  if (HeldSizeDiffers()) {
    services_.ResizeOuter(HeldSize());
    pending_.Asked(window_.size());
  }
}

// A compositor that framed a size forced on the window may keep that frame
// around the window back at its own size (sway does). Mapped afresh, the
// window is framed anew at its size, as after a new size; once only, should
// the compositor force the size again at the new map. Only where the held
// size goes to the compositor straight: elsewhere Qt's bounds keep such a
// size from ever reaching the window, and what does is the window's own.
void WindowFitter::UndoForcedSize() {
  const bool forced = HeldSizeDiffers();
  HoldSize();
  if (!forced) {
    remappedForForcedSize_ = false;
  } else if (services_.HeldSizeToldToCompositor() && window_.windowHandle() != nullptr &&
             window_.windowHandle()->isExposed() && !remappedForForcedSize_) {
    remappedForForcedSize_ = true;
    remapPending_ = true;
    remapTimer_.start();
  }
}

void WindowFitter::StateChanged() {
  if (!window_.isMinimized() && services_.IsMaximizedOrFullScreen()) LeaveMaximizedOrFullScreen();
}

// Once the state is left, the window manager gives the normal size and place
// back by itself. The state's own size may still be on its way, though, and
// answering it would send the held size with the state's place (Qt always
// sends both): i3 then moves the window to the screen's corner. So what comes
// next settles first, as a drag does, and is only undone if it stays.
void WindowFitter::LeaveMaximizedOrFullScreen() {
  services_.LeaveMaximizedOrFullScreen();
  // The state's size is a new forced size, whatever came before it.
  remappedForForcedSize_ = false;
  holdTimer_.stop();
  settleTimer_.start();
}

// The declared size keeps well-behaved window managers from changing it,
// but a tiling one may force a tile, and some do not heed the declaration.
// A window manager that resizes the window interactively answers each
// spring-back with the dragged size again while the button is held, and
// Qt can take an answer that crosses a request of ours for old news; the
// window would then believe it has the held size while it keeps the dragged
// one. So a lone change of size is undone right away, but changes that follow
// each other quickly, as in a drag, are left alone until they stop.
//
// "Right away" is after the events already waiting: a maximized or full-screen
// state can arrive just after the size that goes with it, and such a size
// must not be answered.
//
// A late answer to a request of our own is no change from outside. Fitting
// asks for two sizes in a row (the second makes up the client height still
// missing), and a window manager that grows the window where it is before it
// moves it reports the first size at the old place. Answering that report
// would send the held size with the old place, back where the small window
// was, after the move.
void WindowFitter::Resized() {
  if (pending_.Overtaken(window_.size())) return;
  const bool drag = settleTimer_.isActive();
  if (HeldSizeDiffers()) settleTimer_.start();
  if (!drag) holdTimer_.start();
}

// The window manager wraps the window in its frame only after it is mapped,
// so the first fitting measured no frame. Once the real frame is known, the
// window is fitted again around the same maze; the game in progress is kept.
//
// Later frame changes (decorations toggled, the window manager restarted, a
// new theme) only keep the client area around the maze: the window stays where
// the player has it, and the size list, the steering panels and the checked
// size are left alone until the player next chooses a size or presses OK in
// Settings.
void WindowFitter::FrameMayHaveChanged(const std::function<void()>& refitForFirstFrame) {
  if (refitting_ || !window_.isVisible() || window_.isMinimized() || state_.FormWidth <= 0) return;
  const QMargins frame = services_.FrameMargins();
  if (frame == fittedFrame_) return;
  // Qt measures the frame from the window manager's frame as it is now and
  // the client's size as last reported. Around a full-screen toggle the two
  // belong to different moments (a frame back at the held size around a
  // client still at the screen's), and such a frame is no frame: it is
  // measured again once the window has its own size back.
  if (window_.size() != services_.HeldClientSize() || frame.left() < 0 || frame.top() < 0 || frame.right() < 0 ||
      frame.bottom() < 0)
    return;
  refitting_ = true;
  if (!firstFrameSeen_) {
    firstFrameSeen_ = true;
    refitForFirstFrame();
  } else {
    MeasureFrame();
    FitToMaze(false);
  }
  refitting_ = false;
}

}  // namespace mazewend
