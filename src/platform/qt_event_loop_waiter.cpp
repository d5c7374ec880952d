// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_event_loop_waiter.h"

#include <QEventLoop>
#include <QTimer>

namespace mazewend {

void QtEventLoopWaiter::Wait(int milliseconds) {
  // A precise timer never fires early. The loop also ends when the program
  // is told to quit, so closing the window during a wait is not delayed.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace mazewend
