// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs work once the main window has first been painted.

#include <functional>

class QWidget;

namespace mazewend {

// Runs `task` once, on the event loop, right after the shown top-level
// `window` has first been exposed and painted: work the first picture need
// not wait for. Call it after show().
void AfterFirstPaint(QWidget& window, std::function<void()> task);

}  // namespace mazewend
