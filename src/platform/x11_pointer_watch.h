// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The paused-pointer watch on X11: raw pointer motion on a connection of its own.

#include <QObject>
#include <QPoint>
#include <chrono>
#include <functional>
#include <optional>

#include "ui/paused_pointer_watch.h"

class QSocketNotifier;
struct xcb_connection_t;

namespace mazewend {

// Where the pointer is, for a tick that only waits for it to move (paused
// pointer steering), on X11 without asking the server at every tick.
//
// Asking on Qt's connection costs the tick three wakeups (the main thread
// twice, Qt's reader thread once) and a handful of system calls, several
// times what the tick itself costs. So the watch keeps a connection of its
// own and listens there for raw motion, which every pointing device (and
// every synthetic device) produces whatever window the pointer is over. While
// none comes the pointer has not moved and the last answer stands: the tick
// makes no system call at all, and the tick itself can slow down to once a
// second (see SteeringTickInterval). Raw motion wakes the watch once: it stops
// listening and tells its owner, whose tick then asks the server, waits, and
// listens again. A warp by another program moves the pointer without raw
// motion, so a question at least a second after the last one goes to the
// server regardless: a warp shows within about a second.
class X11PointerWatch final : public QObject, public PausedPointerWatch {
 public:
  X11PointerWatch();
  ~X11PointerWatch() override;
  X11PointerWatch(const X11PointerWatch&) = delete;
  X11PointerWatch& operator=(const X11PointerWatch&) = delete;

  // The pointer on the root window, in device pixels. Nothing when Qt does
  // not run on X11, the server lacks raw motion, or the connection broke:
  // the caller asks Qt then. The first call connects.
  std::optional<QPoint> Position() override;
  // True while raw motion would be reported: the handler is called then.
  bool Watching() const override;
  void SetMotionHandler(std::function<void()> handler) override { motionHandler_ = std::move(handler); }

 private:
  bool Connect();
  void Listen(bool on);
  // Reads what waits in the socket; true if raw motion came with a request
  // number of at least `since` (made after that request was answered).
  bool TakeMotion(unsigned since);
  // Asks and waits; notes whether raw motion followed the answer.
  std::optional<QPoint> AskAndWait();
  void Readable();

  bool tried_ = false;
  xcb_connection_t* connection_ = nullptr;
  unsigned root_ = 0;
  QSocketNotifier* notifier_ = nullptr;
  bool listening_ = false;
  bool moved_ = false;  // raw motion since the last answer
  std::chrono::steady_clock::time_point lastAsked_;
  std::function<void()> motionHandler_;
  std::optional<QPoint> last_;
};

}  // namespace mazewend
