#include "menus/core/nearest_word.h"

#include <gtest/gtest.h>

#include <string>

namespace menus {
namespace {

TEST(NearestWordTest, DistanceCountsEditsAndSwaps) {
  struct Case {
    const char* a;
    const char* b;
    std::size_t distance;
  };
  const Case cases[] = {
      {"text", "text", 0},
      {"TEXT", "text", 0},
      {"txet", "text", 1},
      {"tetx", "text", 1},
      {"widht", "width", 1},
      {"wdth", "width", 1},
      {"widths", "width", 1},
      {"later", "meter", 2},
      {"", "abc", 3},
      {"abc", "", 3},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "a", NearestWord::kLongest + 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestWord::Distance(c.a, c.b), c.distance) << c.a << " " << c.b;
  }
}

TEST(NearestWordTest, SuggestsOnlyAClearlyNearWord) {
  struct Case {
    const char* word;
    const char* suggestion;
  };
  const Case cases[] = {
      {"widht", "did you mean `width`?"},  // one swap
      {"txet", "did you mean `text`?"},    // one swap
      {"tzzt", ""},                        // two edits: too many for four letters
      {"later", ""},                       // two edits from "meter"
      {"heigth", "did you mean `height`?"},
      {"hieghtt", "did you mean `height`?"},  // two edits in seven letters
      {"width", ""},                          // a known word is not a mistake
      // At the length boundary: the shorter word's edits may all be inserts.
      {"widt", "did you mean `width`?"},         // one letter short, four letters
      {"wid", ""},                               // two short of "width": too far
      {"spacng", "did you mean `spacing`?"},     // six letters, one short
      {"spacingss", "did you mean `spacing`?"},  // two letters too many
      {"spacingsss", ""},                        // three: too far
  };
  for (const Case& c : cases) {
    NearestWord nearest(c.word);
    for (const char* known : {"width", "height", "meter", "text", "tint", "spacing"}) {
      nearest.Consider(known);
    }
    EXPECT_EQ(nearest.Suggestion(), c.suggestion) << c.word;
  }
}

}  // namespace
}  // namespace menus
