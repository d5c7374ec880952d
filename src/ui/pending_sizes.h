// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window sizes asked of the window manager that it has not yet reported
// back, to tell its late answers from changes made from outside.

#include <deque>

#include <QSize>

namespace mazewend {

// A window manager answers each request in turn, but the toolkit may take in
// the answer to one request only after the next has gone out, or pass over
// all but the last of several answers waiting together. An answer to a size
// that a later request has since replaced is old news: the window is on its
// way to the later size, and the place that came with the old answer is one
// the window is leaving.
class PendingSizes {
 public:
  // A request for this size went out.
  void Asked(QSize size);
  // Takes in a reported size. True when it answers a request that a later
  // one has replaced; false for the latest request's answer and for a size
  // never asked for (a change from outside).
  bool Overtaken(QSize reported);

 private:
  std::deque<QSize> asked_;
};

}  // namespace mazewend
