#pragma once

#include <functional>
#include <mutex>
#include <optional>

namespace mazewend {

// Whether the desktop offers a global menu bar (a panel that shows the menus
// of the window in front), asked ahead on the start-up thread.
//
// Qt's menu bar asks the session bus this itself, as it is made, and waits for
// the answer on the main thread. Where the start-up thread's question has
// already gone out and the answer is no, the main window's menu bar need not
// ask again: it is told to stay in the window, which is where it stays anyway
// without a global menu bar. Any other answer, or none, leaves the question to
// Qt as before.
class GlobalMenuProbe {
 public:
  // Waits for the bus's answer: whether a global menu bar is registered, or
  // nothing when the bus could not say.
  using Answer = std::function<std::optional<bool>()>;

  // From the start-up thread, once the question is on its way. Dropped when
  // the main thread has already decided without it.
  void Asked(Answer answer);

  // From the main thread, once, before the menu bar is made: true only when
  // the question went out and the answer is that there is none. Waits for an
  // answer still on its way, as Qt's own question would.
  bool KnownAbsent();

 private:
  std::mutex mutex_;
  Answer answer_;
  bool decided_ = false;
};

}  // namespace mazewend
