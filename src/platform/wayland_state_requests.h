// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps a held window's own maximize request from reaching a Wayland compositor.

#include <QMetaObject>

class QWindow;

namespace mazewend {

// Where the compositor draws no title bar (weston, mutter), Qt draws one
// whose maximize button asks the compositor for the maximized state at once.
// The game's window keeps its size, so it could only answer the maximized
// size with its own, and weston ends a client that does. Such a request is
// withdrawn straight after it is written, in the same batch of messages:
// the compositor reads both together and has no new state to answer.
//
// Does nothing on other platforms, and on Wayland where the toplevel cannot
// be reached.
class WaylandStateRequests {
 public:
  explicit WaylandStateRequests(QWindow& window);
  ~WaylandStateRequests();
  WaylandStateRequests(const WaylandStateRequests&) = delete;
  WaylandStateRequests& operator=(const WaylandStateRequests&) = delete;

 private:
  void Withdraw(QWindow& window);

  QMetaObject::Connection stateChanged_;
};

}  // namespace mazewend
