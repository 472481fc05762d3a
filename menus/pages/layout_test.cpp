#include "menus/pages/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "menus/core/script_reader.h"
#include "menus/system/test_engine.h"

namespace menus {
namespace {

class LayoutTest : public EngineFixture {
 protected:
  LayoutTest() {
    layout.Begin(100, 50, {}, 16);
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
  EXPECT_EQ(layout.Text(layout.Texts()[0]), "aaaa bbbb");
  EXPECT_EQ(layout.Text(layout.Texts()[1]), "cccc dd");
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
    layout.Begin(100, 50, {}, 16);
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
  layout.Begin(100, 50, {}, 16);
  layout.AddWord("a", 46, 8, 1, 2);
  layout.AddWord("b", 46, 8, 1, 2);
  layout.AddWord("c", 1, 8, 1, 2);
  ASSERT_EQ(layout.Texts().size(), 2u);
  EXPECT_EQ(layout.Text(layout.Texts()[0]), "a b");
  EXPECT_EQ(layout.Texts()[1].rect.y, 16);
  EXPECT_EQ(Developer(), "");  // nothing here is too wide
}

// Lengths rounded to pixels one by one: a line is full by the sizes they had
// before. What fits them may end past the flow's right edge, into the
// frame's right inset but never beyond it nor under a scroll bar.
TEST_F(LayoutTest, ALineIsFullByItsSizesBeforeRounding) {
  const struct {
    const char* name;
    int inset;
    float widthGain, insetGain;  // of the frame, 100 pixels wide
    int reserve;                 // right edge kept after the boxes are placed
    int first;
    float firstGain;
    int second;
    float secondGain;
    int x, y;  // where the second lands
  } cases[] = {
      {"the insets rounded up", 10, 0.0f, 0.5f, 0, 50, 0.0f, 31, 0.0f, 60, 0},
      {"a half unit too wide", 10, 0.0f, 0.5f, 0, 50, 0.0f, 32, 0.5f, 10, 16},
      {"both boxes rounded up", 10, 0.0f, 0.0f, 0, 50, 0.5f, 31, 0.5f, 60, 0},
      {"one box rounded up", 10, 0.0f, 0.0f, 0, 50, 0.5f, 31, 0.0f, 10, 16},
      {"a border of a pixel for half", 10, 0.0f, 0.0f, 0, 50, 0.0f, 31, 1.0f, 60, 0},
      {"no inset to run into", 0, -1.0f, 0.0f, 0, 60, 0.0f, 41, 0.0f, 0, 16},
      {"not under a scroll bar", 10, 0.0f, 0.5f, 10, 40, 0.0f, 31, 0.0f, 10, 16},
      {"rounded down", 10, 0.0f, 0.0f, 0, 50, -0.5f, 30, 0.0f, 60, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    layout.Begin(100, 50, {c.inset, 0}, 16);
    layout.SetRounding(c.widthGain, c.insetGain);
    layout.PlaceBox(c.first, 10, &reader, c.firstGain);
    const int second = layout.PlaceBox(c.second, 10, &reader, c.secondGain);
    if (c.reserve > 0) {
      layout.ReserveRight(c.reserve);
    }
    const LayoutRect placed = layout.Boxes()[static_cast<std::size_t>(second)];
    EXPECT_EQ(placed.x, c.x);
    EXPECT_EQ(placed.y, c.y);
    EXPECT_LE(placed.x + placed.width, 100 - c.reserve);
  }
  // A tab stop is where it is: the rounding before it no longer counts.
  layout.Begin(100, 50, {10, 0}, 16);
  layout.TabStops() = {20};
  layout.PlaceBox(10, 10, &reader, 1.0f);
  layout.Tab();
  const int after = layout.PlaceBox(61, 10, &reader);
  EXPECT_EQ(layout.Boxes()[static_cast<std::size_t>(after)].y, 16);
  // A box as wide as the room before rounding is not too wide to place.
  layout.Begin(100, 50, {10, 0}, 16);
  layout.SetRounding(0.0f, 0.5f);
  layout.PlaceBox(81, 10, &reader);
  EXPECT_EQ(Developer(), "");
}

// A word in another font, tint or typing speed starts a piece of its own,
// a blank after the one before on the same line; the same style joins.
TEST_F(LayoutTest, AWordInAnotherStyleStartsAPieceOfItsOwn) {
  const struct {
    const char* name;
    std::uint32_t font, tint;
    float speed;
    std::size_t pieces;
  } cases[] = {
      {"same style", 1, 2, 0.0f, 1},
      {"other font", 3, 2, 0.0f, 2},
      {"other tint", 1, 5, 0.0f, 2},
      {"other speed", 1, 2, 0.5f, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    layout.Begin(100, 50, {}, 16);
    layout.AddWord("ab", 16, 8, 1, 2);
    layout.AddWord("cd", 16, 8, c.font, c.tint, c.speed);
    ASSERT_EQ(layout.Texts().size(), c.pieces);
    const TextPiece& last = layout.Texts().back();
    EXPECT_EQ(last.font, c.font);
    EXPECT_EQ(last.tint, c.tint);
    EXPECT_EQ(last.speed, c.speed);
    EXPECT_EQ(last.rect.x + last.rect.width, 16 + 8 + 16);
    EXPECT_EQ(layout.Text(last), c.pieces == 1 ? "ab cd" : "cd");
  }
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
  narrow.Begin(20, 10, {}, 16);
  narrow.PlaceBox(10, 30, &reader);
  narrow.Finish(&reader);
  EXPECT_EQ(Developer(), "^11 : Command \"x\" : Cleanup : Page too small to place vbar\n");
}

TEST_F(LayoutTest, InsetsKeepAMargin) {
  layout.Begin(100, 50, {10, 10}, 16);
  EXPECT_EQ(layout.TextWidth(), 80);
  Words({"abcdefghij", "k"});  // 80 fills the line
  EXPECT_EQ(layout.Texts()[0].rect.x, 10);
  EXPECT_EQ(layout.Texts()[0].rect.y, 10);
  EXPECT_EQ(layout.Texts()[1].rect.x, 10);
  EXPECT_EQ(layout.Texts()[1].rect.y, 26);
}

// The sides take one inset, the top and bottom the other.
TEST_F(LayoutTest, InsetsAcrossAndDownAreEachTheirOwn) {
  layout.Begin(100, 50, {10, 4}, 16);
  EXPECT_EQ(layout.TextWidth(), 80);
  Words({"abcdefghij", "k"});
  layout.EndRun();
  const LayoutRect rule = layout.Rule();
  layout.TabStops().push_back(20);
  layout.Tab();
  const int box = layout.PlaceBox(8, 8, &reader);
  layout.Finish(&reader);
  ASSERT_EQ(layout.Texts().size(), 2u);
  EXPECT_EQ(layout.Texts()[0].rect.x, 10);
  EXPECT_EQ(layout.Texts()[0].rect.y, 4);
  EXPECT_EQ(layout.Texts()[1].rect.y, 20);
  EXPECT_EQ(rule.x, 10);
  EXPECT_EQ(rule.width, 80);
  // Tab stops count from the left inset.
  EXPECT_EQ(layout.Boxes()[static_cast<std::size_t>(box)].x, 10 + 20);
  EXPECT_EQ(layout.Boxes()[static_cast<std::size_t>(box)].y, 4 + 3 * 16);
  // Four lines, and the bottom inset below them.
  EXPECT_EQ(layout.ContentHeight(), 4 + 4 * 16 + 4);
  EXPECT_EQ(layout.ContentWidth(), 10 + 80 + 10);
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
  EXPECT_EQ(layout.Text(layout.Texts()[0]), "aaaa");
  EXPECT_EQ(layout.Text(layout.Texts()[1]), "bbbb");
  EXPECT_EQ(layout.Texts()[1].rect.y, 16);
  // The box keeps its index and follows the words; the line is centred, as
  // the alignment set before it ended says: (60 - 52) / 2 over.
  EXPECT_EQ(layout.Texts()[1].rect.x, 4);
  EXPECT_EQ(layout.Boxes()[static_cast<std::size_t>(box)].x, 36);
  EXPECT_EQ(layout.Boxes()[static_cast<std::size_t>(box)].y, 16);
  Words({"dd"});
  layout.Finish(&reader);
  EXPECT_EQ(layout.Text(layout.Texts().back()), "cc dd");
  EXPECT_EQ(layout.Texts().back().rect.x, (60 - 40) / 2);
  // A smaller reserve than the one held changes nothing.
  layout.ReserveRight(10);
  EXPECT_EQ(layout.TextWidth(), 60);
}

// Every kind of step, replayed in a narrower flow, gives what that flow
// gives when it is laid out directly: words holding blanks, changing styles,
// negative and large numbers, fractions, tabs and rules.
TEST_F(LayoutTest, AFlowPlacedAgainEqualsOneLaidOutNarrow) {
  const auto fill = [](Layout& into) {
    into.TabStops() = {30, 70};
    into.AddWord("two words", 72, 8, 1, 2);
    into.AddWord("x", 8, 8, 1, 2, 0.25f);
    into.AddWord("", 0, 8, 0xffffffffu, 0x80000000u);
    into.EndRun();
    into.Tab();
    into.AddWord("\xc3\xa9t\xc3\xa9", 300, 9, 3, 4);
    into.PlaceBox(-5, 70000, nullptr);
    into.SetAlign(Align::kRight);
    into.Break(0.375f);
    into.Rule();
    into.AddWord("after", 40, 8, 1, 2);
    into.PlaceBox(0, 12, nullptr);
    into.AddWord("end", 24, 8, 1, 2);
  };
  fill(layout);
  layout.ReserveRight(30);
  layout.Finish(&reader);
  Layout narrow;
  narrow.Begin(70, 50, {}, 16);
  fill(narrow);
  narrow.Finish(&reader);
  ASSERT_EQ(layout.Texts().size(), narrow.Texts().size());
  for (std::size_t i = 0; i < narrow.Texts().size(); ++i) {
    const TextPiece& a = layout.Texts()[i];
    const TextPiece& b = narrow.Texts()[i];
    EXPECT_EQ(layout.Text(a), narrow.Text(b)) << i;
    EXPECT_STREQ(layout.CText(a), narrow.CText(b)) << i;
    EXPECT_EQ(std::tie(a.rect.x, a.rect.y, a.rect.width, a.font, a.tint, a.speed),
              std::tie(b.rect.x, b.rect.y, b.rect.width, b.font, b.tint, b.speed))
        << i;
  }
  ASSERT_EQ(layout.Boxes().size(), narrow.Boxes().size());
  for (std::size_t i = 0; i < narrow.Boxes().size(); ++i) {
    const LayoutRect& a = layout.Boxes()[i];
    const LayoutRect& b = narrow.Boxes()[i];
    EXPECT_EQ(std::tie(a.x, a.y, a.width, a.height), std::tie(b.x, b.y, b.width, b.height)) << i;
  }
  ASSERT_EQ(layout.Rules().size(), 1u);
  EXPECT_EQ(layout.Rules()[0].y, narrow.Rules()[0].y);
  EXPECT_EQ(layout.ContentHeight(), narrow.ContentHeight());
  EXPECT_EQ(layout.Text(layout.Texts()[0]), "two words");
}

TEST_F(LayoutTest, HeldBytesGrowWithTheTextAndStayNearIt) {
  const std::size_t empty = layout.HeldBytes();
  std::string word(40, 'w');
  for (int i = 0; i < 1000; ++i) {
    layout.AddWord(word, 8, 8, 1, 2);
  }
  layout.Finish(&reader);
  const std::size_t held = layout.HeldBytes() - empty;
  EXPECT_GE(held, 41u * 1000u);  // the characters are there once
  EXPECT_LE(held, 41u * 1000u + 1000u * (4 + sizeof(TextPiece)));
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
