#include "core/random_source.h"

#include <chrono>

namespace mazewend {

namespace {

std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

StandardRandomSource::StandardRandomSource(bool useClock, std::uint64_t seed)
    : useClock_(useClock), seed_(seed), state_(Mix(seed)) {}

StandardRandomSource StandardRandomSource::FromClock() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return StandardRandomSource(true, static_cast<std::uint64_t>(now));
}

StandardRandomSource StandardRandomSource::Seeded(std::uint64_t seed) { return StandardRandomSource(false, seed); }

void StandardRandomSource::Randomize() {
  ++reseeds_;
  std::uint64_t base = seed_;
  if (useClock_) {
    base ^= static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  // The reseed count keeps two reseeds within one clock tick apart.
  state_ = Mix(base + 0x9E3779B97F4A7C15ULL * reseeds_);
}

std::uint64_t StandardRandomSource::Next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  return Mix(state_);
}

Single StandardRandomSource::Rnd() {
  // 24 random bits fill a Single's mantissa exactly, so the result is < 1.
  return static_cast<Single>(Next() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace mazewend
