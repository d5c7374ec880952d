// The least any Qt program costs: a main window with a 300 x 200 client and
// nothing else. With --timer it also runs an empty 100 ms timer.
#include <QApplication>
#include <QMainWindow>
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
  window.show();
  return app.exec();
}
