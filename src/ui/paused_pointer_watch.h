// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window services ask of a platform that can report pointer motion
// by itself, so that paused pointer steering need not poll the pointer.

#include <functional>
#include <optional>

#include <QPoint>

namespace mazewend {

class PausedPointerWatch {
 public:
  virtual ~PausedPointerWatch() = default;
  // The pointer on the screen, in device pixels; nothing when this platform
  // cannot tell, and the toolkit is asked instead.
  virtual std::optional<QPoint> Position() = 0;
  // True while motion would be reported to the handler.
  virtual bool Watching() const = 0;
  virtual void SetMotionHandler(std::function<void()> handler) = 0;
};

}  // namespace mazewend
