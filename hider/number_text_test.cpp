/*
 * Checks number parsing and formatting with plain values.
 */
#include "hider/number_text.h"

#include <gtest/gtest.h>

namespace hider {
namespace {

// "99999999999" is refused because it overflows an int, and "+1" because from_chars accepts a
// minus sign but no plus.
TEST(NumberText, ParsesWholeDecimalTextsOnly) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {{"0", 0},   {"1", 1},    {"2", 2},    {"-1", -1},          {"", {}},  {" 1", {}},
               {"1 ", {}}, {"1.0", {}}, {"abc", {}}, {"99999999999", {}}, {"+1", {}}};
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, Formats) {
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(1024), "1024");
  EXPECT_EQ(NumberText(-3), "-3");
}

}  // namespace
}  // namespace hider
