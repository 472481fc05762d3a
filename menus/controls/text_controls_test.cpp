/*
 * Opens short menu scripts and checks what they turn into: the size of each control's box, the
 * draw calls recorded for a frame, the developer output and the cvars. The usual path is to open a
 * script, draw a frame, and pick the calls for one string out of the recorded list. Animated
 * controls take their start time from the first frame they are drawn in, so those tests set the
 * clock with At (milliseconds), draw once, move the clock and draw again. The expected numbers
 * mostly rest on the default font being 8 by 16 pixels a character on a screen 640 wide.
 */
#include "menus/controls/text_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "menus/controls/control_fixture.h"
#include "menus/controls/ticker_control.h"

namespace menus {
namespace {

using TextTest = ControlFixture;

// The font is set to medium before the text, so the box must come from that font and not the
// default one: four characters of 10 pixels make 40, where the default font would give 32.
TEST_F(TextTest, DrawsInTheBlockFontAndTint) {
  TextControl* text = FirstAs<TextControl>("<font type medium tint 0xff0000ff><text \"Play\">");
  ASSERT_NE(text, nullptr) << Developer();
  // The medium font is 10 by 20 pixels a character.
  EXPECT_EQ(HitSize(*text), std::make_pair(40, 20));
  const auto calls = TextsOf(DrawFrame(), "Play");
  ASSERT_EQ(calls.size(), 1u);
  // Without an align word the text starts exactly at the top left corner of its box, so the origin
  // of the box and of the draw call are the same point.
  const auto [sx, sy] = Origin(*text);
  EXPECT_FLOAT_EQ(calls[0].x, static_cast<float>(sx));
  EXPECT_FLOAT_EQ(calls[0].y, static_cast<float>(sy));
  EXPECT_EQ(calls[0].font, Engine().fonts.Find("medium"));
  EXPECT_EQ(calls[0].colour, 0xff0000ffu);
}

// The calls are recorded in drawing order, so index 0 is the shadow and index 1 the text on top of
// it. The shadow lies one pixel right and down. Swapping the two would paint the shadow over the
// letters.
TEST_F(TextTest, DropShadowIsABlackCopyUnderneathAndRegularDropsIt) {
  Stm* stm = Open("<font tint 0x80ff8040 dropshadow><text \"Shade\"><br><text \"Flat\" regular>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  const auto& list = DrawFrame();
  const auto shade = TextsOf(list, "Shade");
  ASSERT_EQ(shade.size(), 2u);
  EXPECT_EQ(shade[0].colour, 0x80000000u);  // the text's alpha, no colour
  EXPECT_FLOAT_EQ(shade[0].x, shade[1].x + 1.0f);
  EXPECT_FLOAT_EQ(shade[0].y, shade[1].y + 1.0f);
  EXPECT_EQ(shade[1].colour, 0x80ff8040u);
  const auto flat = TextsOf(list, "Flat");
  ASSERT_EQ(flat.size(), 1u);
  // Dropping the style leaves the tint alone, half-transparent alpha included.
  EXPECT_EQ(flat[0].colour, 0x80ff8040u);
}

// The same script piece is opened twice per case, and `text` is the string whose draw calls are
// counted.
struct NoShadeCase {
  const char* block;
  const char* text;
};

class NoShadeTest : public ControlFixture, public ::testing::WithParamInterface<NoShadeCase> {};

// "noshade" drops the font's shadow from that control only.
TEST_P(NoShadeTest, DrawsNoShadowCopy) {
  Engine().RunLine("set ui_v 42");
  // The body holds the block twice. Cutting it at its last '>' and adding " noshade>" changes only
  // the second copy, so the first stays as the reference that still has its shadow.
  const std::string body = std::string("<font tint 0xff102030 dropshadow>") + GetParam().block +
                           "<br>" + GetParam().block;
  Stm* stm = Open(body.substr(0, body.rfind('>')) + " noshade>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u) << Developer();
  const auto calls = TextsOf(DrawFrame(), GetParam().text);
  // Shadow and text of the first, the text alone of the second.
  ASSERT_EQ(calls.size(), 3u);
  // The shadow keeps the alpha of the tint, which is 0xff here, hence opaque black.
  EXPECT_EQ(calls[0].colour, 0xff000000u);
  EXPECT_EQ(calls[1].colour, calls[2].colour);
  // The third call must be the second control's text and not its shadow: it starts at the same x
  // as the first control's text, where a shadow would be one pixel to the right, and it is on a
  // lower line.
  EXPECT_FLOAT_EQ(calls[2].x, calls[1].x);
  EXPECT_GT(calls[2].y, calls[1].y);
}

// The cases cover a plain caption, the label of a ctext and the value of a ctext, so the keyword
// has to reach each of the three strings.
INSTANTIATE_TEST_SUITE_P(Controls, NoShadeTest,
                         ::testing::Values(NoShadeCase{"<text \"Shade\">", "Shade"},
                                           NoShadeCase{"<ctext cvar ui_v atext \"Score\">",
                                                       "Score"},
                                           NoShadeCase{"<ctext cvar ui_v>", "42"}));

// The blank in front has a key action of its own, and the button is checked in its plain state
// first, so "Play" must be neither hovered nor focused in the first frame. The last text has a
// hover text but no key action.
TEST_F(TextTest, ButtonShowsItsHoverTextInTheHighlightTint) {
  Stm* stm = Open(
      "<font tint 0xff0000ff atint 0xff00ff00><blank width 20 height 16 key any \"x\">"
      "<text \"Play\" atext \"Go on\" key any \"play\"><text \"Quit\" atext \"Bye\">");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 3u);
  const Control& button = *stm->Controls()[1];
  // The box holds the longer of the two texts.
  EXPECT_EQ(HitSize(button).first, 40);
  auto calls = TextsOf(DrawFrame(), "Play");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].colour, 0xff0000ffu);
  Hover(button);
  const auto& list = DrawFrame();
  // The hover text replaces the normal one; drawing both would put them on top of each other.
  EXPECT_TRUE(TextsOf(list, "Play").empty());
  calls = TextsOf(list, "Go on");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].colour, 0xff00ff00u);
  // A caption without key actions never shows its hover text.
  EXPECT_TRUE(HasText(list, "Quit"));
  EXPECT_FALSE(HasText(list, "Bye"));
}

