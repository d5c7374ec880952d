// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fits the main window around the maze, and keeps it fitted as its frame changes.

#include <functional>

#include <QMargins>
#include <QSize>
#include <QTimer>

#include "core/game_state.h"
#include "core/window_geometry.h"
#include "ui/pending_sizes.h"

class QMainWindow;

namespace mazewend {

class QtWindowServices;

class WindowFitter {
 public:
  // `statusBarHeight` gives the status bar's height in twips, shown or not.
  WindowFitter(QMainWindow& window, QtWindowServices& services, GameState& state, Single cellW, Single cellH,
               std::function<Single()> statusBarHeight);

  // FrameWidth and FrameHeight from the window as it is now.
  void MeasureFrame();
  // CenterX and CenterY, and the largest client area a maze may fill; the
  // work area is kept for placing the window until it is measured again.
  ClientLimits MeasureWorkArea();
  // Sizes the window around MazeWidth x MazeHeight; `place` also moves it
  // about the work area's centre.
  void FitToMaze(bool place);
  // FitToMaze with the window placed for a size the player chose; on
  // Wayland a window of a new size is mapped afresh right after.
  void FitChosenSize();
  // The fresh map a grown window still waits for, once no dialog is open.
  void RemapIfPending();
  // Puts the window back to FormWidth x FormHeight unless it is minimized;
  // a maximized or full-screen window leaves that state instead.
  void HoldSize();
  // The window state handler: maximized or full screen is left at once.
  void StateChanged();
  // The resize handler: holds the size right after the events waiting, or
  // once a drag stops.
  void Resized();
  // Runs from a change of size from outside until the changes stop.
  const QTimer& SettleTimer() const { return settleTimer_; }
  // Called whenever the window moved, was resized or was shown. When the
  // window manager's first frame has arrived, `refitForFirstFrame` runs once;
  // any later change of frame only keeps the client area around the maze.
  void FrameMayHaveChanged(const std::function<void()>& refitForFirstFrame);

 private:
  void LeaveMaximizedOrFullScreen();
  void UndoForcedSize();
  QSize HeldSize() const;
  bool HeldSizeDiffers() const;

  QMainWindow& window_;
  QtWindowServices& services_;
  GameState& state_;
  Single cellW_;
  Single cellH_;
  std::function<Single()> statusBarHeight_;
  PixelRect workArea_{};
  QMargins fittedFrame_;  // the frame FrameWidth and FrameHeight were measured with
  bool refitting_ = false;
  bool firstFrameSeen_ = false;
  QTimer settleTimer_;
  QTimer holdTimer_;
  QTimer remapTimer_;
  bool remapPending_ = false;
  bool remappedForForcedSize_ = false;
  PendingSizes pending_;  // sizes asked for, not yet reported back
};

}  // namespace mazewend
