#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "host/host_run.h"

namespace host {
namespace {

// The preview shows a lint line with the pages it belongs to: a piece's
// line goes with the page that includes it.
TEST(LintLineTest, BelongsToTheOutermostFileItNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"menus/options.rmf:12: Command \"x\" : Unknown keyword", "options"},
      {"huds/main.hud:3: Command \"x\" : Unknown keyword", "main"},
      {"menus/filter.rmf:2: Command \"x\" : Unknown keyword (included from menus/servers.rmf:3)",
       "servers"},
      {"menus/deep.rmf:1: Command \"x\" : Unknown keyword (included from menus/a.rmf:4, "
       "included from menus/top.rmf:9)",
       "top"},
      {"menus/noend.rmf: Could not create \"noend\"", "noend"},
      {"3 files, 0 errors, 0 warnings", ""},
  };
  for (const auto& [line, block] : cases) {
    EXPECT_EQ(BlockOfLintLine(line), block) << line;
  }
}

}  // namespace
}  // namespace host
