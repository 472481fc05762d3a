// Small text helpers of the stand-in engine.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace host {

bool EqualsNoCase(std::string_view a, std::string_view b);
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
// printf-style formatting into a string of any length.
std::string FormatV(const char* format, std::va_list args);

}  // namespace host
