/*
 * Case folding and printf-style formatting; case is folded byte by byte with the C library, so
 * multi-byte characters are not folded as a whole.
 */
#include "host/text_util.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace host {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, which a plain char can hold; hence
    // the cast.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string FormatV(const char* format, std::va_list args) {
  if (format == nullptr) {
    return {};
  }
  std::va_list copy;
  va_copy(copy, args);
  // Measured on a copy, because vsnprintf uses up its va_list and args is needed for the second
  // pass.
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) {
    return {};
  }
  // One more for the terminator: "%d" with 42 has length 2 and needs 3.
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace host
