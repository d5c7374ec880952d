// The start-up heap reserve: the allocations that follow it land in pages that
// are already there, so the main thread takes no page faults for them.

#include <sys/resource.h>

#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/heap_reserve.h"

using namespace mazewend;

namespace {

long MinorFaultsOfThisThread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// Makes and fills small blocks, as a toolkit's start-up does, up to the given
// total; returns how many page faults that took.
long FaultsForSmallBlocks(size_t total, std::vector<void*>& blocks) {
  constexpr size_t kBlock = 512;
  blocks.reserve(blocks.size() + total / kBlock);
  const long before = MinorFaultsOfThisThread();
  for (size_t made = 0; made < total; made += kBlock) {
    void* block = std::malloc(kBlock);
    std::memset(block, 1, kBlock);
    blocks.push_back(block);
  }
  return MinorFaultsOfThisThread() - before;
}

}  // namespace

class HeapReserveTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void blocksAfterTheReserveAreAlreadyFaultedIn() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer's allocator keeps no heap of this kind");
#endif
    std::vector<void*> blocks;
    {
      HeapReserve reserve;
      HeapReserve::FaultIn();
      // 768 KB would take about 190 faults of fresh pages.
      const long faults = FaultsForSmallBlocks(768 * 1024, blocks);
      QVERIFY2(faults < 16, qPrintable(QStringLiteral("%1 page faults").arg(faults)));
    }
    for (void* block : blocks) std::free(block);
  }

  void faultingInChangesNothingInUse() {
    std::vector<char*> blocks;
    for (int i = 0; i < 256; ++i) {
      auto* block = static_cast<char*>(std::malloc(1000));
      std::memset(block, i, 1000);
      blocks.push_back(block);
    }
    HeapReserve::FaultIn();
    for (int i = 0; i < 256; ++i) {
      QCOMPARE(static_cast<unsigned char>(blocks[i][0]), static_cast<unsigned char>(i));
      QCOMPARE(static_cast<unsigned char>(blocks[i][999]), static_cast<unsigned char>(i));
      std::free(blocks[i]);
    }
  }
};

QTEST_MAIN(HeapReserveTest)
#include "heap_reserve_test.moc"
