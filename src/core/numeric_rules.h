// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's rounding and random-number arithmetic, exact to the bit.

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/basic_types.h"

// The products and sums that feed the rounding must be formed in double
// precision as written, and the rounding by the unit relies on strict IEEE
// arithmetic: fast-math would reassociate them and fold the add-and-subtract
// away.
#ifdef __FAST_MATH__
#error "numeric_rules.h needs strict floating point (no -ffast-math)"
#endif

namespace mazewend {

namespace detail {

template <typename T>
inline T Saturated(bool negative, std::uint64_t magnitude) {
  constexpr T Lowest = std::numeric_limits<T>::min();
  constexpr T Highest = std::numeric_limits<T>::max();
  if (negative) {
    const auto lowestMagnitude = static_cast<std::uint64_t>(-static_cast<std::int64_t>(Lowest));
    if (magnitude >= lowestMagnitude) return Lowest;
    return static_cast<T>(-static_cast<std::int64_t>(magnitude));
  }
  if (magnitude >= static_cast<std::uint64_t>(Highest)) return Highest;
  return static_cast<T>(magnitude);
}

// Nearest integer with ties to even, saturated to T's range; NaN gives 0.
// Worked out on the bits of the double in integer arithmetic, so it gives the
// same answer whatever precision the floating-point unit keeps, and the value
// is cut to a double once, here, however it was computed.
template <typename T>
inline T RoundOnTheBits(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (exponent == 0x7FF && fraction != 0) return 0;  // NaN

  // |value| = significand x 2^(exponent - 1075), for normal numbers.
  const std::uint64_t significand = fraction | (std::uint64_t{1} << 52);
  const int shift = 1075 - exponent;
  if (exponent == 0 || shift > 53) return 0;  // zero, subnormal, or below one half
  if (shift <= 0) return Saturated<T>(negative, std::numeric_limits<std::uint64_t>::max());  // 2^52 up, infinity
  std::uint64_t magnitude = significand >> shift;
  const std::uint64_t rest = significand & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (magnitude & 1) != 0)) ++magnitude;
  return Saturated<T>(negative, magnitude);
}

// The same rounding by the floating-point unit itself, which the generator
// needs for its speed (rounding on the bits makes a whole maze about 40 %
// slower to generate). From 2^52 up a double has no fraction bits, so adding
// 2^52 makes the unit round the fraction away (to nearest, ties to even, the
// default mode), and subtracting it again is exact. That holds only where
// doubles are evaluated as doubles; a unit that keeps more bits (x87) keeps
// the fraction too.
template <typename T>
inline T RoundByTheUnit(double value) {
  constexpr double NoFraction = 4503599627370496.0;
  double rounded = value;
  if (value >= 0.0 && value < NoFraction) {
    rounded = (value + NoFraction) - NoFraction;
  } else if (value < 0.0 && value > -NoFraction) {
    rounded = (value - NoFraction) + NoFraction;
  } else if (std::isnan(value)) {
    return 0;
  }
  if (rounded <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(rounded);
}

// Where doubles are evaluated as doubles the unit rounds; elsewhere (x87, as
// in a 32-bit x86 build) the bits decide, so both lay out the same mazes.
template <typename T>
inline T RoundHalfEvenSaturating(double value) {
#if FLT_EVAL_METHOD == 0
  return RoundByTheUnit<T>(value);
#else
  return RoundOnTheBits<T>(value);
#endif
}

}  // namespace detail

// Nearest integer with ties to even, as a 16-bit result. Values beyond the
// 16-bit range saturate instead of wrapping (NaN gives 0), so a wild input can
// never turn into a plausible small number.
inline Integer CInt(double value) { return detail::RoundHalfEvenSaturating<Integer>(value); }

// The same rounding with a 32-bit result.
inline Long CLng(double value) { return detail::RoundHalfEvenSaturating<Long>(value); }

}  // namespace mazewend
