// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGINT reach the event loop as an ordinary call instead of
// killing the program mid-frame; afterwards the default handlers are back.

#include <csignal>

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "platform/quit_on_signal.h"

using namespace mazewend;

class QuitOnSignalTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void signalEndsTheEventLoop_data();
  void signalEndsTheEventLoop();
};

void QuitOnSignalTest::signalEndsTheEventLoop_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM") << SIGTERM;
  QTest::newRow("SIGINT") << SIGINT;
}

void QuitOnSignalTest::signalEndsTheEventLoop() {
  QFETCH(int, signal);
  {
    QEventLoop loop;
    QuitOnSignal quit([&loop] { loop.exit(0); });
    QTimer::singleShot(0, [signal] { std::raise(signal); });
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });  // the signal never arrived
    QCOMPARE(loop.exec(), 0);
  }
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  QVERIFY(now.sa_handler == SIG_DFL);
}

QTEST_GUILESS_MAIN(QuitOnSignalTest)
#include "quit_on_signal_test.moc"
