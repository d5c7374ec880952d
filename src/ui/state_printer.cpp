#include "ui/state_printer.h"

#include <cstdio>

#include "ui/board_widget.h"
#include "ui/game_status_bar.h"
#include "ui/main_window.h"

namespace mazewend {

StatePrinter::StatePrinter(MainWindow& window) : window_(window) {
  for (int panel = 1; panel <= 2; ++panel) PrintPanel(panel, window.PanelText(panel));
  connect(&window, &MainWindow::panelTextChanged, this, &StatePrinter::PrintPanel);
  connect(&window, &MainWindow::layoutChanged, this, &StatePrinter::PrintLayout);
}

void StatePrinter::PrintPanel(int panel, const QString& text) {
  std::printf("panel %d: \"%s\"\n", panel, qPrintable(text));
  std::fflush(stdout);
}

void StatePrinter::PrintLayout() {
  const BoardWidget& board = window_.BoardView();
  const QPoint topLeft = board.mapToGlobal(QPoint(0, 0));
  QString mode;
  for (int panel = 3; panel <= GameStatusBar::LastPanel; ++panel) {
    if (window_.PanelShown(panel)) mode = window_.PanelText(panel);
  }
  std::printf("board %d %d %d %d mode \"%s\"\n", topLeft.x(), topLeft.y(), board.width(), board.height(),
              qPrintable(mode));
  std::fflush(stdout);
}

}  // namespace mazewend
