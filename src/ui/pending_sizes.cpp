// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pending_sizes.h"

#include <algorithm>

namespace mazewend {

namespace {

// A window manager that answers with a size of its own leaves requests
// unanswered for good; the oldest are forgotten.
constexpr std::size_t Remembered = 8;

}  // namespace

void PendingSizes::Asked(QSize size) {
  if (!asked_.empty() && asked_.back() == size) return;
  asked_.push_back(size);
  if (asked_.size() > Remembered) asked_.pop_front();
}

bool PendingSizes::Overtaken(QSize reported) {
  const auto answered = std::find(asked_.rbegin(), asked_.rend(), reported);
  if (answered == asked_.rend()) return false;
  // Requests up to the one answered are done with.
  asked_.erase(asked_.begin(), answered.base());
  return !asked_.empty();
}

}  // namespace mazewend