// The times fall in three successive half seconds: 0 is in the first (full), 600 in the second
// (halved), 1100 in the third (full again). Only the alpha changes, 0xff to 0x7f, while the colour
// bytes stay.
TEST_F(TextTest, BlinkingTextHalvesItsAlphaEveryOtherHalfSecond) {
  At(0);
  ASSERT_NE(First("<font tint 0xff102030 blink><text \"Alert\">"), nullptr);
  auto calls = TextsOf(DrawFrame(), "Alert");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].colour, 0xff102030u);
  At(600);
  calls = TextsOf(DrawFrame(), "Alert");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].colour, 0x7f102030u);
  At(1100);
  EXPECT_EQ(TextsOf(DrawFrame(), "Alert").at(0).colour, 0xff102030u);
}

// The clock starts with the first frame, at 1000. At 1600 there have been 0.6 seconds, and 0.6 * 4
// = 2.4 gives two whole characters. At 9000 the count would be 32, which has to stop at the five
// that exist.
TEST_F(TextTest, TypematicTextIsTypedOutAtTheFontSpeed) {
  At(1000);
  // Four characters a second.
  ASSERT_NE(First("<font typematic speed 4><text \"Hello\">"), nullptr);
  // The partial text differs from frame to frame, so it can't be looked up by its string; the
  // first text call of the frame is taken instead. An empty list is reported and answered with "?"
  // so that front() is not called on it.
  const auto shown = [&] {
    const auto texts = DrawFrame().Of<host::TextCall>();
    EXPECT_FALSE(texts.empty());
    return texts.empty() ? std::string("?") : texts.front().text;
  };
  EXPECT_EQ(shown(), "");
  // The sound goes with the first frame, even though no character is visible yet. The same count
  // at the end shows that later frames don't start it again.
  EXPECT_EQ(Played("printout"), 1);
  At(1600);
  EXPECT_EQ(shown(), "He");
  At(9000);
  EXPECT_EQ(shown(), "Hello");
  EXPECT_EQ(Played("printout"), 1);
}

// The second font tag changes only the speed and leaves typematic on. By the time anything is
// drawn the block's font has speed 10, so a text that looked there while drawing would type
// "Slower" too fast. After half a second, speed 4 gives two characters and speed 10 gives five.
TEST_F(TextTest, EachTextTypesAtTheSpeedOfItsOwnFont) {
  At(0);
  Stm* stm = Open(
      "<font typematic speed 4><text \"Slower\"><br>"
      "<font speed 10><text \"Faster\">");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  DrawFrame();
  At(500);
  const auto texts = DrawFrame().Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Sl"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Faste"), texts.end());
}

