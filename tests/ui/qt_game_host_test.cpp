// The pauses of eating and winning really block the thread: the player sees
// the piece for the whole pause, and nothing queued is handled meanwhile.
// Only a lower bound is checked; how much longer a busy machine takes is not
// this test's business. While a new maze is made the window takes no input
// and shows the wait cursor, but only once it is on the screen: the first
// maze is made before that, and disabling the window then would only tell
// Qt's accessibility (and, through it, the session bus) of every widget.

#include <QtTest>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "core/game.h"
#include "ui/qt_game_host.h"
#include "support/fakes.h"

class QtGameHostTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void sleepBlocksAtLeastTheTimeAsked_data();
  void sleepBlocksAtLeastTheTimeAsked();
  void busyDisablesTheWindowOnlyOnTheScreen();
};

void QtGameHostTest::sleepBlocksAtLeastTheTimeAsked_data() {
  QTest::addColumn<int>("milliseconds");
  QTest::newRow("eating") << mazewend::EatingWaitMs;
  QTest::newRow("winning") << mazewend::WinningWaitMs;
}

void QtGameHostTest::sleepBlocksAtLeastTheTimeAsked() {
  QFETCH(int, milliseconds);
  QWidget window;
  QTimer steeringTimer;
  mazewend::test::FakeSound sound;
  mazewend::QtGameHost host(window, steeringTimer, sound);

  bool handled = false;
  QTimer::singleShot(0, [&] { handled = true; });

  QElapsedTimer clock;
  clock.start();
  host.Sleep(milliseconds);
  const qint64 elapsed = clock.elapsed();

  QVERIFY2(elapsed >= milliseconds, qPrintable(QString::number(elapsed)));
  QVERIFY(!handled);  // the queued event waits for the pause to end
  host.ProcessPendingEvents();
  QVERIFY(handled);
}

void QtGameHostTest::busyDisablesTheWindowOnlyOnTheScreen() {
  QWidget window;
  auto* child = new QWidget(&window);
  QTimer steeringTimer;
  mazewend::test::FakeSound sound;
  mazewend::QtGameHost host(window, steeringTimer, sound);
  int enabledChanges = 0;
  struct Counter final : QObject {
    int& count;
    explicit Counter(int& n) : count(n) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::EnabledChange) ++count;
      return false;
    }
  } counter(enabledChanges);
  child->installEventFilter(&counter);

  steeringTimer.start(100);
  host.SetBusy(true);
  QVERIFY(window.isEnabled());
  QVERIFY(window.cursor().shape() != Qt::WaitCursor);
  QVERIFY(!steeringTimer.isActive());  // the timer stops all the same
  host.SetBusy(false);
  QCOMPARE(enabledChanges, 0);
  QVERIFY(steeringTimer.isActive());

  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  host.SetBusy(true);
  QVERIFY(!window.isEnabled());
  QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
  host.SetBusy(false);
  QVERIFY(window.isEnabled());
  QVERIFY(window.cursor().shape() != Qt::WaitCursor);
  QCOMPARE(enabledChanges, 2);
}

QTEST_MAIN(QtGameHostTest)
#include "qt_game_host_test.moc"
