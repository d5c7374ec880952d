#pragma once

#include <cmath>
#include <limits>

#include "core/basic_types.h"

// The rounding below relies on strict IEEE arithmetic; fast-math would fold
// the add-and-subtract away.
#ifdef __FAST_MATH__
#error "numeric_rules.h needs strict floating point (no -ffast-math)"
#endif

namespace mazewend {

namespace detail {

// Nearest integer with ties to even, saturated to T's range; NaN gives 0.
// Inline and free of library calls: the maze generator rounds every draw.
template <typename T>
inline T RoundHalfEvenSaturating(double value) {
  // From 2^52 up a double has no fraction bits, so adding 2^52 makes the FPU
  // round away the fraction (to nearest, ties to even, the default mode), and
  // subtracting it again is exact.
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

}  // namespace detail

// Nearest integer with ties to even, as a 16-bit result. Values beyond the
// 16-bit range saturate instead of wrapping (NaN gives 0), so a wild input can
// never turn into a plausible small number.
inline Integer CInt(double value) { return detail::RoundHalfEvenSaturating<Integer>(value); }

// The same rounding with a 32-bit result.
inline Long CLng(double value) { return detail::RoundHalfEvenSaturating<Long>(value); }

}  // namespace mazewend
