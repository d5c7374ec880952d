// The start-up helper's short turns: taken only for the policies that take
// turns, given back as they were, and never a change to the thread's priority.

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <thread>

#include "ui/short_slice.h"

using namespace mazewend;

namespace {

struct Observed {
  bool ready = false;  // the thread got the policy and priority asked for
  std::uint64_t turnBefore = 0;
  std::uint64_t turnWithin = 0;
  std::uint64_t turnAfter = 0;
  int niceWithin = 0;
  int niceAfter = 0;
  int policyWithin = -1;
  int policyAfter = -1;
};

int NiceOfThisThread() {
  errno = 0;
  return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

// On a thread of its own, so that the test's thread keeps its scheduling.
// The priority is lowered by niceRaise from the test's own, which needs no
// privilege whatever the tests run at.
Observed RunOnThread(int policy, int niceRaise, int& nice) {
  Observed seen;
  nice = std::min(19, NiceOfThisThread() + niceRaise);
  std::thread([&] {
    sched_param none{};
    if (sched_setscheduler(0, policy, &none) != 0) return;
    if (policy != SCHED_IDLE && setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice) != 0) return;
    seen.ready = true;
    seen.turnBefore = ShortSlice::CurrentTurn();
    {
      ShortSlice shortTurns;
      seen.turnWithin = ShortSlice::CurrentTurn();
      seen.niceWithin = NiceOfThisThread();
      seen.policyWithin = sched_getscheduler(0);
    }
    seen.turnAfter = ShortSlice::CurrentTurn();
    seen.niceAfter = NiceOfThisThread();
    seen.policyAfter = sched_getscheduler(0);
  }).join();
  return seen;
}

}  // namespace

class ShortSliceTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void takesShortTurnsAndGivesThemBack_data() {
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("niceRaise");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("normal") << int(SCHED_OTHER) << 0 << true;
    // A player who starts the game with a lower priority keeps it: the
    // kernel's call sets the priority too, so it must be passed on as read.
    QTest::newRow("normal, lower priority") << int(SCHED_OTHER) << 5 << true;
    QTest::newRow("batch") << int(SCHED_BATCH) << 2 << true;
    // Idle threads run only when nothing else would: no turns to shorten.
    QTest::newRow("idle") << int(SCHED_IDLE) << 0 << false;
  }

  void takesShortTurnsAndGivesThemBack() {
    QFETCH(int, policy);
    QFETCH(int, niceRaise);
    QFETCH(bool, shortened);
    int nice = 0;
    const Observed seen = RunOnThread(policy, niceRaise, nice);
    if (!seen.ready) QSKIP("the tests run where a thread may not take this policy or priority");

    QCOMPARE(seen.policyWithin, policy);
    QCOMPARE(seen.policyAfter, policy);
    if (policy != SCHED_IDLE) {
      QCOMPARE(seen.niceWithin, nice);
      QCOMPARE(seen.niceAfter, nice);
    }

    if (!shortened) return;

    // A kernel without custom slices reports no turn at all; the request is
    // then harmless and there is nothing more to see.
    if (seen.turnBefore == 0) QSKIP("this kernel does not report a thread's turn");
    QCOMPARE(seen.turnWithin, ShortSlice::TurnNanoseconds);
    QCOMPARE(seen.turnAfter, seen.turnBefore);
  }
};

QTEST_APPLESS_MAIN(ShortSliceTest)
#include "short_slice_test.moc"
