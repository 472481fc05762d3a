#include "host/lint_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/engine.h"

namespace host {
namespace {

TEST(NamesListTest, ReadsOneNameALineWithoutComments) {
  EXPECT_EQ(ReadNamesList("# heading\nbind\n  set  # the console's\n\n\r\n\tr_mode\r\nlast"),
            (std::vector<std::string>{"bind", "set", "r_mode", "last"}));
  EXPECT_TRUE(ReadNamesList("").empty());
  EXPECT_TRUE(ReadNamesList("# only\n   \n").empty());
}

// The sample's list is the stand-in engine's: a command added to the engine
// and not to the list (or the other way round) fails here.
TEST(NamesListTest, TheSampleListsWhatTheStandInEngineRegisters) {
  const Engine engine(SAMPLE_DIR);
  const auto text = engine.files.Read(kEngineNamesFile);
  ASSERT_TRUE(text.has_value());
  std::vector<std::string> listed = ReadNamesList(*text);
  std::vector<std::string> registered = engine.BuiltinCommands();
  for (const std::string& cvar : engine.cvars.Names()) {
    registered.push_back(cvar);
  }
  std::sort(listed.begin(), listed.end());
  std::sort(registered.begin(), registered.end());
  EXPECT_EQ(listed, registered);
}

}  // namespace
}  // namespace host
