#pragma once

#include "core/basic_types.h"

namespace mazewend {

// Nearest integer with ties to even, as a 16-bit result. Values beyond the
// 16-bit range saturate instead of wrapping (NaN gives 0), so a wild input can
// never turn into a plausible small number.
Integer CInt(double value);

// The same rounding with a 32-bit result.
Long CLng(double value);

}  // namespace mazewend
