// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/state_printer.h"

#include <QApplication>
#include <QWindow>
#include <cstdio>

#include "ui/board_widget.h"
#include "ui/main_window.h"

namespace mazewend {

StatePrinter::StatePrinter(MainWindow& window) : window_(window) {
  for (const Panel panel : {Panel::Size, Panel::CheeseLeft}) PrintPanel(panel, window.PanelText(panel));
  connect(&window, &MainWindow::statusTextChanged, this, &StatePrinter::PrintPanel);
  connect(&window, &MainWindow::layoutChanged, this, &StatePrinter::PrintLayout);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &StatePrinter::PrintActive);
}

// Keys a test sends before the desktop has given the window the focus go
// nowhere; where a test cannot ask the desktop (Wayland), it asks this.
void StatePrinter::PrintActive() {
  const bool active = window_.isActiveWindow();
  if (active == active_) return;
  active_ = active;
  std::printf("active %d\n", active ? 1 : 0);
  std::fflush(stdout);
}

void StatePrinter::PrintPanel(Panel panel, const QString& text) {
  std::printf("panel %d: \"%s\"\n", static_cast<int>(panel), qPrintable(text));
  std::fflush(stdout);
}

void StatePrinter::PrintLayout() {
  const BoardWidget& board = window_.BoardView();
  const QPoint topLeft = board.mapToGlobal(QPoint(0, 0));
  QString mode;
  for (const Panel panel : {Panel::KeyboardMode, Panel::JoystickMode, Panel::MouseMode}) {
    if (window_.PanelShown(panel)) mode = window_.PanelText(panel);
  }
  std::printf("board %d %d %d %d mode \"%s\"\n", topLeft.x(), topLeft.y(), board.width(), board.height(),
              qPrintable(mode));
  // Where the window manager keeps the frame, Qt learns its size only once the
  // window is framed; where Qt draws it (Wayland), it is known at once.
  const QRect frame = window_.frameGeometry();
  const QRect client = window_.geometry();
  std::printf("window %d %d frame %d %d %d %d\n", client.width(), client.height(), client.x() - frame.x(),
              client.y() - frame.y(), frame.right() - client.right(), frame.bottom() - client.bottom());
  std::fflush(stdout);
}

}  // namespace mazewend
