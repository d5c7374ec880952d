#include "ui/heap_reserve.h"

#include <sys/mman.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
  FILE* maps = std::fopen("/proc/self/maps", "re");
  if (maps == nullptr) return;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), static_cast<int>(line.size()), maps) != nullptr) {
    if (std::strstr(line.data(), " [heap]") == nullptr && std::strstr(line.data(), " [stack]") == nullptr) continue;
    unsigned long start = 0;
    unsigned long end = 0;
    if (std::sscanf(line.data(), "%lx-%lx", &start, &end) != 2 || end <= start) continue;
    madvise(reinterpret_cast<void*>(start), end - start, kPopulateWrite);
  }
  std::fclose(maps);
}

}  // namespace mazewend
