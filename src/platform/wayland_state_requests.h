// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps a held window's own maximize request from reaching a Wayland compositor.

#include <QObject>

class QWindow;

namespace mazewend {

// Where the compositor draws no title bar (weston, mutter), Qt draws one
// whose maximize button asks the compositor for the maximized state at once,
// on the main window and on the dialogs alike. A window of a fixed size
// could only answer the maximized size with its own, and weston ends a
// client that does. Such a request is withdrawn straight after it is
// written, in the same batch of messages: the compositor reads both
// together and has no new state to answer. A window that may be resized
// keeps its request.
//
// Watches every window of the program once constructed; does nothing on
// other platforms, nor where a window's toplevel cannot be reached.
class WaylandStateRequests final : public QObject {
 public:
  WaylandStateRequests();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StateChanged();
};

}  // namespace mazewend
