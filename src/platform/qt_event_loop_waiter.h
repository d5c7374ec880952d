// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The eating and winning waits on Qt's event loop.

#include "ui/sequence_waiter.h"

namespace mazewend {

// Runs an event loop for the time asked, so the window keeps painting and
// answering screen readers; the host decides what input gets through.
class QtEventLoopWaiter final : public SequenceWaiter {
 public:
  void Wait(int milliseconds) override;
};

}  // namespace mazewend
