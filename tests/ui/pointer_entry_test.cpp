// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer's place right after it entered the window: the enter's own
// until the toolkit's position moves, then the toolkit's. A tick between a
// jump into the window and the first motion then steers toward the pointer,
// not toward where the toolkit last saw it.

#include <QCursor>
#include <QEnterEvent>
#include <QWidget>
#include <QtTest>

#include "ui/pointer_entry.h"

class PointerEntryTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void enterUntilTheToolkitMoves() {
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    mazewend::PointerEntry entry(window);
    QCursor::setPos(5, 7);
    QTRY_COMPARE(QCursor::pos(), QPoint(5, 7));
    QCOMPARE(entry.Position(), QPoint(5, 7));  // no enter yet

    QEnterEvent enter(QPointF(40, 30), QPointF(40, 30), QPointF(140, 130));
    QCoreApplication::sendEvent(&window, &enter);
    QCOMPARE(entry.Position(), QPoint(140, 130));

    QCursor::setPos(150, 135);
    QTRY_COMPARE(QCursor::pos(), QPoint(150, 135));
    QCOMPARE(entry.Position(), QPoint(150, 135));
  }
};

QTEST_MAIN(PointerEntryTest)
#include "pointer_entry_test.moc"
