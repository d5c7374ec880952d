// The start-up helper thread and the main thread kept on processors of their
// own, and given all of the process's processors back afterwards.

#include <pthread.h>
#include <sched.h>

#include <QtTest>
#include <atomic>
#include <optional>
#include <thread>

#include "ui/processor_split.h"

using namespace mazewend;

namespace {

cpu_set_t MaskOfThisThread() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  sched_getaffinity(0, sizeof mask, &mask);
  return mask;
}

cpu_set_t MaskOf(std::thread& thread) {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  pthread_getaffinity_np(thread.native_handle(), sizeof mask, &mask);
  return mask;
}

// A thread that waits until told to report the processor it runs on, then
// until told to end.
class Helper {
 public:
  Helper()
      : thread_([this] {
          while (!report_) std::this_thread::yield();
          processor_ = sched_getcpu();
          while (!end_) std::this_thread::yield();
        }) {}
  ~Helper() {
    end_ = report_ = true;
    thread_.join();
  }
  std::thread& thread() { return thread_; }
  int ProcessorNow() {
    report_ = true;
    while (processor_ < 0) std::this_thread::yield();
    return processor_;
  }

 private:
  std::atomic<bool> report_ = false;
  std::atomic<bool> end_ = false;
  std::atomic<int> processor_ = -1;
  std::thread thread_;
};

}  // namespace

class ProcessorSplitTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void keepsTheThreadsApartUntilReleased_data() {
    QTest::addColumn<bool>("byDestruction");
    QTest::newRow("released") << false;
    QTest::newRow("destroyed") << true;
  }

  void keepsTheThreadsApartUntilReleased() {
    QFETCH(bool, byDestruction);
    const cpu_set_t allowed = MaskOfThisThread();
    if (CPU_COUNT(&allowed) < 2) QSKIP("this test runs on a single processor");
    Helper helper;
    std::optional<ProcessorSplit> split(std::in_place);
    split->Split(helper.thread());
    QVERIFY(split->active());

    const cpu_set_t mine = MaskOfThisThread();
    QCOMPARE(CPU_COUNT(&mine), 1);
    const cpu_set_t helpers = MaskOf(helper.thread());
    cpu_set_t both;
    CPU_AND(&both, &mine, &helpers);
    QCOMPARE(CPU_COUNT(&both), 0);
    QCOMPARE(CPU_COUNT(&helpers), CPU_COUNT(&allowed) - 1);
    QVERIFY(!CPU_ISSET(helper.ProcessorNow(), &mine));
    // A thread started meanwhile, as Qt starts its display thread, takes the
    // processor of the thread that started it.
    Helper late;
    const cpu_set_t lates = MaskOf(late.thread());
    QVERIFY(CPU_EQUAL(&lates, &mine));

    if (byDestruction) {
      split.reset();
    } else {
      split->Release();
      split->Release();  // a second release changes nothing
      QVERIFY(!split->active());
    }
    const cpu_set_t mineAfter = MaskOfThisThread();
    const cpu_set_t helpersAfter = MaskOf(helper.thread());
    const cpu_set_t latesAfter = MaskOf(late.thread());
    QVERIFY(CPU_EQUAL(&mineAfter, &allowed));
    QVERIFY(CPU_EQUAL(&helpersAfter, &allowed));
    QVERIFY(CPU_EQUAL(&latesAfter, &allowed));
  }

  void leavesASingleProcessorAlone() {
    const cpu_set_t allowed = MaskOfThisThread();
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    struct Restore {
      cpu_set_t mask;
      ~Restore() { sched_setaffinity(0, sizeof mask, &mask); }
    } restore{allowed};
    {
      Helper helper;  // takes this thread's single processor
      ProcessorSplit split;
      split.Split(helper.thread());
      QVERIFY(!split.active());
      const cpu_set_t mine = MaskOfThisThread();
      const cpu_set_t helpers = MaskOf(helper.thread());
      QVERIFY(CPU_EQUAL(&mine, &one));
      QVERIFY(CPU_EQUAL(&helpers, &one));
    }
  }
};

QTEST_MAIN(ProcessorSplitTest)
#include "processor_split_test.moc"
