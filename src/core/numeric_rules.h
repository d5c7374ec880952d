#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "core/basic_types.h"

// The products and sums that feed the rounding must be formed in double
// precision as written; fast-math would reassociate them.
#ifdef __FAST_MATH__
#error "numeric_rules.h needs strict floating point (no -ffast-math)"
#endif

namespace mazewend {

namespace detail {

// Nearest integer with ties to even, saturated to T's range; NaN gives 0.
// Worked out on the bits of the double in integer arithmetic: a target that
// keeps doubles in extended precision (x87) rounds exactly as every other one,
// and the value is cut to a double once, here, whatever precision it was
// computed in. Inline and free of library calls: the generator rounds every
// draw.
template <typename T>
inline T RoundHalfEvenSaturating(double value) {
  constexpr T Lowest = std::numeric_limits<T>::min();
  constexpr T Highest = std::numeric_limits<T>::max();
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (exponent == 0x7FF && fraction != 0) return 0;  // NaN

  // |value| = significand x 2^(exponent - 1075), for normal numbers.
  const std::uint64_t significand = fraction | (std::uint64_t{1} << 52);
  const int shift = 1075 - exponent;
  std::uint64_t magnitude = 0;
  if (exponent == 0 || shift > 53) {
    magnitude = 0;  // zero, subnormal, or below one half
  } else if (shift <= 0) {
    magnitude = std::numeric_limits<std::uint64_t>::max();  // 2^52 or more, or infinite: saturates below
  } else {
    magnitude = significand >> shift;
    const std::uint64_t rest = significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (magnitude & 1) != 0)) ++magnitude;
  }

  if (negative) {
    const auto lowestMagnitude = static_cast<std::uint64_t>(-static_cast<std::int64_t>(Lowest));
    if (magnitude >= lowestMagnitude) return Lowest;
    return static_cast<T>(-static_cast<std::int64_t>(magnitude));
  }
  if (magnitude >= static_cast<std::uint64_t>(Highest)) return Highest;
  return static_cast<T>(magnitude);
}

}  // namespace detail

// Nearest integer with ties to even, as a 16-bit result. Values beyond the
// 16-bit range saturate instead of wrapping (NaN gives 0), so a wild input can
// never turn into a plausible small number.
inline Integer CInt(double value) { return detail::RoundHalfEvenSaturating<Integer>(value); }

// The same rounding with a 32-bit result.
inline Long CLng(double value) { return detail::RoundHalfEvenSaturating<Long>(value); }

}  // namespace mazewend
