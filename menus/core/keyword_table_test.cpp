/*
 * Looks words up in a three-row table whose handlers return 1, 2 and 3, so the number shows which
 * row was found and 0 means none. Small broken tables then go through WellFormed. The last two
 * tests read the module's own tables through the registry, so the binary must link their
 * definitions.
 */
#include "menus/core/keyword_table.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace menus {
namespace {

using Handler = int (*)();

// Because "tintx" begins with "tint", a lookup matching only the start of a word would give 1 for
// "TINTX" instead of 2.
constexpr std::array<KeywordRow<Handler>, 3> kSample{{
    {"tint", Args(ArgKind::kTint), [] { return 1; }, "a colour"},
    {"tintx", Args(), [] { return 2; }, "another"},
    {"/stm", Args(), [] { return 3; }, "an end tag"},
}};
static_assert(WellFormed(kSample));

struct FindCase {
  const char* word;
  int found;  // the handler's result; 0: none
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of FindCase.
void PrintTo(const FindCase& c, std::ostream* out) {
  *out << '"' << c.word << '"';
}

class FindKeywordTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindKeywordTest, FindsTheRowInAnyLetterCase) {
  // Handler is spelled out because it cannot be deduced through the conversion from array to span.
  const KeywordRow<Handler>* row = FindKeyword<Handler>(kSample, GetParam().word);
  EXPECT_EQ(row != nullptr ? row->handler() : 0, GetParam().found);
}

// The empty word fails on size before any first letter is compared, the byte 0xc9 is not folded,
// and the last word exceeds the folding buffer and is turned away before it is copied.
INSTANTIATE_TEST_SUITE_P(Words, FindKeywordTest,
                         ::testing::Values(FindCase{"tint", 1}, FindCase{"TiNT", 1},
                                           FindCase{"TINTX", 2}, FindCase{"/STM", 3},
                                           FindCase{"tin", 0}, FindCase{"tint ", 0},
                                           FindCase{"", 0}, FindCase{"t\xc9nt", 0},
                                           FindCase{"tintxxxxxxxxxxxxxxxxxxxx", 0}));

TEST(KeywordTableTest, WellFormedRefusesTwiceCapitalsAndNoHelp) {
  constexpr std::array<KeywordRow<Handler>, 2> kTwice{{
      {"tint", Args(), [] { return 1; }, "a"},
      {"tint", Args(), [] { return 2; }, "b"},
  }};
  constexpr std::array<KeywordRow<Handler>, 1> kUpper{{{"Tint", Args(), [] { return 1; }, "a"}}};
  constexpr std::array<KeywordRow<Handler>, 1> kNoHelp{{{"tint", Args(), [] { return 1; }, ""}}};
  EXPECT_FALSE(WellFormed(kTwice));
  EXPECT_FALSE(WellFormed(kUpper));
  EXPECT_FALSE(WellFormed(kNoHelp));
}

TEST(KeywordTableTest, TheRegistryNamesEveryContextOnce) {
  std::set<std::string_view> contexts;
  for (const KeywordTableView* table : KeywordTables()) {
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(contexts.insert(table->context).second) << table->context;
    EXPECT_GT(table->size, 0u) << table->context;
    // Compares addresses: the lookup must return the registry's own object, not an equal view.
    EXPECT_EQ(FindKeywordTable(table->context), table);
    for (std::size_t i = 0; i < table->size; ++i) {
      const KeywordDoc row = (*table)[i];
      EXPECT_FALSE(row.keyword.empty()) << table->context;
      EXPECT_FALSE(row.help.empty()) << table->context << " " << row.keyword;
      EXPECT_LE(row.args.count, KeywordArgs::kMost) << table->context << " " << row.keyword;
    }
  }
  for (const char* context : {"command", "common", "text", "hr", "stm-header", "hud-header",
                              "frame", "defaults", "font", "defines", "filebox", "filereq"}) {
    EXPECT_TRUE(contexts.count(context)) << context;
  }
  EXPECT_EQ(FindKeywordTable("nothing"), nullptr);
}

TEST(KeywordTableTest, AHeaderWordOfBothKindsIsInBothHeaderTables) {
  // An absent table also gives false, so each EXPECT_FALSE below relies on an EXPECT_TRUE for the
  // same context.
  const auto has = [](std::string_view context, std::string_view keyword) {
    const KeywordTableView* table = FindKeywordTable(context);
    for (std::size_t i = 0; table != nullptr && i < table->size; ++i) {
      if ((*table)[i].keyword == keyword) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(has("stm-header", "window"));
  EXPECT_TRUE(has("hud-header", "window"));
  EXPECT_TRUE(has("stm-header", "nopush"));
  EXPECT_FALSE(has("hud-header", "nopush"));
  EXPECT_TRUE(has("hud-header", "topmost"));
  EXPECT_FALSE(has("stm-header", "topmost"));
}

}  // namespace
}  // namespace menus
