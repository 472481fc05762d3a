#include "hider/command_line.h"

#include <gtest/gtest.h>

namespace hider {
namespace {

TEST(CommandLine, RestoreInAnyCaseAndPlace) {
  const struct {
    const char* line;
    bool restore;
  } cases[] = {
      {"/restore", true},     {"/RESTORE", true},     {"-Restore", true},   {"  /restore  ", true},
      {"x /restore", true},   {"\"/restore\"", true}, {"", false},          {"restore", false},
      {"/restored", false},   {"/restor", false},     {"//restore", false}, {"/re store", false},
      {"\t/restore\t", true}, {"\"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(WantsRestore(c.line), c.restore) << "[" << c.line << "]";
}

}  // namespace
}  // namespace hider
