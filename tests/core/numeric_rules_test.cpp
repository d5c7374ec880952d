// SPDX-License-Identifier: GPL-3.0-or-later
// CInt and CLng round to the nearest integer with ties to even. The generator's
// start cell (CInt(10 / 4) = 2) and the keep draw depend on the tie rule, and a
// wild value must saturate rather than wrap into a plausible small number.

#include "core/numeric_rules.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

#include <cmath>
#include <iomanip>
#include <limits>

namespace mazewend {
namespace {

struct RoundCase {
  double value;
  Integer cint;
  Long clng;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << std::setprecision(17) << c.value; }

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, TiesGoToEvenAndWildValuesSaturate) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(CInt(c.value), c.cint) << c.value;
  EXPECT_EQ(CLng(c.value), c.clng) << c.value;
}

// The rounding that a target with extended-precision doubles (x87) uses,
// checked here on every target; the x87 build of this test runs it as CInt.
TEST_P(Rounding, OnTheBitsTheSameWay) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(detail::RoundOnTheBits<Integer>(c.value), c.cint) << c.value;
  EXPECT_EQ(detail::RoundOnTheBits<Long>(c.value), c.clng) << c.value;
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, Rounding,
    ::testing::Values(
        RoundCase{0.0, 0, 0}, RoundCase{0.5, 0, 0}, RoundCase{1.5, 2, 2}, RoundCase{2.5, 2, 2}, RoundCase{-0.5, 0, 0},
        RoundCase{-1.5, -2, -2}, RoundCase{-2.5, -2, -2}, RoundCase{6.5, 6, 6}, RoundCase{30.5, 30, 30},
        RoundCase{0.49999999, 0, 0}, RoundCase{0.50000001, 1, 1}, RoundCase{2.75, 3, 3}, RoundCase{-2.75, -3, -3},
        RoundCase{32767.0, 32767, 32767}, RoundCase{32767.5, 32767, 32768}, RoundCase{32768.0, 32767, 32768},
        RoundCase{-32768.0, -32768, -32768}, RoundCase{-40000.0, -32768, -40000}, RoundCase{1e10, 32767, 2147483647},
        RoundCase{-1e10, -32768, -2147483647 - 1}, RoundCase{2147483646.5, 32767, 2147483646},
        RoundCase{Inf, 32767, 2147483647}, RoundCase{-Inf, -32768, -2147483647 - 1}, RoundCase{NaN, 0, 0},
        // Just past a tie, below one half, and beyond 2^52 where no fraction is left.
        RoundCase{0.5000000000000001, 1, 1}, RoundCase{-2.5000000000000004, -3, -3}, RoundCase{-0.3, 0, 0},
        RoundCase{-0.0, 0, 0}, RoundCase{5e-324, 0, 0}, RoundCase{4503599627370497.0, 32767, 2147483647}),
    [](const ::testing::TestParamInfo<RoundCase>& row) { return test::NumberName(row.param.value); });

}  // namespace
}  // namespace mazewend
