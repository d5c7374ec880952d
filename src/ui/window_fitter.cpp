#include "ui/window_fitter.h"

#include <cmath>

#include <QMainWindow>

#include "ui/qt_window_services.h"

namespace mazewend {

namespace {

int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

// Long enough that a window manager's interactive resize, which answers each
// spring-back with the dragged size again while the button is held, has ended.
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
  QObject::connect(&settleTimer_, &QTimer::timeout, [this] { AskAgainForHeldSize(); });
}

void WindowFitter::MeasureFrame() {
  const PixelRect outer = services_.GetWindowRect();
  const PixelRect client = services_.GetClientRect();
  mazewend::MeasureFrame(state_, outer.Right - outer.Left, outer.Bottom - outer.Top, client.Right, client.Bottom,
                         services_.TwipsPerPixelX(), services_.TwipsPerPixelY());
  fittedFrame_ = services_.FrameMargins();
}

ClientLimits WindowFitter::MeasureWorkArea() {
  return mazewend::MeasureWorkArea(state_, services_.WorkArea(), services_.TwipsPerPixelX(),
                                   services_.TwipsPerPixelY(), statusBarHeight_());
}

void WindowFitter::FitToMaze(bool place) {
  const WindowPlacement placement = FitWindow(state_, cellW_, cellH_, statusBarHeight_());
  const QSize size(TwipsToPixels(placement.Width), TwipsToPixels(placement.Height));
  if (place) {
    services_.MoveOuter(QRect(QPoint(TwipsToPixels(placement.Left), TwipsToPixels(placement.Top)), size));
  } else {
    services_.ResizeOuter(size);
  }
  const Single shortfall = Shortfall(state_, cellH_, services_.GetClientRect().Bottom, services_.TwipsPerPixelY(),
                                     statusBarHeight_());
  if (shortfall > 0) {
    state_.FormHeight = state_.FormHeight + shortfall;
    HoldSize();
  }
}

QSize WindowFitter::HeldSize() const {
  return {TwipsToPixels(state_.FormWidth), TwipsToPixels(state_.FormHeight)};
}

bool WindowFitter::HoldSize() {
  if (window_.isMinimized() || state_.FormWidth <= 0) return false;
  const QSize outer = HeldSize();
  if (window_.frameGeometry().size() == outer) return false;
  services_.ResizeOuter(outer);
  return true;
}

void WindowFitter::Resized() {
  if (HoldSize() && !askingAgain_) settleTimer_.start();
}

// While a window manager resizes the window interactively, each spring-back
// races its next configuration. Qt records the size it asked for at once and
// the window manager's answers only later, so an answer that arrives between
// the two can be taken for old news: Qt then believes the window has the held
// size while it keeps the dragged one. Once the drag is over, the held size
// is asked for again; a pixel more first makes Qt send the request even though
// it believes the window has that size already.
void WindowFitter::AskAgainForHeldSize() {
  if (!window_.isVisible() || window_.isMinimized() || state_.FormWidth <= 0) return;
  const QSize outer = HeldSize();
  askingAgain_ = true;
  services_.ResizeOuter(outer + QSize(0, 1));
  services_.ResizeOuter(outer);
  askingAgain_ = false;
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
  if (services_.FrameMargins() == fittedFrame_) return;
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