// The text is three characters but five bytes, since each accented letter takes two in UTF-8. At
// 300 ms the count is 1.2, so one character, which is both bytes of the first letter; a count of
// bytes would cut it in half. At 800 ms it is 3.2, so all three.
TEST_F(TextTest, TypematicTypesWholeCharacters) {
  At(0);
  ASSERT_NE(First("<font typematic speed 4><text \"\xc3\xa9t\xc3\xa9\">"), nullptr);  // "été"
  DrawFrame();
  At(300);
  const auto one = DrawFrame().Of<host::TextCall>();
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(one.front().text, "\xc3\xa9");
  At(800);
  const auto three = DrawFrame().Of<host::TextCall>();
  ASSERT_FALSE(three.empty());
  EXPECT_EQ(three.front().text, "\xc3\xa9t\xc3\xa9");
}

// One second at this speed gives a count that no integer type can hold, and converting such a
// float to an integer is undefined in C++. The count has to be limited to the length of the text
// before it is converted.
TEST_F(TextTest, TypematicAtAHugeSpeedShowsTheWholeText) {
  At(0);
  ASSERT_NE(First("<font typematic speed 1e30><text \"Hello\">"), nullptr);
  DrawFrame();
  At(1000);
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().text, "Hello");
}

// `dx` is how far the text starts from the left edge of its box. The room left over is 100 - 16 =
// 84 pixels: none of it goes before the text for left, half (42) for center and all of it for
// right.
struct AlignCase {
  const char* word;
  int dx;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case is printed as raw bytes.
void PrintTo(const AlignCase& c, std::ostream* out) {
  *out << c.word;
}

class TextAlignTest : public ControlFixture, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, LinesUpInsideAWiderBox) {
  // "Hi" is 16 pixels in a box of 100.
  const Control* text = First(std::string("<text \"Hi\" width 100 align ") + GetParam().word + ">");
  ASSERT_NE(text, nullptr);
  const auto calls = TextsOf(DrawFrame(), "Hi");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].x, static_cast<float>(Origin(*text).first + GetParam().dx));
}

INSTANTIATE_TEST_SUITE_P(Words, TextAlignTest,
                         ::testing::Values(AlignCase{"left", 0}, AlignCase{"center", 42},
                                           AlignCase{"right", 84}),
                         [](const auto& p) { return std::string(p.param.word); });

