// SPDX-License-Identifier: GPL-3.0-or-later
// Reports of the window's size told apart: the late answers to requests that
// later ones replaced, the answer to the latest, and changes from outside.
// Only the late answers may be let pass without holding the size.

#include <QtTest>

#include "ui/pending_sizes.h"

using namespace mazewend;

class PendingSizesTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Requests and reports as letters of sizes: "a" asks for size a, "A"
  // reports it. The result has "o" for a report taken as overtaken and "-"
  // for any other, in the order of the reports.
  void reportsToldApart_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("verdicts");
    QTest::newRow("the latest answered") << "aA"
                                         << "-";
    QTest::newRow("the first of two answered late") << "abAB"
                                                    << "o-";
    QTest::newRow("only the last of several answers taken in") << "abcC"
                                                               << "-";
    QTest::newRow("answered in turn") << "abcABC"
                                      << "oo-";
    QTest::newRow("a size never asked for") << "abXAB"
                                            << "-o-";
    QTest::newRow("done with once the latest is answered") << "abBA"
                                                           << "--";
    QTest::newRow("asked again after another") << "abaBA"
                                               << "o-";
    QTest::newRow("the same size twice") << "aabA"
                                         << "o";
    QTest::newRow("before anything was asked") << "Aa"
                                               << "-";
    // A manager that forces its own size never answers: the oldest of many
    // requests is forgotten, so its size counts as one from outside.
    QTest::newRow("the oldest forgotten") << "abcdefghijA"
                                          << "-";
    QTest::newRow("the eight latest remembered") << "abcdefghiBI"
                                                 << "o-";
  }
  void reportsToldApart() {
    QFETCH(QString, events);
    QFETCH(QString, verdicts);
    const auto size = [](QChar letter) { return QSize(100 + letter.toLower().unicode(), 80); };
    PendingSizes pending;
    QString told;
    for (const QChar event : events) {
      if (event.isLower()) {
        pending.Asked(size(event));
      } else {
        told += pending.Overtaken(size(event)) ? 'o' : '-';
      }
    }
    QCOMPARE(told, verdicts);
  }
};

QTEST_MAIN(PendingSizesTest)
#include "pending_sizes_test.moc"
