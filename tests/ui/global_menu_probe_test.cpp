// The start-up thread's early question about a global menu bar, and what the
// main thread makes of its answer.

#include "ui/global_menu_probe.h"

#include <QtTest>
#include <memory>
#include <optional>
#include <thread>

using namespace mazewend;

Q_DECLARE_METATYPE(std::optional<bool>)

class GlobalMenuProbeTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void onlyASureNoCounts_data() {
    QTest::addColumn<bool>("asked");
    QTest::addColumn<std::optional<bool>>("registered");
    QTest::addColumn<bool>("absent");
    QTest::newRow("not asked yet") << false << std::optional<bool>() << false;
    QTest::newRow("none registered") << true << std::optional<bool>(false) << true;
    QTest::newRow("one registered") << true << std::optional<bool>(true) << false;
    QTest::newRow("the bus could not say") << true << std::optional<bool>() << false;
  }

  void onlyASureNoCounts() {
    QFETCH(bool, asked);
    QFETCH(std::optional<bool>, registered);
    QFETCH(bool, absent);
    GlobalMenuProbe probe;
    int answers = 0;
    if (asked)
      probe.Asked([&] {
        ++answers;
        return registered;
      });
    QCOMPARE(probe.KnownAbsent(), absent);
    QCOMPARE(answers, asked ? 1 : 0);
    // Decided once: a second look neither waits for the bus again nor changes
    // the decision's effect (the menu bar exists by then).
    QCOMPARE(probe.KnownAbsent(), false);
    QCOMPARE(answers, asked ? 1 : 0);
  }

  // The main thread lets go of the pending question itself once it has its
  // answer; a question sent after it decided is dropped unanswered.
  void letsGoOfTheQuestionOnceDecided() {
    GlobalMenuProbe probe;
    auto pending = std::make_shared<int>(0);
    std::thread startUp([&] {
      probe.Asked([pending] { return std::optional<bool>(false); });
    });
    startUp.join();
    QCOMPARE(pending.use_count(), 2L);
    QVERIFY(probe.KnownAbsent());
    QCOMPARE(pending.use_count(), 1L);

    bool called = false;
    probe.Asked([&called, pending] {
      called = true;
      return std::optional<bool>(false);
    });
    QCOMPARE(pending.use_count(), 1L);
    QVERIFY(!probe.KnownAbsent());
    QVERIFY(!called);
  }
};

QTEST_MAIN(GlobalMenuProbeTest)
#include "global_menu_probe_test.moc"
