// Decimal texts of the stored settings and recorded sizes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hider {

// The whole text as a decimal integer (an optional leading minus); nullopt for
// anything else, such as "", " 1", "1.5" or "abc".
std::optional<int> ParseNumber(std::string_view text);

// Writes the decimal text of value without allocating (it fits the
// small-string buffer).
void SetNumberText(std::string& text, int value);

std::string NumberText(int value);

}  // namespace hider
