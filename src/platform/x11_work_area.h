// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The work area on an X11 desktop that publishes none: the screen less the
// strips its docks reserve.

#include "ui/desktop_work_area.h"

namespace mazewend {

// Qt takes the work area from the root window's _NET_WORKAREA and, where the
// window manager sets none (tiling ones such as i3), the whole screen, bars
// and all. The docks still say what they keep (_NET_WM_STRUT_PARTIAL, or the
// older _NET_WM_STRUT), so where no work area is published the room is the
// monitor less the strips of every dock that is shown.
class X11WorkArea final : public DesktopWorkArea {
 public:
  // Nothing when Qt does not run on X11, or a work area is published.
  std::optional<QRect> FreeArea(const QRect& monitor) const override;
};

}  // namespace mazewend
