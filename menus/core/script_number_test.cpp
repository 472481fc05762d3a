/*
 * Feeds tables of values to the three clamps for script numbers: the limits, values past them and,
 * for the two that take a double, infinity and not a number. Results are compared exactly, which
 * works because a float holds each expected value without rounding.
 */
#include "menus/core/script_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace menus {
namespace {

// At each limit and one step past it, both ways.
TEST(ScriptNumberTest, TheFloatClampHoldsAtItsLimit) {
  struct Case {
    double in;
    float out;
  };
  const Case cases[] = {
      {1000000.0, 1000000.0f},
      {1000000.5, 1000000.0f},
      {1000001.0, 1000000.0f},
      {-1000000.0, -1000000.0f},
      {-1000001.0, -1000000.0f},
      {999999.0, 999999.0f},
      {-999999.0, -999999.0f},
      {1e300, 1000000.0f},
      {-0.0, 0.0f},
      {std::numeric_limits<double>::infinity(), 1000000.0f},
      {-std::numeric_limits<double>::infinity(), -1000000.0f},
      {std::numeric_limits<double>::quiet_NaN(), 0.0f},
  };
  for (const Case& c : cases) {
    const float out = ClampScriptNumber(c.in);
    EXPECT_EQ(out, c.out) << c.in;
    // EXPECT_EQ takes -0 and 0 as equal, so the sign bit is checked by itself; otherwise the -0.0
    // row would pass even if the sign came through.
    EXPECT_FALSE(std::signbit(out) && out == 0.0f) << c.in;
  }
}

TEST(ScriptNumberTest, TheIntegerClampHoldsAtItsLimit) {
  struct Case {
    long long in;
    int out;
  };
  // The LLONG rows fail if a value is narrowed to int before it is compared with the limit.
  const Case cases[] = {
      {1000000, 1000000},   {1000001, 1000000},    {-1000000, -1000000},
      {-1000001, -1000000}, {999999, 999999},      {-999999, -999999},
      {LLONG_MAX, 1000000}, {LLONG_MIN, -1000000}, {0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampScriptInteger(c.in), c.out) << c.in;
  }
}

TEST(ScriptNumberTest, TheBitsClampKeepsThe32BitRange) {
  struct Case {
    double in;
    float out;
  };
  // 33554432 lies far above the 1000000 of the other two clamps and must come through unchanged.
  const Case cases[] = {
      {4294967296.0, 4294967296.0f},
      {4294967296.0 * 2, 4294967296.0f},
      {-4294967296.0, -4294967296.0f},
      {-4294967296.0 * 2, -4294967296.0f},
      {33554432.0, 33554432.0f},
      {std::numeric_limits<double>::infinity(), 4294967296.0f},
      {std::numeric_limits<double>::quiet_NaN(), 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampScriptBits(c.in), c.out) << c.in;
  }
}

}  // namespace
}  // namespace menus
