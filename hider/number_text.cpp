/*
 * Converts between integers and decimal text without using the locale.
 */
#include "hider/number_text.h"

#include <charconv>

namespace hider {

std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Parsing "1.0" stops at the point, so `ptr` is not at the end and the text is refused.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void SetNumberText(std::string& text, int value) {
  // The longest int text, "-2147483648", has 11 characters and fits.
  char digits[16];
  auto [ptr, ec] = std::to_chars(digits, digits + sizeof digits, value);
  text.assign(digits, ec == std::errc() ? ptr : digits);
}

std::string NumberText(int value) {
  std::string text;
  SetNumberText(text, value);
  return text;
}

}  // namespace hider
