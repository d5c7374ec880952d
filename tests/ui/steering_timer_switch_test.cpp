// SPDX-License-Identifier: GPL-3.0-or-later
// The steering timer switch, on a plain main window: an Update that finds the
// timer already running at the right interval must leave it alone. Each arrow
// key calls Update, and QTimer::setInterval restarts a running timer, so a
// switch that set the interval every time would let a held key push the next
// joystick or pointer tick away for as long as the key is held.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include "steering/steering_tick.h"
#include "support/laid_out_game.h"
#include "support/qt_fakes.h"
#include "ui/steering_timer_switch.h"

using namespace mazewend;

class SteeringTimerSwitchTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void heldKeyDoesNotRestartTheTick_data() {
    QTest::addColumn<int>("navigation");
    QTest::addColumn<bool>("watched");
    QTest::addColumn<int>("interval");
    QTest::newRow("pointer") << int(NavMouse) << false << SteeringTickMs;
    QTest::newRow("joystick") << int(NavJoystick) << false << SteeringTickMs;
    QTest::newRow("watched paused pointer") << int(NavMousePaused) << true << WatchedPausedPointerTickMs;
  }
  void heldKeyDoesNotRestartTheTick() {
    QFETCH(int, navigation);
    QFETCH(bool, watched);
    QFETCH(int, interval);

    test::LaidOutGame laid({"#####", "#...#", "#####"});
    laid.state.Navigation = navigation;
    QMainWindow window;
    window.resize(200, 100);
    test::FakePointerWatch watch;
    watch.watching = watched;
    const test::FakeWorkArea knownArea;
    test::FakeHeldSize qtBounds;
    QtWindowServices services(window, watch, knownArea, qtBounds);
    SteeringTimerSwitch timerSwitch(window, services, laid.game, laid.state, [] {});
    const QTimer& timer = timerSwitch.Timer();  // the program's own kind: a coarse timer
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    timerSwitch.Update();
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), interval);

    // Part of the interval passes, then a key is held: an Update every 2 ms.
    // No events are processed meanwhile, so the timer cannot fire, and the
    // time it has left can only fall. Restarted, it would be back at the
    // whole interval: a coarse timer may round its deadline by 5% of the
    // interval either way, so the sleep leaves far more than that behind.
    QThread::msleep(static_cast<unsigned long>(interval / 5 + 20));
    int previous = timer.remainingTime();
    QVERIFY2(previous <= interval - interval / 10 - 10, qPrintable(QString("%1 ms left").arg(previous)));
    for (int update = 0; update < 10; ++update) {
      timerSwitch.Update();
      const int left = timer.remainingTime();
      QVERIFY2(timer.isActive(), "still running");
      QVERIFY2(
          left <= previous + 2,
          qPrintable(
              QString("update %1: %2 ms left, %3 before: the timer restarted").arg(update).arg(left).arg(previous)));
      previous = left;
      QThread::msleep(2);
    }

    // With events running and an Update every 5 ms, the tick still comes.
    QSignalSpy ticks(&timer, &QTimer::timeout);
    QElapsedTimer held;
    held.start();
    while (ticks.isEmpty() && held.elapsed() < 3 * interval + 500) {
      timerSwitch.Update();
      QTest::qWait(5);
    }
    QVERIFY2(!ticks.isEmpty(), qPrintable(QString("no tick in %1 ms of a held key").arg(held.elapsed())));

    // A change of interval is still taken, and the timer keeps running.
    watched = !watched;
    watch.watching = watched;
    laid.state.Navigation = NavMousePaused;
    timerSwitch.Update();
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), watched ? WatchedPausedPointerTickMs : SteeringTickMs);
  }
};

QTEST_MAIN(SteeringTimerSwitchTest)
#include "steering_timer_switch_test.moc"