// The width is held to 32767, the largest 16-bit signed value, instead of wrapping to some other
// number. The second text and the set command show that parsing and placing carry on after the
// report.
TEST_F(TextTest, HugeWidthIsReportedAndTheBlockGoesOn) {
  Stm* stm = Open("<text \"A\" width 99999><text \"B\"><set after 1>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  EXPECT_EQ(HitSize(*stm->Controls()[0]).first, 32767);
  EXPECT_NE(Developer().find("Object too wide to place"), std::string::npos);
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
  EXPECT_TRUE(HasText(DrawFrame(), "B"));
}

// With no word to read, the control is still made, with a box of no width, and the command behind
// it still runs. The frame at the end only has to get through drawing an empty string.
TEST_F(TextTest, MissingTextMakesAnEmptyCaption) {
  Stm* stm = Open("<text><set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
  ASSERT_EQ(stm->Controls().size(), 1u);
  EXPECT_EQ(HitSize(*stm->Controls()[0]).first, 0);
  DrawFrame();
}

using CTextTest = ControlFixture;

// The cvar is changed after the script has been parsed, and the next frame must show the new text
// without the menu being opened again.
TEST_F(CTextTest, ShowsTheLabelAndTheCvarTextAsItChanges) {
  Engine().RunLine("set ui_name Bob");
  CTextControl* ctext = FirstAs<CTextControl>(
      "<font tint 0xff0000ff><ctext cvar ui_name atext \"Name\" ctint 0xff00ff00>");
  ASSERT_NE(ctext, nullptr);
  const auto [sx, sy] = Origin(*ctext);
  auto& list = DrawFrame();
  const auto label = TextsOf(list, "Name");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_FLOAT_EQ(label[0].x, static_cast<float>(sx));
  EXPECT_EQ(label[0].colour, 0xff0000ffu);
  const auto value = TextsOf(list, "Bob");
  ASSERT_EQ(value.size(), 1u);
  EXPECT_FLOAT_EQ(value[0].x, static_cast<float>(sx + 40));  // "Name " at 8 pixels
  EXPECT_EQ(value[0].colour, 0xff00ff00u);
  Engine().RunLine("set ui_name Alice");
  EXPECT_TRUE(HasText(DrawFrame(), "Alice"));
}

// The label and the value are separate strings in separate colours, so each needs a shadow of its
// own: two calls for each, the shadow first. The blink then halves the alpha of both, and each
// keeps its own colour.
TEST_F(CTextTest, TakesTheShadowAndBlinkOfTheFont) {
  Engine().RunLine("set ui_v 42");
  At(0);
  ASSERT_NE(First("<font tint 0xff102030 dropshadow blink><ctext cvar ui_v atext \"Score\" "
                  "ctint 0xff405060>"),
            nullptr);
  auto& list = DrawFrame();
  for (const char* text : {"Score", "42"}) {
    const auto calls = TextsOf(list, text);
    ASSERT_EQ(calls.size(), 2u) << text;
    EXPECT_EQ(calls[0].colour, 0xff000000u) << text;
    EXPECT_FLOAT_EQ(calls[0].x, calls[1].x + 1.0f) << text;
    EXPECT_FLOAT_EQ(calls[0].y, calls[1].y + 1.0f) << text;
  }
  EXPECT_EQ(TextsOf(list, "Score")[1].colour, 0xff102030u);
  EXPECT_EQ(TextsOf(list, "42")[1].colour, 0xff405060u);
  At(600);
  const auto& blinked = DrawFrame();
  // at() is used because it throws when the blinked frame has fewer calls than expected, which
  // fails the test, where [] would read past the end.
  EXPECT_EQ(TextsOf(blinked, "Score").at(1).colour, 0x7f102030u);
  EXPECT_EQ(TextsOf(blinked, "42").at(1).colour, 0x7f405060u);
}

// `text` is what the cvar holds and `shown` what "integer" makes of it.
struct IntegerCase {
  const char* text;
  const char* shown;
};

void PrintTo(const IntegerCase& c, std::ostream* out) {
  *out << '"' << c.text << '"';
}

class CTextIntegerTest : public ControlFixture,
                         public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(CTextIntegerTest, ShowsTheWholeNumber) {
  // The text goes straight into the cvar, not through a console line, so the empty string needs no
  // quoting.
  Engine().cvars.Set("ui_n", GetParam().text);
  CTextControl* ctext = FirstAs<CTextControl>("<ctext cvar ui_n integer>");
  ASSERT_NE(ctext, nullptr);
  EXPECT_EQ(ctext->ValueText(), GetParam().shown);
  EXPECT_TRUE(HasText(DrawFrame(), GetParam().shown));
}

// The fraction is cut off, not rounded: 7.6 shows as 7. Text that is no number, or no text at all,
// shows as 0. GoogleTest allows only letters, digits and underscores in a case name, so the values
// pass through TestName.
INSTANTIATE_TEST_SUITE_P(Values, CTextIntegerTest,
                         ::testing::Values(IntegerCase{"7.6", "7"}, IntegerCase{"-3", "-3"},
                                           IntegerCase{"abc", "0"}, IntegerCase{"", "0"}),
                         [](const auto& p) { return TestName(p.param.text); });

// The second ctext shows the same cvar openly, so the single "12345" in the frame also proves that
// the value was there to be drawn.
TEST_F(CTextTest, InvisibleKeepsTheRoomButShowsOnlyTheLabel) {
  Engine().RunLine("set ui_secret 12345");
  Stm* stm = Open("<ctext cvar ui_secret atext \"Code\" invisible><ctext cvar ui_secret>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  EXPECT_EQ(HitSize(*stm->Controls()[0]).first, 80);  // "Code " and the five digits
  const auto& list = DrawFrame();
  EXPECT_TRUE(HasText(list, "Code"));
  EXPECT_EQ(TextsOf(list, "12345").size(), 1u);  // only the second one
}

// "Sound " would end at 48 pixels, so a value at 200 can only come from the tab stop, which is
// counted from the control's left edge here.
TEST_F(CTextTest, ValueStandsAtTheTabStop) {
  Engine().RunLine("set ui_v on");
  Control* ctext = First("<tab 200><ctext cvar ui_v atext \"Sound\" tab>");
  ASSERT_NE(ctext, nullptr);
  const auto value = TextsOf(DrawFrame(), "on");
  ASSERT_EQ(value.size(), 1u);
  EXPECT_FLOAT_EQ(value[0].x, static_cast<float>(Origin(*ctext).first + 200));
}

// The first ctext has no cvar word and the second has the word without a name. Neither may draw a
// value, not even an empty string, and the command after them still has to run.
TEST_F(CTextTest, WithoutACvarOnlyTheLabelShows) {
  Stm* stm = Open("<ctext atext \"Alone\"><ctext cvar><set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
  const auto texts = DrawFrame().Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Alone"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), ""), 0);
}

// At 640 wide, "Name Bobby" takes 80 pixels, so the next text starts at 80. The label uses 40 of
// them, which leaves room for five characters of the longer name: "Bob M". The other screens scale
// the font, so there the test compares measured widths instead of fixed numbers.
TEST_F(CTextTest, ALongerValueIsMeasuredAgainAndStopsAtTheNextControl) {
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1280, 720}, std::pair{1024, 768}}) {
    NewScreen(w, h);
    // The loop changes both cvars further down, so each round has to set them back before the menu
    // is laid out.
    Engine().RunLine("set ui_name Bobby; set ui_team Red");
    Stm* stm = Open(
        "<ctext cvar ui_name atext \"Name\"><text \"Next\" key any \"x\"><br>"
        "<ctext cvar ui_team atext \"Team\">");
    ASSERT_NE(stm, nullptr);
    ASSERT_EQ(stm->Controls().size(), 3u);
    // Each round opens a new menu, so the control pointers are fetched again and not carried over.
    auto* name = dynamic_cast<CTextControl*>(stm->Controls()[0].get());
    auto* team = dynamic_cast<CTextControl*>(stm->Controls()[2].get());
    ASSERT_NE(name, nullptr);
    ASSERT_NE(team, nullptr);
    const int nameWidth = HitSize(*name).first;
    Engine().cvars.Set("ui_name", "Bob Marley");
    Engine().cvars.Set("ui_team", "Blue and Gold");
    const auto& list = DrawFrame();
    // Up to the text beside it, in whole characters, and not one more.
    const std::string shown = name->ShownValue();
    // This must stop the round when nothing was cut: the check below asks for one character more
    // than is shown, and that only means something if there is one.
    ASSERT_LT(shown.size(), std::string("Bob Marley").size()) << w;
    EXPECT_EQ(std::string("Bob Marley").substr(0, shown.size()), shown) << w;
    const auto value = TextsOf(list, shown);
    ASSERT_EQ(value.size(), 1u) << w;
    const auto width = [&](const std::string& text) {
      // The font and scale come from the recorded call, so the text is measured just as it was
      // drawn, whatever the screen size.
      return Engine().fontStore.Width(text, value[0].font, value[0].scale);
    };
    const float next = static_cast<float>(Origin(*stm->Controls()[1]).first);
    EXPECT_LE(value[0].x + width(shown), next) << w;
    EXPECT_GT(value[0].x + width(std::string("Bob Marley").substr(0, shown.size() + 1)), next) << w;
    // The name's box has no free room beside it, so a longer value must not widen it.
    EXPECT_EQ(HitSize(*name).first, nameWidth) << w;
    EXPECT_TRUE(HasText(list, "Next"));
    // Alone on its line, the other grows to hold its whole value.
    EXPECT_EQ(team->ShownValue(), "Blue and Gold") << w;
    const auto whole = TextsOf(list, "Blue and Gold");
    ASSERT_EQ(whole.size(), 1u) << w;
    const auto [tx, ty] = Origin(*team);
    const int grown = HitSize(*team).first;
    // The text position is a float and the box a whole number of pixels, so one pixel is allowed
    // for rounding on the scaled screens.
    EXPECT_LE(whole[0].x + width("Blue and Gold"), static_cast<float>(tx + grown) + 1) << w;
    // Shorter again: the whole value, and the box shrinks with it.
    Engine().RunLine("set ui_team Al");
    EXPECT_TRUE(HasText(DrawFrame(), "Al"));
    EXPECT_LT(HitSize(*team).first, grown) << w;
    if (w == 640) {
      EXPECT_EQ(shown, "Bob M");
      // "Team " is 5 characters and "Blue and Gold" 13, so 18 of 8 pixels. With "Al" it is 7
      // characters, or 56 pixels.
      EXPECT_EQ(grown, 8 * 18);
      EXPECT_EQ(HitSize(*team).first, 56);
    }
  }
}

// The line holds 640 / 8 = 80 characters. As each letter is two bytes, the part shown must be 160
// bytes long; cutting by bytes could split a letter or show too few.
TEST_F(CTextTest, AValueLongerThanTheLineShowsTheWholeCharactersThatFit) {
  Engine().RunLine("set ui_name x");
  CTextControl* ctext = FirstAs<CTextControl>("<ctext cvar ui_name>");
  ASSERT_NE(ctext, nullptr);
  // 100 two-byte letters: 800 pixels in a line of 640.
  std::string letters;
  for (int i = 0; i < 100; ++i) {
    letters += "\xc3\xa9";
  }
  Engine().cvars.Set("ui_name", letters);
  DrawFrame();
  EXPECT_EQ(ctext->ShownValue(), letters.substr(0, 80 * 2));
  EXPECT_EQ(HitSize(*ctext).first, 640);
}

// "Bob" needs 24 pixels and fits. "Roberta" needs 56, more than the 40 the script gave, and a
// width from the script wins over free room on the line.
TEST_F(CTextTest, AFixedWidthBoxKeepsItsWidthAndItsValueInside) {
  Engine().RunLine("set ui_name Bob");
  CTextControl* ctext = FirstAs<CTextControl>("<ctext cvar ui_name width 40>");
  ASSERT_NE(ctext, nullptr);
  Engine().RunLine("set ui_name Roberta");
  const auto& list = DrawFrame();
  // Five letters of 8 pixels, though the line has room for more.
  EXPECT_EQ(ctext->ShownValue(), "Rober");
  EXPECT_TRUE(HasText(list, "Rober"));
  EXPECT_EQ(HitSize(*ctext).first, 40);
}

using BlankTest = ControlFixture;

// The border lies outside the given size, so the box is 50 + 2 * 2 by 20 + 2 * 2. The back colour
// is drawn first over the whole box, and the edges go on top of it.
TEST_F(BlankTest, DrawsItsBackColourAndBorder) {
  Control* blank = First("<blank width 50 height 20 btint 0x80000000 border 2 0 0xff0000ff>");
  ASSERT_NE(blank, nullptr);
  const auto [sx, sy] = Origin(*blank);
  const auto boxes = DrawFrame().Of<host::BoxCall>();
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[0], (host::BoxCall{sx, sy, 54, 24, 0x80000000u}));
  // Top, bottom, left and right.
  EXPECT_EQ(boxes[1], (host::BoxCall{sx, sy, 54, 2, 0xff0000ffu}));
  EXPECT_EQ(boxes[2], (host::BoxCall{sx, sy + 22, 54, 2, 0xff0000ffu}));
  // The side edges start below the top one and are 20 high, not 24. That way no corner is painted
  // twice, which would show with a half-transparent border colour.
  EXPECT_EQ(boxes[3], (host::BoxCall{sx, sy + 2, 2, 20, 0xff0000ffu}));
  EXPECT_EQ(boxes[4], (host::BoxCall{sx + 52, sy + 2, 2, 20, 0xff0000ffu}));
}

