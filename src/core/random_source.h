// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The random source the generator draws from: seedable, and reseeded from the clock.

#include <cstdint>

#include "core/basic_types.h"

namespace mazewend {

// Where the game's random numbers come from. Passed in, never global, so a test
// can pin a seed or script the exact draws.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Reseeds. The generator does this before every attempt.
  virtual void Randomize() = 0;
  // A uniform Single in [0, 1).
  virtual Single Rnd() = 0;
};

// A small, fast generator (splitmix64). Reseeding mixes the clock with a count
// of reseeds, so attempts that follow each other within one clock tick still
// draw different numbers: otherwise a failed attempt would repeat itself until
// the clock moved on.
class StandardRandomSource final : public RandomSource {
 public:
  // A clock reading: any count that moves on with time.
  using Clock = std::uint64_t (*)();

  // Reseeds from the system clock.
  static StandardRandomSource FromClock();
  // Reseeds from the given clock (a test can hold it still).
  static StandardRandomSource FromClock(Clock clock);
  // Reseeds from a fixed seed: the same seed always gives the same games.
  static StandardRandomSource Seeded(std::uint64_t seed);

  void Randomize() override;
  Single Rnd() override;

 private:
  StandardRandomSource(Clock clock, std::uint64_t seed);
  std::uint64_t Next();

  Clock clock_;  // none for a fixed seed
  std::uint64_t seed_;
  std::uint64_t reseeds_ = 0;
  std::uint64_t state_;
};

}  // namespace mazewend
