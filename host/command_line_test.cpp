#include "host/command_line.h"

#include <gtest/gtest.h>

namespace host {
namespace {

struct SplitCase {
  const char* input;
  std::vector<std::string> words;
};

TEST(SplitArguments, QuotesGroupAndCommentsEnd) {
  const SplitCase cases[] = {
      {"", {}},
      {"   ", {}},
      {"echo hi", {"echo", "hi"}},
      {"  set  name\t value ", {"set", "name", "value"}},
      {"bind x \"menu main\"", {"bind", "x", "menu main"}},
      {"say \"\"", {"say", ""}},
      {"a\"b c\"", {"a", "b c"}},
      {"say \"unterminated text", {"say", "unterminated text"}},
      {"echo one // two", {"echo", "one"}},
      {"echo \"one // two\"", {"echo", "one // two"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(SplitArguments(c.input), c.words) << c.input;
  }
}

TEST(TakeCommand, SeparatorsOutsideQuotesOnly) {
  std::string text = "echo a; echo \"b;c\"\nset x 1";
  EXPECT_EQ(TakeCommand(text), "echo a");
  EXPECT_EQ(TakeCommand(text), " echo \"b;c\"");
  EXPECT_EQ(TakeCommand(text), "set x 1");
  EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace host