// Tabbing to the first blank puts the focus there, away from the bordered one, so its border must
// be absent. Hovering then brings the four edges alone, as there is no back colour to fill.
TEST_F(BlankTest, HighlightBorderShowsOnlyWhileHovered) {
  Stm* stm = Open(
      "<blank width 50 height 20 key any \"a\">"
      "<blank width 50 height 20 border 2 1 0xff0000ff key any \"b\">");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  ASSERT_TRUE(TabTo(*stm->Controls()[0]));
  EXPECT_TRUE(DrawFrame().Of<host::BoxCall>().empty());
  Hover(*stm->Controls()[1]);
  EXPECT_EQ(DrawFrame().Of<host::BoxCall>().size(), 4u);
}

// After the click, the module's queue is stepped first and the engine's pending commands are run
// second; the cvar is read only after both.
TEST_F(BlankTest, HotSpotRunsItsCommandOnAClick) {
  Control* blank = First("<blank width 50 height 20 key mouse1 \"set ui_hit 1\">");
  ASSERT_NE(blank, nullptr);
  Click(*blank);
  Module().queue.RunOne();
  Engine().ExecutePending();
  EXPECT_EQ(Engine().cvars.Text("ui_hit"), "1");
  EXPECT_TRUE(DrawFrame().Of<host::BoxCall>().empty());  // nothing to see
}

