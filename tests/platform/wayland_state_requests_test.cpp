// SPDX-License-Identifier: GPL-3.0-or-later
// A held window asks weston to maximize it or make it full screen, as the
// maximize button of Qt's own title bar does: the request is withdrawn, so
// the window keeps its normal state and its size, and no maximized size ever
// has to be answered (weston ends a client that answers one with another
// size). Runs under a headless weston of its own.

#include <QtTest>

#include <QWidget>
#include <QWindow>

#include "platform/wayland_state_requests.h"

class WaylandStateRequestsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ownRequestIsWithdrawn_data();
  void ownRequestIsWithdrawn();
};

void WaylandStateRequestsTest::ownRequestIsWithdrawn_data() {
  QTest::addColumn<int>("state");
  QTest::newRow("maximized") << int(Qt::WindowMaximized);
  QTest::newRow("full screen") << int(Qt::WindowFullScreen);
}

void WaylandStateRequestsTest::ownRequestIsWithdrawn() {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) QSKIP("needs a Wayland compositor");
  QFETCH(int, state);

  QWidget window;
  window.setFixedSize(256, 202);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QWindow& native = *window.windowHandle();
  const QRect before = native.frameGeometry();
  mazewend::WaylandStateRequests requests(native);

  native.setWindowStates(Qt::WindowStates(state));
  // Time for a configure to come back, be answered and be judged.
  QTest::qWait(1000);

  QCOMPARE(native.windowStates(), Qt::WindowNoState);
  QCOMPARE(native.frameGeometry().size(), before.size());
  QCOMPARE(window.size(), QSize(256, 202));
}

QTEST_MAIN(WaylandStateRequestsTest)
#include "wayland_state_requests_test.moc"
