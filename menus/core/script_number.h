// Numbers read from scripts and console lines, brought into a range that the
// layout can add, subtract and scale (by the screen factors and by each
// other's sizes) in 32-bit integers and floats without overflow. Every
// conversion of a script number ends here; whether the word was a number at
// all is checked (and reported) elsewhere.
#pragma once

#include <cmath>

namespace menus {

// Far beyond any screen or cvar range a page needs.
inline constexpr double kScriptNumberLimit = 1000000.0;

// Not a number reads as 0; -0 as 0; beyond the limit, the limit.
inline float ClampScriptNumber(double value) {
  if (std::isnan(value) || value == 0.0) {
    return 0.0f;
  }
  return static_cast<float>(std::fmax(-kScriptNumberLimit, std::fmin(kScriptNumberLimit, value)));
}

// A number that holds bits rather than a size (an item's inventory class):
// the whole 32-bit range, never infinite or not a number.
inline float ClampScriptBits(double value) {
  if (std::isnan(value)) {
    return 0.0f;
  }
  return static_cast<float>(std::fmax(-4294967296.0, std::fmin(4294967296.0, value)));
}

inline int ClampScriptInteger(long long value) {
  const auto limit = static_cast<long long>(kScriptNumberLimit);
  return static_cast<int>(value < -limit ? -limit : value > limit ? limit : value);
}

}  // namespace menus
