/*
 * Rounds a double to a 16-bit or 32-bit integer through one shared template, with ties going to
 * the even neighbour.
 */
#include "core/numeric_rules.h"

#include <cmath>
#include <limits>

namespace mazewend {

namespace {

template <typename T>
T RoundHalfEvenSaturating(double value) {
  if (std::isnan(value)) return 0;
  // nearbyint follows the default rounding mode, which is round-half-even.
  const double rounded = std::nearbyint(value);
  // Both limits are tested before the cast, since converting an out-of-range double to an integer
  // is undefined behaviour.
  if (rounded <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(rounded);
}

}  // namespace

Integer CInt(double value) { return RoundHalfEvenSaturating<Integer>(value); }

Long CLng(double value) { return RoundHalfEvenSaturating<Long>(value); }

}  // namespace mazewend