using LineTest = ControlFixture;

// Both ends of the line are drawn, so a rule of 640 pixels ends at sx + 639. The words around it
// are not in the control list, which is why the rule is its only entry.
TEST_F(LineTest, RuleRunsAcrossTheFrameInItsTint) {
  Stm* stm = Open("Above<hr line 3 tint 0xff00ff00>Below");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 1u);
  const Control& rule = *stm->Controls()[0];
  const auto [sx, sy] = Origin(rule);
  EXPECT_EQ(HitSize(rule).first, 640);
  const auto lines = DrawFrame().Of<host::LineCall>();
  ASSERT_EQ(lines.size(), 1u);
  const int mid = sy + HitSize(rule).second / 2;
  EXPECT_EQ(lines[0], (host::LineCall{sx, mid, sx + 639, mid, 3, 0xff00ff00u}));
  // On a line of its own.
  EXPECT_GT(sy, 0);
}

struct ThicknessCase {
  const char* value;
  int width;  // 0: nothing drawn
};

void PrintTo(const ThicknessCase& c, std::ostream* out) {
  *out << c.value;
}

class LineThicknessTest : public ControlFixture,
                          public ::testing::WithParamInterface<ThicknessCase> {};

// The thickness is held between 0 and 64. A negative number or a word comes out as 0, and then no
// line call is made at all, rather than one with no width.
TEST_P(LineThicknessTest, IsKeptWithinReason) {
  ASSERT_NE(First(std::string("<hr width 100 line ") + GetParam().value + ">"), nullptr);
  const auto lines = DrawFrame().Of<host::LineCall>();
  if (GetParam().width == 0) {
    EXPECT_TRUE(lines.empty());
    return;
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].width, GetParam().width);
  EXPECT_EQ(lines[0].x2 - lines[0].x1, 99);
}

