// SPDX-License-Identifier: GPL-3.0-or-later
// The eating and winning waits keep the window alive: it goes on handling
// its events (painting, a screen reader's questions, timers) for the whole
// wait, which lasts at least the time asked, while the player's keys and
// clicks are dropped, not kept for later. While a new maze is made the window
// is busy without being disabled: the focus stays, no control changes state,
// the steering timer stops, the wait cursor shows (once the window is on the
// screen) and input is dropped.

#include <QtTest>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include "core/game.h"
#include "platform/qt_event_loop_waiter.h"
#include "support/fakes.h"
#include "support/laid_out_game.h"
#include "support/qt_fakes.h"
#include "ui/qt_game_host.h"
#include "ui/steering_timer_switch.h"

namespace {

// The host on a plain main window with the program's own waits and steering
// timer, for pointer steering on a game that never runs a sequence of its own,
// so that only the host holds the timer back.
struct HostOnWindow {
  HostOnWindow() {
    laid.state.Navigation = mazewend::NavMouse;
    child->setFocusPolicy(Qt::StrongFocus);
    window.setCentralWidget(child);
    window.resize(200, 100);
  }
  QMainWindow window;
  QWidget* child = new QWidget;
  mazewend::test::LaidOutGame laid{{"###", "#.#", "###"}};
  mazewend::test::FakePointerWatch pointerWatch;
  mazewend::test::FakeWorkArea workArea;
  mazewend::test::FakeHeldSize qtBounds;
  mazewend::QtWindowServices windowServices{window, pointerWatch, workArea, qtBounds};
  mazewend::SteeringTimerSwitch steeringTimer{window, windowServices, laid.game, laid.state, [] {}};
  mazewend::test::FakeSound sound;
  mazewend::QtEventLoopWaiter waiter;
  mazewend::QtGameHost host{window, steeringTimer, sound, waiter};
};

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
  HostOnWindow on;
  QWidget& window = on.window;
  QWidget* child = on.child;
  mazewend::QtGameHost& host = on.host;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  child->setFocus();
  EventCounter counter(*child);

  // Something the window must answer in the middle of the wait, and input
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

  // Once the wait is over, input arrives again.
  PostKeyAndClick(*child);
  QCoreApplication::processEvents();
  QCOMPARE(counter.keys, 1);
  QCOMPARE(counter.clicks, 1);
}

void QtGameHostTest::busyKeepsTheWindowEnabledAndDropsInput() {
  HostOnWindow on;
  QWidget& window = on.window;
  QWidget* child = on.child;
  mazewend::QtGameHost& host = on.host;
  const QTimer& steeringTimer = on.steeringTimer.Timer();
  EventCounter counter(*child);

  // The first maze is made before the window shows: no cursor to change, and
  // no tick before the window is in front.
  host.SetBusy(true);
  QVERIFY(window.cursor().shape() != Qt::WaitCursor);
  host.SetBusy(false);
  QVERIFY(!steeringTimer.isActive());

  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  child->setFocus();
  QVERIFY(steeringTimer.isActive());
  host.SetBusy(true);
  QVERIFY(window.isEnabled());
  QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
  QVERIFY(!steeringTimer.isActive());
  PostKeyAndClick(*child);
  QCoreApplication::processEvents();
  QCOMPARE(counter.keys, 0);
  QCOMPARE(counter.clicks, 0);
  QVERIFY2(!steeringTimer.isActive(), "events ran, and the window is still busy");
  host.SetBusy(false);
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
