// The pauses of eating and winning keep the window alive: it goes on handling
// its events (painting, a screen reader's questions, timers) for the whole
// pause, which lasts at least the time asked, while the player's keys and
// clicks are dropped, not kept for later. While a new maze is made the window
// is busy without being disabled: the focus stays, no control changes state,
// the steering timer stops, the wait cursor shows (once the window is on the
// screen) and input is dropped.

#include <QtTest>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "core/game.h"
#include "ui/qt_game_host.h"
#include "support/fakes.h"

namespace {

// Counts the events of some types that reach a widget.
class EventCounter final : public QObject {
 public:
  explicit EventCounter(QWidget& widget) { widget.installEventFilter(this); }
  int keys = 0;
  int clicks = 0;
  int enabledChanges = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++keys;
    if (event->type() == QEvent::MouseButtonPress) ++clicks;
    if (event->type() == QEvent::EnabledChange) ++enabledChanges;
    return false;
  }
};

void PostKeyAndClick(QWidget& target) {
  QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
  QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                                                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
}

}  // namespace

class QtGameHostTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void sleepKeepsTheWindowAliveAndDropsInput_data();
  void sleepKeepsTheWindowAliveAndDropsInput();
  void busyKeepsTheWindowEnabledAndDropsInput();
};

void QtGameHostTest::sleepKeepsTheWindowAliveAndDropsInput_data() {
  QTest::addColumn<int>("milliseconds");
  QTest::newRow("eating") << mazewend::EatingWaitMs;
  QTest::newRow("winning") << mazewend::WinningWaitMs;
}

void QtGameHostTest::sleepKeepsTheWindowAliveAndDropsInput() {
  QFETCH(int, milliseconds);
  QWidget window;
  auto* child = new QWidget(&window);
  child->setFocusPolicy(Qt::StrongFocus);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  child->setFocus();
  QTimer steeringTimer;
  mazewend::test::FakeSound sound;
  mazewend::QtGameHost host(window, steeringTimer, sound);
  EventCounter counter(*child);

  // Something the window must answer in the middle of the pause, and input
  // that arrives meanwhile.
  QElapsedTimer clock;
  qint64 answeredAt = -1;
  QTimer::singleShot(milliseconds / 4, [&] {
    answeredAt = clock.elapsed();
    PostKeyAndClick(*child);
  });
  clock.start();
  host.Sleep(milliseconds);
  const qint64 elapsed = clock.elapsed();

  QVERIFY2(elapsed >= milliseconds, qPrintable(QString::number(elapsed)));
  QVERIFY2(answeredAt >= 0 && answeredAt < milliseconds, qPrintable(QString::number(answeredAt)));
  QCoreApplication::processEvents();
  QCOMPARE(counter.keys, 0);
  QCOMPARE(counter.clicks, 0);

  // Once the pause is over, input arrives again.
  PostKeyAndClick(*child);
  QCoreApplication::processEvents();
  QCOMPARE(counter.keys, 1);
  QCOMPARE(counter.clicks, 1);
}

void QtGameHostTest::busyKeepsTheWindowEnabledAndDropsInput() {
  QWidget window;
  auto* child = new QWidget(&window);
  child->setFocusPolicy(Qt::StrongFocus);
  QTimer steeringTimer;
  mazewend::test::FakeSound sound;
  mazewend::QtGameHost host(window, steeringTimer, sound);
  EventCounter counter(*child);

  // The first maze is made before the window shows: no cursor to change.
  steeringTimer.start(100);
  host.SetBusy(true);
  QVERIFY(window.cursor().shape() != Qt::WaitCursor);
  QVERIFY(!steeringTimer.isActive());
  host.SetBusy(false);
  QVERIFY(steeringTimer.isActive());

  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  child->setFocus();
  host.SetBusy(true);
  QVERIFY(host.Busy());
  QVERIFY(window.isEnabled());
  QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
  QVERIFY(!steeringTimer.isActive());
  PostKeyAndClick(*child);
  QCoreApplication::processEvents();
  QCOMPARE(counter.keys, 0);
  QCOMPARE(counter.clicks, 0);
  host.SetBusy(false);
  QVERIFY(!host.Busy());
  QVERIFY(window.cursor().shape() != Qt::WaitCursor);
  QVERIFY(steeringTimer.isActive());
  QCOMPARE(QApplication::focusWidget(), child);
  QCOMPARE(counter.enabledChanges, 0);
  PostKeyAndClick(*child);
  QCoreApplication::processEvents();
  QCOMPARE(counter.keys, 1);
}

QTEST_MAIN(QtGameHostTest)
#include "qt_game_host_test.moc"
