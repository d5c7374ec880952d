#include "ui/heap_reserve.h"

#include <sys/mman.h>

#include <cstdlib>

#include "ui/memory_maps.h"

namespace mazewend {
namespace {

// Faults pages in as a write would, without writing (Linux 5.14 and later;
// older systems refuse it, and the pages then fault in as they are used).
#ifdef MADV_POPULATE_WRITE
constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int kPopulateWrite = 23;
#endif

// Below the allocator's threshold for separate mappings, so the blocks come
// from the heap itself.
constexpr size_t kBlockSize = 64 * 1024;
constexpr size_t kBlockCount = 16;
constexpr size_t kPlugSize = 64;

}  // namespace

HeapReserve::HeapReserve() {
  // The blocks lie one after the other at the heap's end, and the plug after
  // them. Freed, the blocks merge into one free megabyte that the allocator
  // carves the following allocations from; with the plug behind it, it does
  // not join the heap's unused end, which the allocator returns to the system.
  // Volatile, so that the compiler cannot drop the blocks as unused.
  void* volatile blocks[kBlockCount] = {};
  for (size_t i = 0; i < kBlockCount; ++i) blocks[i] = std::malloc(kBlockSize);
  plug_ = std::malloc(kBlockSize);
  for (size_t i = 0; i < kBlockCount; ++i) std::free(blocks[i]);
  // Shrunk in place: the plug keeps its place and the rest of it goes back.
  if (void* shrunk = std::realloc(plug_, kPlugSize)) plug_ = shrunk;
}

HeapReserve::~HeapReserve() { std::free(plug_); }

void HeapReserve::FaultIn() {
  ForEachMemoryMapping([](const MemoryMapping& mapping) {
    if (mapping.name != "[heap]" && mapping.name != "[stack]") return;
    madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, kPopulateWrite);
  });
}

}  // namespace mazewend
