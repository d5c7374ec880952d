// SPDX-License-Identifier: GPL-3.0-or-later
// The least any Qt program costs: a main window with a 300 x 200 client and
// nothing else. With --timer it also runs an empty 100 ms timer; with --text
// it has a menu bar and a status bar text, as the game has (text makes Qt
// load its fonts before the window shows).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare");
  window.resize(300, 200);
  QTimer timer;
  if (app.arguments().contains("--timer")) {
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(100);
  }
  if (app.arguments().contains("--text")) {
    for (const char* menu : {"&File", "&Size", "&Help"}) window.menuBar()->addMenu(menu);
    window.statusBar()->showMessage(" 8 x  5");
  }
  window.show();
  return app.exec();
}
