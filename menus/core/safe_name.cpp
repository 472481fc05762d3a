/*
 * Character and path-part checks on plain text; none of them touches the file system or changes
 * its input.
 */
#include "menus/core/safe_name.h"

namespace menus {

namespace {

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool IsSafeName(std::string_view name) {
  if (name.find_first_of(";\"\r\n") != std::string_view::npos) {
    return false;
  }
  if (!name.empty() && IsSeparator(name.front())) {
    return false;
  }
  if (name.size() >= 2 && IsLetter(name[0]) && name[1] == ':') {
    return false;
  }
  std::size_t start = 0;
  // Splits at either slash and compares whole parts: "a/.." is refused, while "a/..b" passes. An
  // empty name gives one empty part and passes.
  while (start <= name.size()) {
    std::size_t stop = start;
    while (stop < name.size() && !IsSeparator(name[stop])) {
      ++stop;
    }
    if (name.substr(start, stop - start) == "..") {
      return false;
    }
    start = stop + 1;
  }
  return true;
}

bool IsCommandWord(std::string_view word) {
  // The explicit length 7 keeps the zero byte in the set; without it the literal would end there.
  return word.find_first_of(std::string_view(";\" \t\r\n\0", 7)) == std::string_view::npos;
}

bool EndsCommand(std::string_view text, bool quoted) {
  const std::string_view enders =
      quoted ? std::string_view("\"\r\n\0", 4) : std::string_view(";\"\r\n\0", 5);
  return text.find_first_of(enders) != std::string_view::npos;
}

}  // namespace menus
