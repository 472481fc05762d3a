// A format text that must be a literal: texts from scripts, cvars or the console
// can never reach a printf-style engine service as its format.
#pragma once

#include <cstddef>

namespace engine {

struct Format {
  template <std::size_t N>
  consteval Format(const char (&literal)[N]) : text(literal) {}  // NOLINT: implicit on purpose
  const char* text;
};

}  // namespace engine
