// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the game host waits out the eating and the winning wait.

namespace mazewend {

// Waits the given time and returns. The program's waits keep Qt's event loop
// running meanwhile; tests return at once, or act during the wait.
class SequenceWaiter {
 public:
  virtual ~SequenceWaiter() = default;
  virtual void Wait(int milliseconds) = 0;
};

}  // namespace mazewend
