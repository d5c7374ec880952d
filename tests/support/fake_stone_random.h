// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Seeded draws with every third one pulled below the fake-stone chance, so
// that a board with fake stones on carries plenty of them whatever the chance
// is. Counts the draws.

#include <cstdint>

#include "core/game.h"
#include "core/random_source.h"

namespace mazewend::test {

class FakeStoneHeavyRandom final : public RandomSource {
 public:
  explicit FakeStoneHeavyRandom(std::uint64_t seed) : inner_(StandardRandomSource::Seeded(seed)) {}
  void Randomize() override { inner_.Randomize(); }
  Single Rnd() override {
    ++draws;
    const Single r = inner_.Rnd();
    return draws % 3 == 0 ? r * FakeStoneChance * 0.8f : r;
  }
  long draws = 0;

 private:
  StandardRandomSource inner_;
};

}  // namespace mazewend::test
