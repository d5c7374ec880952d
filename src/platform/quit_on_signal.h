// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ends the program cleanly on SIGTERM and SIGINT.

#include <functional>

#include <QCoreApplication>
#include <QObject>

class QSocketNotifier;

namespace mazewend {

// Turns SIGTERM and SIGINT (a session logging out, Ctrl+C in a terminal) into
// an ordinary end of the event loop, so the window is closed and the display
// connection shut down as after File, Exit, and the program exits with 0.
// One at a time: the signal handlers write to a pipe that this object owns.
class QuitOnSignal final : public QObject {
  Q_OBJECT

 public:
  // onSignal runs in the event loop, never in the handler; by default it ends
  // every event loop, a modal dialog's or the eating wait's included.
  explicit QuitOnSignal(std::function<void()> onSignal = [] { QCoreApplication::exit(0); });
  ~QuitOnSignal() override;
  QuitOnSignal(const QuitOnSignal&) = delete;
  QuitOnSignal& operator=(const QuitOnSignal&) = delete;

 private:
  void Drain();

  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace mazewend
