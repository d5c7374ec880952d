#include <benchmark/benchmark.h>

#include "core/generator.h"

namespace mazewend {
namespace {

void BM_GenerateMaze(benchmark::State& bench) {
  GameState state;
  state.MazeWidth = static_cast<Integer>(bench.range(0));
  state.MazeHeight = static_cast<Integer>(bench.range(1));
  auto random = StandardRandomSource::Seeded(42);
  for (auto _ : bench) benchmark::DoNotOptimize(GenerateMaze(state, random));
}
BENCHMARK(BM_GenerateMaze)->Args({8, 5})->Args({23, 14})->Args({50, 31})->Args({85, 53})->Args({99, 99});

}  // namespace
}  // namespace mazewend
