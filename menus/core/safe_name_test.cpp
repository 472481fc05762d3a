/*
 * Runs tables of literal texts through the checks for safe file names and for console command
 * text. The functions under test are called directly, with no engine or fixture behind them.
 */
#include "menus/core/safe_name.h"

#include <gtest/gtest.h>

#include <string>

namespace menus {
namespace {

TEST(IsSafeName, AcceptsPlainNamesAndSubfolders) {
  for (const char* name : {"main", "ingame/options", "a..b", "x.y", "", "..a", "MAIN_2"}) {
    EXPECT_TRUE(IsSafeName(name)) << name;
  }
}

TEST(IsSafeName, RefusesWhatCouldLeaveTheFolderOrEndALine) {
  // A pair of dots is refused only as a whole path part: "x/.." fails here, while "a..b" and "..a"
  // pass above.
  for (const char* name : {"a;quit", "a\"b", "a\nb", "a\rb", "..", "../x", "a/../../x", "a\\..\\x",
                           "x/..", "/etc", "\\server", "c:x", "C:/x", "z:"}) {
    EXPECT_FALSE(IsSafeName(name)) << name;
  }
}

TEST(CommandText, WordsAndValuesThatWouldEndACommand) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    bool word;          // one console word
    bool endsUnquoted;  // ends a command as a bare value
    bool endsQuoted;    // ends it inside quotes
  };
  // The s suffix keeps the zero byte and what follows it; built from a plain literal, that text
  // would stop at "zero".
  const Case cases[] = {
      {"name", true, false, false},       {"two words", false, false, false},
      {"a;b", false, true, false},        {"a\"b", false, true, true},
      {"a\nb", false, true, true},        {"a\rb", false, true, true},
      {"tab\there", false, false, false}, {"zero\0byte"s, false, true, true},
      {"", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsCommandWord(c.text), c.word);
    EXPECT_EQ(EndsCommand(c.text, false), c.endsUnquoted);
    EXPECT_EQ(EndsCommand(c.text, true), c.endsQuoted);
  }
}

}  // namespace
}  // namespace menus
