#include "menus/core/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace menus {
namespace {

using namespace std::string_literals;

TEST(PrintableTest, ControlBytesBecomeEscapesAndTheRestStays) {
  struct Case {
    std::string text;
    std::string printed;
  };
  const Case cases[] = {
      {"", ""},
      {"plain words", "plain words"},
      {"two\nlines", "two\\nlines"},
      {"\nat both ends\r", "\\nat both ends\\r"},
      {"a\tb", "a\\tb"},
      {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
      {"nul \0 inside"s, "nul \\x00 inside"},
      {" \x20~", "  ~"},
      // UTF-8 and other high bytes are text, not control characters.
      {"\xe3\x81\x82 \x80\xff", "\xe3\x81\x82 \x80\xff"},
      {"\n\n", "\\n\\n"},
      // A colour code of the console.
      {"fo^3nt", "fo\\x5e3nt"},
      {"^^1", "\\x5e\\x5e1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Printable(c.text), c.printed) << c.printed;
  }
}

// Whatever the bytes, no line can start or end inside a message, and no
// colour code is left.
TEST(PrintableTest, EveryByteValueLeavesNoControlCharacter) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    all += static_cast<char>(b);
  }
  const std::string printed = Printable(all + all);
  for (const char c : printed) {
    EXPECT_FALSE(NeedsEscape(static_cast<unsigned char>(c))) << static_cast<int>(c);
  }
  // 34 escaped bytes a copy: 3 of two characters, 31 of four.
  EXPECT_EQ(printed.size(), 2 * (256 - 34 + 3 * 2 + 31 * 4));
}

}  // namespace
}  // namespace menus
