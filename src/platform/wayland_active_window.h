// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives Qt back its focus window where a Wayland compositor has kept a window
// of the program activated.

#include <QObject>

class QWindow;

namespace mazewend {

// After a window is mapped afresh, Qt 6.4 can drop its focus window although
// the compositor has activated the window again (seen on sway). The window
// then gets the keys, but the menu bar's Alt keys and every other shortcut,
// which need an active window, go nowhere until the focus moves elsewhere and
// back. Whenever Qt's focus window becomes empty while the compositor still
// has a visible window of the program activated, that window is reported
// activated again.
//
// Does nothing on other platforms.
class WaylandActiveWindow final : public QObject {
 public:
  WaylandActiveWindow();

 private:
  void FocusWindowChanged(QWindow* focus);
};

}  // namespace mazewend
