#include "menus/pages/page_build_state.h"

#include <gtest/gtest.h>

namespace menus {
namespace {

TEST(PageBuildStateTest, ABlockBeingReadIsRefusedUntilItIsLeft) {
  PageBuildState build;
  ASSERT_TRUE(build.Enter("a"));
  ASSERT_TRUE(build.Enter("b"));
  EXPECT_FALSE(build.Enter("a"));
  EXPECT_FALSE(build.Enter("b"));
  EXPECT_EQ(build.Depth(), 2u);
  build.Leave();
  EXPECT_TRUE(build.Enter("b"));
}

// The budget is the whole nested build's: blocks inside count against the
// outermost one's, and the next build starts afresh.
TEST(PageBuildStateTest, TheBudgetSpansOneOutermostBuildAndIsMetOnce) {
  PageBuildState build;
  ASSERT_TRUE(build.Enter("page"));
  EXPECT_FALSE(build.Charge(60, 100));
  ASSERT_TRUE(build.Enter("inner"));
  EXPECT_FALSE(build.Charge(40, 100));  // at the limit, not past it
  EXPECT_FALSE(build.Cut());
  EXPECT_TRUE(build.Charge(1, 100));
  EXPECT_TRUE(build.Cut());
  EXPECT_FALSE(build.Charge(500, 100));  // said once
  build.Leave();
  build.Leave();
  ASSERT_TRUE(build.Enter("next"));
  EXPECT_FALSE(build.Cut());
  EXPECT_FALSE(build.Charge(100, 100));
}

}  // namespace
}  // namespace menus
