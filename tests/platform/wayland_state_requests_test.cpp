// SPDX-License-Identifier: GPL-3.0-or-later
// A held window asks weston to maximize it or make it full screen, as the
// maximize button of Qt's own title bar does: the request is withdrawn, so
// the window keeps its normal state and its size, and no maximized size ever
// has to be answered (weston ends a client that answers one with another
// size). A window that may be resized is maximized as asked. Runs under a
// headless weston of its own.

#include <QtTest>

#include <QWidget>
#include <QWindow>

#include "platform/wayland_state_requests.h"

class WaylandStateRequestsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ownRequest_data();
  void ownRequest();
};

void WaylandStateRequestsTest::ownRequest_data() {
  QTest::addColumn<bool>("held");
  QTest::addColumn<int>("asked");
  QTest::addColumn<int>("given");
  QTest::newRow("held, maximized") << true << int(Qt::WindowMaximized) << int(Qt::WindowNoState);
  QTest::newRow("held, full screen") << true << int(Qt::WindowFullScreen) << int(Qt::WindowNoState);
  QTest::newRow("resizable, maximized") << false << int(Qt::WindowMaximized) << int(Qt::WindowMaximized);
}

void WaylandStateRequestsTest::ownRequest() {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) QSKIP("needs a Wayland compositor");
  QFETCH(bool, held);
  QFETCH(int, asked);
  QFETCH(int, given);

  mazewend::WaylandStateRequests requests;
  QWidget window;
  if (held) {
    window.setFixedSize(256, 202);
  } else {
    window.resize(256, 202);
  }
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QWindow& native = *window.windowHandle();
  const QSize before = native.frameGeometry().size();

  native.setWindowStates(Qt::WindowStates(asked));
  // Time for a configure to come back, be answered and be judged.
  QTest::qWait(1000);

  QCOMPARE(native.windowStates(), Qt::WindowStates(given));
  if (held) {
    QCOMPARE(native.frameGeometry().size(), before);
    QCOMPARE(window.size(), QSize(256, 202));
  } else {
    QVERIFY(window.width() > 256);
  }
}

QTEST_MAIN(WaylandStateRequestsTest)
#include "wayland_state_requests_test.moc"
