// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window services ask of a platform that can tell the room a desktop
// leaves for windows where the toolkit cannot.

#include <optional>

#include <QRect>

namespace mazewend {

class DesktopWorkArea {
 public:
  virtual ~DesktopWorkArea() = default;
  // The part of `monitor` (in device pixels, as the platform numbers them)
  // that the desktop's docks and panels leave free; nothing where the
  // toolkit's own available geometry already says.
  virtual std::optional<QRect> FreeArea(const QRect& monitor) const = 0;
};

}  // namespace mazewend