INSTANTIATE_TEST_SUITE_P(Values, LineThicknessTest,
                         ::testing::Values(ThicknessCase{"2", 2}, ThicknessCase{"999", 64},
                                           ThicknessCase{"-4", 0}, ThicknessCase{"thick", 0}),
                         [](const auto& p) { return TestName(p.param.value); });

// TextX draws a new frame on each call. Calling it twice at the same clock time is harmless, since
// the position depends on the time and not on the number of frames.
class TickerTest : public ControlFixture {
 protected:
  // The x of the ticker's text in the frame drawn now; nothing when none is drawn.
  std::optional<float> TextX(const std::string& text) {
    const auto calls = TextsOf(DrawFrame(), text);
    if (calls.empty()) {
      return std::nullopt;
    }
    return calls[0].x;
  }
};

// Half a second at 100 pixels a second is an offset of 50, and the text stands at 200 - 50 = 150.
// A run lasts (200 + 32) / 100 = 2.32 seconds, so 0.1 seconds into the next one the offset is 10
// and the text is at 190.
TEST_F(TickerTest, TextRunsInFromTheRightAndStartsAgain) {
  At(1000);
  TickerControl* ticker = FirstAs<TickerControl>("<ticker \"News\" width 200 speed 100>");
  ASSERT_NE(ticker, nullptr);
  const int sx = Origin(*ticker).first;
  EXPECT_FALSE(TextX("News").has_value());  // the first frame starts the clock
  At(1500);
  const auto& list = DrawFrame();
  const auto calls = TextsOf(list, "News");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0].x, static_cast<float>(sx + 150), 1.0f);
  // Clipped to its box while it is drawn, the block's clipping put back after.
  const auto clips = list.Of<host::ClipCall>();
  ASSERT_GE(clips.size(), 2u);
  EXPECT_EQ(clips[0].clip, (host::ClipState{sx, Origin(*ticker).second, 200, 16, true}));
  EXPECT_NE(clips[1].clip, clips[0].clip);
  // A run is the box and the text (32 pixels) at 100 pixels a second.
  At(1000 + 2320 + 100);
  const auto again = TextX("News");
  ASSERT_TRUE(again.has_value());
  EXPECT_NEAR(*again, static_cast<float>(sx + 190), 1.0f);
}

// One cycle is 2 seconds of waiting and 2.32 of running. At 2500 the run is half a second old. At
// 5320 the cycle has started over and is 1 second in, which is inside the wait.
TEST_F(TickerTest, DelayWaitsBeforeEachRun) {
  At(0);
  TickerControl* ticker = FirstAs<TickerControl>("<ticker \"News\" width 200 speed 100 delay 2>");
  ASSERT_NE(ticker, nullptr);
  DrawFrame();
  At(1900);
  EXPECT_FALSE(TextX("News").has_value());
  At(2500);
  ASSERT_TRUE(TextX("News").has_value());
  EXPECT_NEAR(*TextX("News"), static_cast<float>(Origin(*ticker).first + 150), 1.0f);
  // After the run the wait comes again.
  At(2000 + 2320 + 1000);
  EXPECT_FALSE(TextX("News").has_value());
}

// While the cvar is empty the ticker shows its own text, and it changes over in the middle of a
// run, without starting again.
TEST_F(TickerTest, CvarTextTakesThePlaceOfItsOwn) {
  At(0);
  ASSERT_NE(First("<ticker \"News\" cvar ui_news>"), nullptr);
  DrawFrame();
  At(500);
  EXPECT_TRUE(HasText(DrawFrame(), "News"));
  Engine().RunLine("set ui_news Flash");
  const auto& list = DrawFrame();
  EXPECT_TRUE(HasText(list, "Flash"));
  EXPECT_FALSE(HasText(list, "News"));
}

