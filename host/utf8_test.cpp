#include "host/utf8.h"

#include <gtest/gtest.h>

namespace host {
namespace {

struct Utf8Case {
  const char* text;
  int code;
  int length;
  bool binds;
};

TEST(ReadUtf8Character, DecodesOneCharacterAndMarksCombiningMarks) {
  const Utf8Case cases[] = {
      {"a", 'a', 1, false},
      {"\xC3\xA9x", 0xE9, 2, false},            // e acute
      {"\xE2\x82\xAC", 0x20AC, 3, false},       // euro sign
      {"\xF0\x9F\x98\x80", 0x1F600, 4, false},  // four bytes
      {"\xCC\x81", 0x301, 2, true},             // combining acute accent
      {"\xCD\xAF", 0x36F, 2, true},             // last combining mark
      {"\xCD\xB0", 0x370, 2, false},            // just past them
      {"\x80z", 0x80, 1, false},                // stray continuation byte
      {"\xC3", 0xC3, 1, false},                 // cut off by the terminator
      {"\xE2\x82", 0xE2, 1, false},             // cut off after two bytes
      {"\xC0\x80", 0xC0, 1, false},             // overlong
      {"\xED\xA0\x80", 0xED, 1, false},         // surrogate
      {"", 0, 1, false},                        // the terminator itself
  };
  for (const Utf8Case& c : cases) {
    const char* cursor = c.text;
    unsigned char binds = 7;
    EXPECT_EQ(ReadUtf8Character(&cursor, &binds), c.code) << c.text;
    EXPECT_EQ(cursor - c.text, c.length) << c.text;
    EXPECT_EQ(binds != 0, c.binds) << c.text;
  }
}

TEST(ReadUtf8Character, BindFlagIsOptional) {
  const char* text = "\xCC\x81";
  const char* cursor = text;
  EXPECT_EQ(ReadUtf8Character(&cursor, nullptr), 0x301);
  EXPECT_EQ(cursor, text + 2);
}

}  // namespace
}  // namespace host
