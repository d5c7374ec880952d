// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random_source.h"

#include <chrono>

namespace mazewend {

namespace {

std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t SystemClock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

StandardRandomSource::StandardRandomSource(Clock clock, std::uint64_t seed)
    : clock_(clock), seed_(seed), state_(Mix(seed)) {}

StandardRandomSource StandardRandomSource::FromClock() { return FromClock(&SystemClock); }

StandardRandomSource StandardRandomSource::FromClock(Clock clock) { return StandardRandomSource(clock, clock()); }

StandardRandomSource StandardRandomSource::Seeded(std::uint64_t seed) { return StandardRandomSource(nullptr, seed); }

void StandardRandomSource::Randomize() {
  ++reseeds_;
  std::uint64_t base = seed_;
  // Mixed, not xor-ed: the start seed came from the same clock, and xor would
  // cancel every bit the two readings share, leaving only the time between them.
  if (clock_ != nullptr) base += Mix(clock_());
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
