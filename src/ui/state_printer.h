// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Prints what the end-to-end tests read off the running game on stdout.

#include <QObject>

#include "core/board.h"

namespace mazewend {

class MainWindow;

// One line per panel text the board sets ("panel 2: \"1\""), and one line
// whenever the window moves or is resized: where the board is on the screen,
// its size, and the mode panel shown; then a window line: the client size and
// the frame's left, top, right and bottom widths as Qt knows them. The last
// board and window lines are the current state.
class StatePrinter final : public QObject {
 public:
  // Prints the panels as they are now, then every change.
  explicit StatePrinter(MainWindow& window);

 private:
  void PrintPanel(Panel panel, const QString& text);
  void PrintLayout();
  void PrintActive();

  MainWindow& window_;
  bool active_ = false;
};

}  // namespace mazewend
