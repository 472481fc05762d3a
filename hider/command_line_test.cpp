/*
 * Runs tables of command lines through both switch questions, covering case, position, quotes,
 * blanks and near misses.
 */
#include "hider/command_line.h"

#include <gtest/gtest.h>

namespace hider {
namespace {

TEST(CommandLine, RestoreInAnyCaseAndPlace) {
  // The lone quote mark is the edge case of the unquoting, which needs two characters before it
  // strips any. "/re store" splits into two words, and neither matches.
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

TEST(CommandLine, QuitInAnyCaseAndPlaceAndApartFromRestore) {
  const struct {
    const char* line;
    bool quit;
    bool restore;
  } cases[] = {
      {"/quit", true, false},          {"-QUIT", true, false},   {"/restore /quit", true, true},
      {"\"/Quit\"", true, false},      {"/quits", false, false}, {"/qui", false, false},
      {"quit", false, false},          {"/q", false, false},     {"/restore", false, true},
      {"/quit/restore", false, false}, {"\t-quit", true, false}, {"x", false, false},
  };
  // Both questions are put to each line, so a switch that answered for the other would show, while
  // "/restore /quit" must satisfy both.
  for (const auto& c : cases) {
    EXPECT_EQ(WantsQuit(c.line), c.quit) << "[" << c.line << "]";
    EXPECT_EQ(WantsRestore(c.line), c.restore) << "[" << c.line << "]";
  }
}

}  // namespace
}  // namespace hider
