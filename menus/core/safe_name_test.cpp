#include "menus/core/safe_name.h"

#include <gtest/gtest.h>

namespace menus {
namespace {

TEST(IsSafeName, AcceptsPlainNamesAndSubfolders) {
  for (const char* name : {"main", "ingame/options", "a..b", "x.y", "", "..a", "MAIN_2"}) {
    EXPECT_TRUE(IsSafeName(name)) << name;
  }
}

TEST(IsSafeName, RefusesWhatCouldLeaveTheFolderOrEndALine) {
  for (const char* name : {"a;quit", "a\"b", "a\nb", "a\rb", "..", "../x", "a/../../x", "a\\..\\x",
                           "x/..", "/etc", "\\server", "c:x", "C:/x", "z:"}) {
    EXPECT_FALSE(IsSafeName(name)) << name;
  }
}

}  // namespace
}  // namespace menus