// The first word is the ticker's text unless it is one of its keywords.
TEST_F(TickerTest, AFirstWordThatIsAKeywordStartsTheKeywords) {
  struct Case {
    const char* words;
    const char* text;      // the ticker's own text
    const char* reported;  // the error line's end, or null
  };
  const Case cases[] = {
      {"cvar ui_news", "", nullptr},
      {"CVAR ui_news speed 5", "", nullptr},
      {"speed 5 cvar ui_news", "", nullptr},
      {"width 200 tkv", "", "Unrecognised ticker keyword 'tkv'"},
      {"cvar ui_news tkv", "", "Unrecognised ticker keyword 'tkv'"},
      {"\"News\" cvar ui_news", "News", nullptr},
      {"News width 100", "News", nullptr},
      {"News zork", "News", "Unrecognised ticker keyword 'zork'"},
  };
  // Each case starts clean: the console is cleared so an earlier report can't be found again, the
  // cvar is emptied so Text() gives the ticker's own text, and the previous menu is closed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    Engine().console.Clear();
    Engine().RunLine("set ui_news \"\"");
    exports_->CloseMenus(1);
    Stm* stm = Open(std::string("<ticker ") + c.words + "><set after 1>");
    ASSERT_NE(stm, nullptr);
    if (c.reported != nullptr) {
      EXPECT_NE(Developer().find(std::string("Command \"ticker\" : ") + c.reported + "\n"),
                std::string::npos)
          << Developer();
      continue;
    }
    EXPECT_EQ(Developer().find("^1"), std::string::npos) << Developer();
    ASSERT_EQ(stm->Controls().size(), 1u);
    const auto* ticker = dynamic_cast<const TickerControl*>(stm->Controls()[0].get());
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(ticker->Text(), c.text);
    // Only a case that names the cvar can follow it. This shows that a first word taken as a
    // keyword also got its value.
    if (std::string(c.words).find("ui_news") != std::string::npos) {
      Engine().RunLine("set ui_news Flash");
      EXPECT_EQ(ticker->Text(), "Flash");
    }
  }
}

// The blank has used 100 of the 640 pixels, which leaves 540.
TEST_F(TickerTest, TakesTheRestOfTheLineWithoutAWidth) {
  Stm* stm = Open("<blank width 100 height 16><ticker \"News\">");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  EXPECT_EQ(HitSize(*stm->Controls()[1]).first, 540);
}

// Box and text are both 0 wide and there is no delay, so a cycle lasts no time. The offset must be
// 0 and not the result of a remainder by zero.
TEST_F(TickerTest, NothingToRunStaysPut) {
  At(0);
  // A full line leaves no width, and there is no text.
  Stm* stm = Open("<blank width 640 height 10><ticker \"\">");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  const auto* ticker = dynamic_cast<const TickerControl*>(stm->Controls()[1].get());
  ASSERT_NE(ticker, nullptr);
  DrawFrame();
  EXPECT_EQ(ticker->Offset(5.0f), 0);
}

// The offset is in pixels after half a second, so 20 stands for the default speed of 40 a second
// and 50 for a speed of 100.
struct SpeedCase {
  const char* name;
  const char* words;
  int offsetAfterHalfASecond;
};

void PrintTo(const SpeedCase& c, std::ostream* out) {
  *out << c.words;
}

class TickerSpeedTest : public ControlFixture, public ::testing::WithParamInterface<SpeedCase> {};

// A speed that is not above zero is ignored and the default stays; a bad delay becomes no wait.
// For the huge speed, 21 whole runs of 232 pixels are 4872, which leaves 128 of the 5000.
TEST_P(TickerSpeedTest, BadValuesKeepASaneSpeed) {
  At(0);
  TickerControl* ticker =
      FirstAs<TickerControl>(std::string("<ticker \"News\" width 200 ") + GetParam().words + ">");
  ASSERT_NE(ticker, nullptr);
  DrawFrame();
  EXPECT_EQ(ticker->Offset(0.5f), GetParam().offsetAfterHalfASecond);
}

const SpeedCase kSpeedCases[] = {
    {"default", "", 20},
    {"negative", "speed -5", 20},
    {"zero", "speed 0", 20},
    {"word", "speed fast", 20},
    {"negative_delay", "speed 100 delay -3", 50},
    {"word_delay", "speed 100 delay soon", 50},
    // At most 10000 pixels a second: 5000 in half a second, less the whole
    // runs of 232 pixels.
    {"huge", "speed 1e9", 5000 % 232},
};

INSTANTIATE_TEST_SUITE_P(Values, TickerSpeedTest, ::testing::ValuesIn(kSpeedCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace menus
