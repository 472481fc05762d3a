/*
 * Checks the byte store by comparing its whole contents, zero bytes included, with text built
 * separately. The cases cover growth, copying, moving, reuse after a move and giving back spare
 * room.
 */
#include "menus/pages/char_store.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace menus {
namespace {

// The length is passed on because the contents hold zero bytes. The view is valid only until the
// store grows, is assigned to or is destroyed.
std::string_view All(const CharStore& store) {
  return {store.data(), store.size()};
}

TEST(CharStoreTest, WordsKeepTheirZeroBytesAcrossGrowth) {
  CharStore store;
  std::string expected;
  // From an empty store these words come to 4890 bytes with their zero bytes, so the buffer is
  // replaced several times on the way.
  for (int i = 0; i < 1000; ++i) {
    const std::string word = "w" + std::to_string(i);
    store.Append(word);
    expected += word;
    expected += '\0';
  }
  store.Append("");
  expected += '\0';
  EXPECT_EQ(All(store), expected);
  EXPECT_GE(store.capacity(), store.size());
  // A piece's zero byte becomes the blank before the next word.
  store.back() = ' ';
  store.Append("end");
  EXPECT_EQ(All(store).substr(expected.size() - 1), std::string_view(" end\0", 5));
}

TEST(CharStoreTest, CopiesAreDeepAndMovesLeaveNothingBehind) {
  CharStore store;
  store.Append("abc");
  CharStore copy(store);
  // The last byte is the zero after "abc", so the copy reads "abcx".
  copy.back() = 'x';
  EXPECT_EQ(All(store), std::string_view("abc\0", 4));
  EXPECT_EQ(All(copy), "abcx");
  CharStore moved(std::move(store));
  EXPECT_EQ(All(moved), std::string_view("abc\0", 4));
  EXPECT_EQ(store.size(), 0u);  // NOLINT(bugprone-use-after-move): moved from is empty
  EXPECT_EQ(store.capacity(), 0u);
  // With a capacity of 0 the first append reserves exactly the 6 bytes it needs.
  store.Append("again");
  EXPECT_EQ(All(store), std::string_view("again\0", 6));
  copy = moved;
  EXPECT_EQ(All(copy), std::string_view("abc\0", 4));
}

TEST(CharStoreTest, ShrinkingKeepsTheTextAndGivesBackTheRest) {
  CharStore store;
  store.reserve(4096);
  store.Append("kept");
  store.ShrinkToFit();
  EXPECT_EQ(store.capacity(), store.size());
  EXPECT_EQ(All(store), std::string_view("kept\0", 5));
  CharStore empty;
  empty.ShrinkToFit();
  EXPECT_EQ(empty.capacity(), 0u);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace menus
