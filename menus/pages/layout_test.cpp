#include "menus/pages/layout.h"

#include <gtest/gtest.h>

#include "menus/core/script_reader.h"
#include "menus/core/test_engine.h"

namespace menus {
namespace {

class LayoutTest : public EngineFixture {
 protected:
  LayoutTest() {
    layout.Begin(100, 50, 0, 16);
    reader.OpenScriptText("<x>", false);
    reader.SetCommand("x");
  }
  void Words(std::initializer_list<const char*> words) {
    for (const char* w : words) {
      layout.AddWord(w, 8 * static_cast<int>(std::char_traits<char>::length(w)), 8, 1, 2);
    }
  }
  Layout layout;
  ScriptReader reader;
};

TEST_F(LayoutTest, WordsWrapWhenTheLineIsFull) {
  Words({"aaaa", "bbbb", "cccc", "dd"});  // 32 + 8 + 32 = 72, + 8 + 32 > 100
  layout.Finish(&reader);
  ASSERT_EQ(layout.Texts().size(), 2u);
  EXPECT_EQ(layout.Texts()[0].text, "aaaa bbbb");
  EXPECT_EQ(layout.Texts()[1].text, "cccc dd");
  EXPECT_EQ(layout.Texts()[1].rect.x, 0);
  EXPECT_EQ(layout.Texts()[1].rect.y, 16);
}

// A box or a word that fills exactly what is left of the line stays on it;
// one pixel more and it starts the next line.
TEST_F(LayoutTest, WhatExactlyFillsTheLineStaysOnIt) {
  const struct {
    const char* name;
    int first;   // a box this wide first
    int second;  // then a box this wide (or a word, when `word`)
    bool word;
    int x, y;  // where the second lands
  } cases[] = {
      {"box fills the rest", 60, 40, false, 60, 0},
      {"box one wider", 60, 41, false, 0, 16},
      {"box as wide as the line", 0, 100, false, 0, 0},
      {"word fills the rest", 60, 40, true, 60, 0},
      {"word one wider", 60, 41, true, 0, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    layout.Begin(100, 50, 0, 16);
    if (c.first > 0) {
      layout.PlaceBox(c.first, 10, &reader);
    }
    LayoutRect placed;
    if (c.word) {
      layout.AddWord("w", c.second, 8, 1, 2);
      placed = layout.Texts().back().rect;
    } else {
      placed = layout.Boxes()[static_cast<std::size_t>(layout.PlaceBox(c.second, 10, &reader))];
    }
    EXPECT_EQ(placed.x, c.x);
    EXPECT_EQ(placed.y, c.y);
  }
  // Two words with the space between them that fill the line exactly.
  layout.Begin(100, 50, 0, 16);
  layout.AddWord("a", 46, 8, 1, 2);
  layout.AddWord("b", 46, 8, 1, 2);
  layout.AddWord("c", 1, 8, 1, 2);
  ASSERT_EQ(layout.Texts().size(), 2u);
  EXPECT_EQ(layout.Texts()[0].text, "a b");
  EXPECT_EQ(layout.Texts()[1].rect.y, 16);
  EXPECT_EQ(Developer(), "");  // nothing here is too wide
}

TEST_F(LayoutTest, TextFlowsAroundAControlOnItsLine) {
  const int box = layout.PlaceBox(60, 10, &reader);
  Words({"abc", "defgh"});
  EXPECT_EQ(layout.Boxes()[static_cast<std::size_t>(box)].x, 0);
  ASSERT_EQ(layout.Texts().size(), 2u);
  EXPECT_EQ(layout.Texts()[0].rect.x, 60);
  EXPECT_EQ(layout.Texts()[1].rect.y, 16);
}

TEST_F(LayoutTest, AlignmentMovesFinishedLines) {
  layout.SetAlign(Align::kCenter);
  Words({"ab"});
  layout.Break(1.0f);
  layout.SetAlign(Align::kRight);
  Words({"ab"});
  layout.Finish(&reader);
  EXPECT_EQ(layout.Texts()[0].rect.x, (100 - 16) / 2);
  EXPECT_EQ(layout.Texts()[1].rect.x, 100 - 16);
}

TEST_F(LayoutTest, BreaksAndTabs) {
  layout.Break(1.0f);  // an empty line still advances
  layout.Break(0.5f);
  layout.TabStops() = {40, 80};
  layout.Tab();
  Words({"x"});
  EXPECT_EQ(layout.Texts()[0].rect.y, 24);
  EXPECT_EQ(layout.Texts()[0].rect.x, 40);
}

TEST_F(LayoutTest, TheThreeMessages) {
  layout.PlaceBox(0, 10, &reader);    // variable: the rest of the line
  layout.PlaceBox(10, 10, &reader);   // after a variable one
  layout.PlaceBox(200, 10, &reader);  // wider than the frame
  for (int i = 0; i < 4; ++i) {
    layout.PlaceBox(100, 20, &reader);
  }
  layout.Finish(&reader);  // taller than 50, but 100 wide holds a vbar
  EXPECT_EQ(Developer(),
            "^11 : Command \"x\" : No rects allowed after a variable one\n"
            "^11 : Command \"x\" : Object too wide to place\n");
  EXPECT_EQ(layout.Boxes()[0].width, 100);
  EXPECT_EQ(layout.Boxes()[1].y, 16);  // a line is at least one text line tall
  Engine().console.Clear();
  Layout narrow;
  narrow.Begin(20, 10, 0, 16);
  narrow.PlaceBox(10, 30, &reader);
  narrow.Finish(&reader);
  EXPECT_EQ(Developer(), "^11 : Command \"x\" : Cleanup : Page too small to place vbar\n");
}

TEST_F(LayoutTest, InsetsKeepAMargin) {
  layout.Begin(100, 50, 10, 16);
  EXPECT_EQ(layout.TextWidth(), 80);
  Words({"abcdefghij", "k"});  // 80 fills the line
  EXPECT_EQ(layout.Texts()[0].rect.x, 10);
  EXPECT_EQ(layout.Texts()[0].rect.y, 10);
  EXPECT_EQ(layout.Texts()[1].rect.x, 10);
  EXPECT_EQ(layout.Texts()[1].rect.y, 26);
}

TEST_F(LayoutTest, ReservingTheRightEdgeFlowsWhatWasPlacedAgain) {
  Words({"aaaa", "bbbb"});  // 72 pixels: one line of 100
  layout.EndRun();
  const int box = layout.PlaceBox(20, 10, &reader);
  layout.SetAlign(Align::kCenter);
  layout.Break(1.0f);
  Words({"cc"});
  layout.ReserveRight(40);  // 60 left: the two words no longer share a line
  EXPECT_EQ(layout.TextWidth(), 60);
  ASSERT_EQ(layout.Texts().size(), 3u);
  EXPECT_EQ(layout.Texts()[0].text, "aaaa");
  EXPECT_EQ(layout.Texts()[1].text, "bbbb");
  EXPECT_EQ(layout.Texts()[1].rect.y, 16);
  // The box keeps its index and follows the words; the line is centred, as
  // the alignment set before it ended says: (60 - 52) / 2 over.
  EXPECT_EQ(layout.Texts()[1].rect.x, 4);
  EXPECT_EQ(layout.Boxes()[static_cast<std::size_t>(box)].x, 36);
  EXPECT_EQ(layout.Boxes()[static_cast<std::size_t>(box)].y, 16);
  Words({"dd"});
  layout.Finish(&reader);
  EXPECT_EQ(layout.Texts().back().text, "cc dd");
  EXPECT_EQ(layout.Texts().back().rect.x, (60 - 40) / 2);
  // A smaller reserve than the one held changes nothing.
  layout.ReserveRight(10);
  EXPECT_EQ(layout.TextWidth(), 60);
}

TEST_F(LayoutTest, RoomBelowAndTheWidthOfTheContent) {
  Words({"aaaa"});
  layout.EndRun();
  layout.PlaceBox(90, 10, &reader);  // to the next line, 90 wide
  layout.Finish(&reader);
  EXPECT_EQ(layout.ContentWidth(), 90);
  const int height = layout.ContentHeight();
  layout.ReserveBottom(6);
  EXPECT_EQ(layout.ContentHeight(), height + 6);
}

}  // namespace
}  // namespace menus
