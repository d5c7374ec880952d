// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A RandomSource that hands out exactly the draws a test lists, so a test can
// state which numbers a rule depends on. Running out of script is a loud test
// failure by default: a rule that draws more often than it should is caught
// instead of quietly reading zeros.
//
// For rules in the middle of a long run (one step of MakePaths, say), a test
// can call StopWhenDone(): the source then throws ScriptFinished at the first
// draw past the script, which ends the run right there and leaves the state
// as it was after the last scripted draw.

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <stdexcept>

#include "core/random_source.h"

namespace mazewend::test {

// Thrown when a script that was meant to end a run has run out.
struct ScriptFinished {};

// Thrown (after a test failure is recorded) when a script ran out unexpectedly.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("scripted random source ran out of draws") {}
};

// A Rnd value whose CInt(n x Rnd) is k, for 0 <= k <= n. Well inside the
// interval that rounds to k, so the exact tie rule does not matter here.
inline Single RndFor(int n, int k) {
  if (k == 0) return 0.0f;
  if (k == n) return static_cast<Single>((n - 0.25) / n);
  return static_cast<Single>(static_cast<double>(k) / n);
}

// CInt(3 x Rnd): every heading draw of the generator.
inline Single Heading(Integer direction) { return RndFor(3, direction); }
// CInt(20 x Rnd) < 12: the path keeps its heading.
inline constexpr Single KeepHeading = 0.0f;
// CInt(20 x Rnd) >= 12: the path takes a new heading.
inline constexpr Single ChangeHeading = 0.9f;

class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<Single> draws) : script_(draws) {}

  void Add(Single draw) { script_.push_back(draw); }
  void Add(std::initializer_list<Single> draws) { script_.insert(script_.end(), draws); }
  // The same draw, count times.
  void Repeat(Single draw, int count) {
    for (int i = 0; i < count; ++i) script_.push_back(draw);
  }

  // Throw ScriptFinished instead of failing once the script is used up.
  void StopWhenDone() { stopWhenDone_ = true; }

  void Randomize() override {
    ++randomizeCalls_;
    drawsAtLastRandomize_ = drawn_;
  }

  Single Rnd() override {
    if (script_.empty()) {
      if (stopWhenDone_) throw ScriptFinished{};
      ADD_FAILURE() << "the code drew more numbers than the " << drawn_ << " scripted";
      throw ScriptExhausted();
    }
    const Single draw = script_.front();
    script_.pop_front();
    ++drawn_;
    return draw;
  }

  std::size_t Remaining() const { return script_.size(); }
  int Drawn() const { return drawn_; }
  int RandomizeCalls() const { return randomizeCalls_; }
  // How many draws had been taken when Randomize was last called (-1: never).
  int DrawsAtLastRandomize() const { return drawsAtLastRandomize_; }

 private:
  std::deque<Single> script_;
  bool stopWhenDone_ = false;
  int drawn_ = 0;
  int randomizeCalls_ = 0;
  int drawsAtLastRandomize_ = -1;
};

}  // namespace mazewend::test
