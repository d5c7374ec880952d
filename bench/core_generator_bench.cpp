// SPDX-License-Identifier: GPL-3.0-or-later
// Time for one finished maze, reseeding and failed attempts included, as a new
// game pays it. The generator works in the game state's fixed arrays and must
// never touch the heap: every operator new during the timed loop is counted,
// reported, and aborts the run.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/generator.h"

namespace {

// Shared by all the replaced operator new forms below. Relaxed order is enough because it is only
// a total and guards no other memory.
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto alignment = static_cast<std::size_t>(align);
  // Rounds up to a multiple of the alignment, as aligned_alloc expects: 24 bytes at 16 become 32.
  // Zero stays zero, and the call below then asks for one whole alignment.
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  if (void* p = std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Allocate reports failure by throwing, which must not leave a noexcept function, so it becomes
// null here. The request is counted either way.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// Memory from malloc and from aligned_alloc both goes back through free, so every delete form can
// ignore size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace mazewend {
namespace {

void BM_GenerateMaze(benchmark::State& bench) {
  static GameState state;  // large: keep it off the stack
  // The static state outlives each call, so the size is set again for every pair of arguments.
  state.MazeWidth = static_cast<Integer>(bench.range(0));
  state.MazeHeight = static_cast<Integer>(bench.range(1));
  state.MultiCheese = True;
  // Seeded once per call, outside the timed loop, so each size starts from the same seed.
  auto random = StandardRandomSource::Seeded(42);
  long attempts = 0;
  const long before = allocations.load();
  for (auto _ : bench) {
    attempts += GenerateMaze(state, random);
    benchmark::DoNotOptimize(state.Grid);
  }
  // Read before the counters are filled: adding them inserts into a map, which allocates through
  // the operators above and would be blamed on the generator.
  const long heap = allocations.load() - before;
  bench.counters["heap_allocations"] = static_cast<double>(heap);
  bench.counters["attempts_per_maze"] =
      static_cast<double>(attempts) / static_cast<double>(bench.iterations() == 0 ? 1 : bench.iterations());
  // Aborting ends the whole process, so the sizes still to come are not run.
  if (heap != 0) {
    std::fprintf(stderr, "generator allocated on the heap %ld times for %dx%d\n", heap, state.MazeWidth,
                 state.MazeHeight);
    std::abort();
  }
}
// Each pair is width, then height, read as range(0) and range(1).
BENCHMARK(BM_GenerateMaze)->Args({8, 5})->Args({23, 14})->Args({50, 31})->Args({85, 53})->Args({99, 99});

}  // namespace
}  // namespace mazewend
