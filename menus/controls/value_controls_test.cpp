/*
 * Drives the list, slider and meter controls through whole pages built from script text. A typical
 * test sets cvars with console lines, opens a page holding the control, sends keys or clicks, then
 * reads the cvar or the calls recorded in a drawn frame. The cvar is the state that script,
 * control and console share, so it is usually set before the page is built, and set again later to
 * see whether the control follows. Sizes and positions are checked relative to the control's
 * origin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "menus/controls/control_fixture.h"
#include "menus/controls/list_control.h"
#include "menus/controls/meter_control.h"
#include "menus/controls/slider_control.h"

namespace menus {
namespace {

// Reads a list's value from the drawn frame rather than from the control, so these tests cover
// drawing as well as the stored choice.
class ListTest : public ControlFixture {
 protected:
  // The value the list shows now.
  std::string Shown(const ListControl& list) {
    const auto& items = list.Items();
    const auto texts = DrawFrame().Texts();
    // The first drawn text that equals an item counts as the value. A label or a second control
    // with the same words would be mistaken for it, so a page under test needs distinct texts.
    for (const std::string& text : texts) {
      if (std::find(items.begin(), items.end(), text) != items.end()) {
        return text;
      }
    }
    // Not an item in these tests, so a list that draws no value fails the comparison with a
    // readable text.
    return "(none)";
  }
};

TEST_F(ListTest, StepsThroughItsValuesAndWritesTheCvar) {
  Engine().RunLine("set ui_q 0");
  ListControl* list =
      FirstAs<ListControl>("<list \"Low|Medium|High\" cvar ui_q atext \"Quality\">");
  ASSERT_NE(list, nullptr) << Developer();
  EXPECT_EQ(Shown(*list), "Low");
  const auto [sx, sy] = Origin(*list);
  const auto label = TextsOf(DrawFrame(), "Quality");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_FLOAT_EQ(label[0].x, static_cast<float>(sx));
  // The label takes the list's origin and the value starts 64 pixels to its right.
  EXPECT_FLOAT_EQ(TextsOf(DrawFrame(), "Low").at(0).x, static_cast<float>(sx + 64));
  Click(*list);
  EXPECT_EQ(Engine().cvars.Text("ui_q"), "1");
  EXPECT_EQ(Shown(*list), "Medium");
  EXPECT_EQ(Played("select"), 1);
  Press(173);  // right arrow
  EXPECT_EQ(Engine().cvars.Text("ui_q"), "2");
  Press(173);  // round to the first
  EXPECT_EQ(Engine().cvars.Text("ui_q"), "0");
  Press(172);  // left arrow: back round to the last
  EXPECT_EQ(Engine().cvars.Text("ui_q"), "2");
  EXPECT_EQ(Shown(*list), "High");
  // One click and three arrow presses make four sounds; going round an end sounds like any other
  // step.
  EXPECT_EQ(Played("select"), 4);
}

TEST_F(ListTest, EnterStepsOnceLikeAClick) {
  Engine().RunLine("set ui_q 0");
  ASSERT_NE(FocusedFirst("<list \"Low|Medium|High\" cvar ui_q>"), nullptr);
  // From 0 a single step gives 1. If Enter were handled both as a key and as a click, the cvar
  // would end at 2.
  Press(13);
  EXPECT_EQ(Engine().cvars.Text("ui_q"), "1");
}

TEST_F(ListTest, FollowsTheCvarWhenSomethingElseSetsIt) {
  ListControl* list = FirstAs<ListControl>("<list \"Off|On\" cvar ui_sw>");
  ASSERT_NE(list, nullptr);
  // The cvar changes after the list was built, so the right text appears only if the list reads
  // the cvar again when it draws.
  Engine().RunLine("set ui_sw 1");
  EXPECT_EQ(Shown(*list), "On");
  // Out of range shows the nearest end.
  Engine().RunLine("set ui_sw 9");
  // With two items the highest index is 1, so 9 is shown as 1, and below -4 is shown as 0.
  EXPECT_EQ(Shown(*list), "On");
  Engine().RunLine("set ui_sw -4");
  EXPECT_EQ(Shown(*list), "Off");
}

TEST_F(ListTest, LockStopsAtTheEnds) {
  Engine().RunLine("set ui_q 0");
  ListControl* list = FocusedFirstAs<ListControl>("<list \"Low|Medium|High\" cvar ui_q lock>");
  ASSERT_NE(list, nullptr);
  // Without "lock" this step would go round to 2.
  Press(172);
  EXPECT_EQ(Engine().cvars.Text("ui_q"), "0");
  // From 0 the three presses give 1, 2 and 2; going round would have ended at 0.
  Press(173);
  Press(173);
  Press(173);
  EXPECT_EQ(Engine().cvars.Text("ui_q"), "2");
}

// With "match" the cvar holds the text at the chosen place in the match list, not the item's
// number: item 1 is stored as "med" and item 2 as "hi", while the screen shows "Normal" and
// "Hard".
TEST_F(ListTest, MatchGivesTheCvarTheItemsOwnTexts) {
  Engine().RunLine("set ui_d MED");
  ListControl* list =
      FocusedFirstAs<ListControl>("<list \"Easy|Normal|Hard\" cvar ui_d match \"low|med|hi\">");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Current(), 1);  // matched without regard to case
  Press(173);
  EXPECT_EQ(Engine().cvars.Text("ui_d"), "hi");
  EXPECT_EQ(Shown(*list), "Hard");
  // A text none of them has shows the first.
  Engine().RunLine("set ui_d nothing");
  EXPECT_EQ(Shown(*list), "Easy");
}

TEST_F(ListTest, NumbersMatchWhateverWayTheyAreWritten) {
  Engine().RunLine("set ui_r 1.000000");
  ListControl* list =
      FirstAs<ListControl>("<list \"Half|Full|Double\" cvar ui_r match \"0.5|1|2\">");
  ASSERT_NE(list, nullptr);
  // "1.000000" and "1" differ as texts, so finding index 1 takes a comparison by value.
  EXPECT_EQ(list->Current(), 1);
}

// Two match texts cannot serve three items, so the whole match list is dropped and the cvar holds
// plain indexes again. The list itself is still made, and the command after it still runs.
TEST_F(ListTest, MatchOfAnotherLengthIsReportedAndTheNumbersAreUsed) {
  Engine().RunLine("set ui_q 0");
  Stm* stm = Open("<list \"a|b|c\" cvar ui_q match \"x|y\"><set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_NE(Developer().find("Different number of match parameters to list parameters"),
            std::string::npos)
      << Developer();
  ASSERT_EQ(stm->Controls().size(), 1u);
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
  ASSERT_TRUE(TabTo(*stm->Controls()[0]));
  Press(173);
  // A step from index 0 writes "1"; with the match list still in use it would have written one of
  // its texts.
  EXPECT_EQ(Engine().cvars.Text("ui_q"), "1");
}

TEST_F(ListTest, BitmaskSwitchesOneBitAndKeepsTheOthers) {
  Engine().RunLine("set ui_flags 5");  // bits 0 and 2
  ListControl* list = FirstAs<ListControl>("<list \"Off|On\" cvar ui_flags bitmask 2>");
  ASSERT_NE(list, nullptr);
  // The word after "bitmask" is a bit number, not a mask: bit 2 has the value 4, which 5 contains.
  // Read as a mask, 2 would be clear in 5 and the list would show "Off".
  EXPECT_EQ(Shown(*list), "On");
  Click(*list);
  // Clearing bit 2 takes 4 from 5 and leaves bit 0 alone; the next click puts the 4 back.
  EXPECT_EQ(Engine().cvars.Text("ui_flags"), "1");
  EXPECT_EQ(Shown(*list), "Off");
  Click(*list);
  EXPECT_EQ(Engine().cvars.Text("ui_flags"), "5");
}

TEST_F(ListTest, BitmaskOutOfRangeKeepsToTheWord) {
  Engine().RunLine("set ui_flags 0");
  ListControl* list = FirstAs<ListControl>("<list \"Off|On\" cvar ui_flags bitmask 40>");
  ASSERT_NE(list, nullptr);
  Click(*list);
  // Bit 40 is brought down to 31, the top bit of a 32-bit word. Read as a signed integer that is a
  // negative number, hence the cast.
  EXPECT_EQ(Engine().cvars.Integer("ui_flags"), static_cast<int>(1u << 31));
}

// A one-item switch with its bit set from elsewhere (a config, the console)
// shows its one item; it read and drew past the end of its items.
TEST_F(ListTest, AOneItemBitmaskShowsItsItemWhateverTheBit) {
  // Bit 2 is clear in 0 and set in both 4 and -1. A set bit asks for index 1, which a list of one
  // item does not have, so the index has to stay at 0.
  for (const char* value : {"0", "4", "-1"}) {
    SCOPED_TRACE(value);
    Engine().RunLine(std::string("set ui_bm ") + value);
    ListControl* list = FirstAs<ListControl>("<list \"Flag\" cvar ui_bm bitmask 2>");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Current(), 0);
    EXPECT_EQ(Shown(*list), "Flag");
    DrawFrame();
  }
}

// Stored text that is no number matches no number of `match`.
TEST_F(ListTest, MatchTakesNoNumberFromTextThatIsNone) {
  // The match list ends in "0" so that a wrong reading shows: "abc" or "0x" taken as the number
  // zero would pick index 2. Expecting 0 for them means nothing matched and the first item is
  // shown. "5" is a proper number that is simply not in the list.
  const struct {
    const char* value;
    int shown;
  } cases[] = {{"2", 0}, {"1.0", 1}, {"0.000", 2}, {"abc", 0}, {"", 0}, {"0x", 0}, {"5", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Engine().RunLine(std::string("set r_picmip \"") + c.value + "\"");
    ListControl* list =
        FirstAs<ListControl>("<list \"Low|Medium|High\" cvar r_picmip match \"2|1|0\">");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Current(), c.shown);
  }
}

TEST_F(ListTest, FilesAreTheItemsAndAreReadAgainOnReturn) {
  Write("maps/docks.map", "x");
  Write("maps/arena.map", "x");
  Write("maps/notes.txt", "x");
  ListControl* list = FirstAs<ListControl>("<list \"ignored\" files maps/ .map cvar ui_map>");
  ASSERT_NE(list, nullptr);
  // The folder's files replace the written items. They come sorted, without their extension, and
  // notes.txt is left out because it does not end in .map.
  EXPECT_EQ(list->Items(), (std::vector<std::string>{"arena", "docks"}));
  // The list starts at its first item, "arena", so one step reaches "docks"; the cvar gets the
  // file's name, not an index.
  Click(*list);
  EXPECT_EQ(Engine().cvars.Text("ui_map"), "docks");
  EXPECT_EQ(Shown(*list), "docks");
  // "cliffs" sorts before "docks" and moves it from index 1 to 2. Keeping the old index would
  // silently change the choice to another map.
  Write("maps/cliffs.map", "x");
  list->PageEntered();
  EXPECT_EQ(list->Items(), (std::vector<std::string>{"arena", "cliffs", "docks"}));
  EXPECT_EQ(list->Current(), 2);  // still the one the cvar names
}

// The same rereading, reached through the menu commands instead of a direct call to PageEntered.
// The pointer to the list is used after the other page has come and gone, so the first page must
// keep its controls while it is covered.
TEST_F(ListTest, FilesAreReadAgainWhenThePageComesBack) {
  Write("maps/arena.map", "x");
  Menu("other", "Other page");
  ListControl* list = FirstAs<ListControl>("<list \"x\" files maps/ .map cvar ui_map>");
  ASSERT_NE(list, nullptr);
  Engine().RunLine("menu other");
  Write("maps/docks.map", "x");
  Engine().RunLine("popmenu");
  ASSERT_NE(Module().menu, nullptr);
  EXPECT_EQ(list->Items(), (std::vector<std::string>{"arena", "docks"}));
}

// With no items there is no index to step to, so neither the click nor the arrow may write the
// cvar.
TEST_F(ListTest, EmptyFolderMakesAnEmptyList) {
  ListControl* list = FirstAs<ListControl>("<list \"x\" files none/ .map cvar ui_map>");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Items().empty());
  Click(*list);
  Press(172);
  EXPECT_EQ(Engine().cvars.Text("ui_map"), "");
}

TEST_F(ListTest, ItemTipFollowsTheChoice) {
  Engine().RunLine("set ui_q 0");
  ListControl* list =
      FirstAs<ListControl>("<list \"Low|High\" cvar ui_q tip \"Picture quality\" itip 1 \"Slow\">");
  ASSERT_NE(list, nullptr);
  // Item 0 has no tip of its own and falls back to the list's general one; item 1 has one, which
  // takes its place.
  EXPECT_EQ(list->GetTip(), std::vector<std::string>{"Picture quality"});
  Engine().RunLine("set ui_q 1");
  EXPECT_TRUE(list->HasTip());
  EXPECT_EQ(list->GetTip(), std::vector<std::string>{"Slow"});
}

// Each of the three lists lacks values at another place: the items, the match texts, and the
// second word of "files". A word without its values is reported and skipped, what was parsed
// before it stays, and the script runs on to its last command.
TEST_F(ListTest, MissingValuesMakeNoCrash) {
  Stm* stm = Open("<list><list \"a|b\" match><list \"a\" files maps/><set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
  for (const char* report :
       {"'list' takes 1 value", "'match' takes 1 value", "'files' takes 2 values"}) {
    EXPECT_NE(Developer().find(std::string("^11 : Command \"list\" : ") +
                               "Unexpected control char (not enough params)\n    " + report + "\n"),
              std::string::npos)
        << report << "\n"
        << Developer();
  }
  ASSERT_EQ(stm->Controls().size(), 3u);
  const auto* none = dynamic_cast<const ListControl*>(stm->Controls()[0].get());
  const auto* two = dynamic_cast<const ListControl*>(stm->Controls()[1].get());
  const auto* one = dynamic_cast<const ListControl*>(stm->Controls()[2].get());
  ASSERT_TRUE(none && two && one);
  EXPECT_TRUE(none->Items().empty());
  EXPECT_EQ(two->Items(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(one->Items(), std::vector<std::string>{"a"});
  // The empty list draws no text; the other two each show their first item.
  EXPECT_EQ(DrawFrame().Texts(), (std::vector<std::string>{"a", "a"}));
  // Counted before any input, so that a cvar created under a missing name would show up as a
  // difference below.
  const std::size_t cvars = Engine().cvars.Count();
  // With no cvar to hold a choice, a click leaves the list as it is.
  Click(*two);
  EXPECT_EQ(Shown(*two), "a");
  // The keys are handed to each control directly, which reaches the empty list too, whatever the
  // focus would allow.
  for (const auto& control : stm->Controls()) {
    control->KeyEvent(141, false);
    control->KeyEvent(172, false);
  }
  EXPECT_EQ(DrawFrame().Texts(), (std::vector<std::string>{"a", "a"}));
  EXPECT_TRUE(Module().queue.Empty());
  EXPECT_EQ(Engine().cvars.Count(), cvars);
  EXPECT_EQ(Engine().cvars.Find("error"), nullptr);
}

TEST_F(ListTest, GreyedListTakesNoSteps) {
  Engine().RunLine("set ui_q 0; set ui_g 1");
  ListControl* list = FirstAs<ListControl>("<list \"a|b\" cvar ui_q grayifeq ui_g 1>");
  ASSERT_NE(list, nullptr);
  // Passed straight to the control, so it is the list itself that has to refuse the step, not the
  // focus.
  list->KeyEvent(141, false);
  EXPECT_EQ(Engine().cvars.Text("ui_q"), "0");
  EXPECT_EQ(Played("select"), 0);
}

// Gives the slider tests pictures of a known size under the names the slider draws, both lying and
// upright, and one more for a knob named by the script.
class SliderTest : public ControlFixture {
 protected:
  // The 4 by 4 size matters to the drawing test: two caps 4 wide leave 120 - 8 = 112 pixels for
  // the bar.
  SliderTest() {
    for (const char* name : {"misc/cap", "misc/button", "misc/bar", "misc/capv", "misc/buttonv",
                             "misc/barv", "gfx/knob"}) {
      Picture(name, 4, 4);
    }
  }
};

TEST_F(SliderTest, ArrowsStepTheCvarBetweenItsBounds) {
  Engine().RunLine("set ui_vol 0");
  SliderControl* slider = FocusedFirstAs<SliderControl>("<slider cvar ui_vol>");
  ASSERT_NE(slider, nullptr) << Developer();
  Press(173);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 0.1f);
  EXPECT_EQ(Played("hilite"), 1);
  // Nine of these presses go from 0.1 to 1.0 and the other six must change nothing.
  for (int i = 0; i < 15; ++i) {
    Press(173);
  }
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 1.0f);
  // A single step down gives 0.9 at once, so the presses beyond the maximum were not stored up.
  Press(172);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 0.9f);
  for (int i = 0; i < 15; ++i) {
    Press(172);
  }
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 0.0f);
}

TEST_F(SliderTest, MaximumAndStepFromTheScript) {
  Engine().RunLine("set ui_fov 4");
  ASSERT_NE(FocusedFirst("<slider cvar ui_fov cvarmax 10 step 2>"), nullptr);
  Press(173);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_fov"), 6.0f);
  // From 6 the presses give 8, 10 and 10; the last one is stopped by the maximum.
  Press(173);
  Press(173);
  Press(173);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_fov"), 10.0f);
}

// A range that is no multiple of its step: the knob stops at the steps and at
// the maximum.
struct SliderStopCase {
  const char* name;
  const char* start;
  int key;
  float expected;
};

// googletest finds this overload by argument lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const SliderStopCase& c, std::ostream* out) {
  *out << c.name;
}

class SliderStopTest : public SliderTest, public ::testing::WithParamInterface<SliderStopCase> {};

// With a maximum of 10 and a step of 3 the stops are 0, 3, 6, 9 and 10, the last gap being only 1
// wide.
TEST_P(SliderStopTest, KeysReachEveryStopAndTheMaximum) {
  const SliderStopCase& c = GetParam();
  Engine().RunLine(std::string("set ui_fov ") + c.start);
  ASSERT_NE(FocusedFirst("<slider cvar ui_fov cvarmax 10 step 3>"), nullptr) << Developer();
  Press(c.key);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_fov"), c.expected);
}

// A value between stops is first taken to its nearest one: 4 counts as 3, so a step up gives 6,
// not 7. Going down from 10 gives 9 rather than 7, because the maximum is a stop of its own.
const SliderStopCase kSliderStops[] = {
    {"up_from_the_last_step_to_the_maximum", "9", 173, 10.0f},
    {"up_at_the_maximum_stays", "10", 173, 10.0f},
    {"down_from_the_maximum_to_the_last_step", "10", 172, 9.0f},
    {"down_between_steps", "9", 172, 6.0f},
    {"off_step_value_moves_from_its_nearest_stop", "4", 173, 6.0f},
    {"down_at_zero_stays", "0", 172, 0.0f},
};

// The case name becomes part of the test name, so it has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, SliderStopTest, ::testing::ValuesIn(kSliderStops),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SliderTest, ClickNearTheEndOfAnUnevenRangeGivesTheMaximum) {
  Engine().RunLine("set ui_fov 0");
  SliderControl* slider =
      FirstAs<SliderControl>("<slider cvar ui_fov cvarmax 10 step 3 width 100>");
  ASSERT_NE(slider, nullptr);
  const auto [sx, sy] = Origin(*slider);
  // About 97 hundredths of the way is roughly 9.7, nearer to the maximum than to the step at 9.
  // The second click, at about 8.8, is nearest to 9.
  MouseTo(sx + 97, sy + 8);
  Press(141);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_fov"), 10.0f);
  MouseTo(sx + 88, sy + 8);
  Press(141);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_fov"), 9.0f);
}

TEST_F(SliderTest, ClickPutsTheKnobUnderTheMouseOnAStep) {
  Engine().RunLine("set ui_vol 0");
  SliderControl* slider = FirstAs<SliderControl>("<slider cvar ui_vol width 100>");
  ASSERT_NE(slider, nullptr);
  const auto [sx, sy] = Origin(*slider);
  // Roughly 0.72 of the width, which is rounded to the step at 0.7; the click at 99 is rounded up
  // to the full 1.0.
  MouseTo(sx + 72, sy + 8);
  Press(141);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 0.7f);
  MouseTo(sx + 99, sy + 8);
  Press(141);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 1.0f);
}

// Tab puts the cursor on the middle of the slider; Enter's click lands
// nowhere, so it leaves the value the arrows set. A click there does not.
TEST_F(SliderTest, EnterKeepsTheValueAndAClickAtTheCursorMovesTheKnob) {
  // Both key codes for Enter have to behave alike.
  for (const int enter : {13, 10}) {
    exports_->CloseMenus(1);
    Engine().RunLine("set ui_vol 0.3");
    SliderControl* slider = FocusedFirstAs<SliderControl>("<slider cvar ui_vol width 100>");
    ASSERT_NE(slider, nullptr) << Developer();
    const auto [sx, sy] = Origin(*slider);
    // The cursor stands at the middle, worth 0.5, while the cvar holds 0.3. Without that gap a
    // click made by Enter would go unnoticed.
    ASSERT_EQ(Module().menu->MouseX(), sx + 50);
    Press(enter);
    EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 0.3f) << enter;
    Press(173);
    Press(enter);
    EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 0.4f) << enter;
    // A real click at the very same place does move the knob, which shows that the cursor was over
    // the slider all along.
    Press(141);
    EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 0.5f) << enter;
  }
}

// A click on the knob where it is drawn leaves the value as it is, at both
// ends and between them.
TEST_F(SliderTest, AClickOnTheKnobLeavesItsValue) {
  // Both ends, the middle and a value between them. Drawing turns a value into a place and a click
  // turns a place into a value, so the two sums must be exact opposites, the knob's own width
  // included.
  for (const char* value : {"0", "60", "120", "35"}) {
    SCOPED_TRACE(value);
    exports_->CloseMenus(1);
    Engine().RunLine(std::string("set cg_fov ") + value);
    SliderControl* slider =
        FirstAs<SliderControl>("<slider cvar cg_fov cvarmax 120 step 5 width 180>");
    ASSERT_NE(slider, nullptr);
    const auto knobs = PicsOf(DrawFrame(), "misc/button");
    ASSERT_EQ(knobs.size(), 1u);
    // The range has 120 / 5 = 24 steps over at most 180 pixels, about 7.5 pixels each, so rounding
    // the centre to a whole pixel cannot reach the next stop.
    MouseTo(static_cast<int>(std::lround(knobs[0].x + knobs[0].w / 2.0f)),
            static_cast<int>(knobs[0].y + knobs[0].h / 2.0f));
    Press(141);
    EXPECT_FLOAT_EQ(Engine().cvars.Value("cg_fov"), std::stof(value));
  }
}

TEST_F(SliderTest, DrawsBarCapsAndKnobAtTheValue) {
  Engine().RunLine("set ui_vol 0.5");
  SliderControl* slider = FirstAs<SliderControl>("<slider cvar ui_vol>");
  ASSERT_NE(slider, nullptr);
  // 120 by 16 by default.
  EXPECT_EQ(HitSize(*slider), std::make_pair(120, 16));
  const auto [sx, sy] = Origin(*slider);
  const float x = static_cast<float>(sx);
  const float y = static_cast<float>(sy);
  const auto& list = DrawFrame();
  const auto caps = PicsOf(list, "misc/cap");
  ASSERT_EQ(caps.size(), 2u);
  EXPECT_FLOAT_EQ(caps[0].x, x);
  EXPECT_FLOAT_EQ(caps[0].w, 4.0f);
  // The right cap is the left one mirrored.
  EXPECT_FLOAT_EQ(caps[1].x, x + 120.0f);
  // Drawn leftwards from the right edge, the cap covers the last 4 pixels, 116 to 120, and stays
  // inside the slider.
  EXPECT_FLOAT_EQ(caps[1].w, -4.0f);
  const auto bars = PicsOf(list, "misc/bar");
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_FLOAT_EQ(bars[0].x, x + 4.0f);
  EXPECT_FLOAT_EQ(bars[0].w, 112.0f);
  EXPECT_FLOAT_EQ(bars[0].y + bars[0].h / 2.0f, y + 8.0f);  // across the middle
  const auto knobs = PicsOf(list, "misc/button");
  ASSERT_EQ(knobs.size(), 1u);
  // At half the range the knob's centre is at half of 120.
  EXPECT_FLOAT_EQ(knobs[0].x + knobs[0].w / 2.0f, x + 60.0f);
  EXPECT_FLOAT_EQ(knobs[0].h, 16.0f);
  // Both ends of the range.
  Engine().RunLine("set ui_vol 0");
  // At zero the knob's left edge, not its centre, is on the slider's edge, so no part of it sticks
  // out.
  EXPECT_FLOAT_EQ(PicsOf(DrawFrame(), "misc/button").at(0).x, x);
  // Beyond the maximum of 1 the knob is drawn at the end, with its right edge on the slider's
  // right edge.
  Engine().RunLine("set ui_vol 7");
  const host::PicCall full = PicsOf(DrawFrame(), "misc/button").at(0);
  EXPECT_FLOAT_EQ(full.x + full.w, x + 120.0f);
}

// Screen y grows downwards while the value grows upwards, so an upright slider has its zero at y +
// 100 and its maximum at y. It also answers to the up arrow instead of the sideways ones.
TEST_F(SliderTest, VerticalSliderStandsUpWithItsOwnPictures) {
  Engine().RunLine("set ui_vol 0");
  SliderControl* slider =
      FocusedFirstAs<SliderControl>("<slider cvar ui_vol vertical width 16 height 100>");
  ASSERT_NE(slider, nullptr);
  const float y = static_cast<float>(Origin(*slider).second);
  auto& list = DrawFrame();
  EXPECT_TRUE(PicsOf(list, "misc/cap").empty());
  EXPECT_EQ(PicsOf(list, "misc/capv").size(), 2u);
  EXPECT_EQ(PicsOf(list, "misc/barv").size(), 1u);
  const auto knob = PicsOf(list, "misc/buttonv");
  ASSERT_EQ(knob.size(), 1u);
  EXPECT_FLOAT_EQ(knob[0].y + knob[0].h, y + 100.0f);  // nothing: at the bottom
  // Up raises it.
  Press(170);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 0.1f);
  Press(173);  // the sideways arrows do nothing
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 0.1f);
  Engine().RunLine("set ui_vol 1");
  EXPECT_FLOAT_EQ(PicsOf(DrawFrame(), "misc/buttonv").at(0).y, y);
}

TEST_F(SliderTest, ClickOnAVerticalSliderCountsFromTheBottom) {
  Engine().RunLine("set ui_vol 0");
  SliderControl* slider =
      FirstAs<SliderControl>("<slider cvar ui_vol vertical width 16 height 100>");
  ASSERT_NE(slider, nullptr);
  const auto [sx, sy] = Origin(*slider);
  // 20 pixels from the top of 100 is 80 from the bottom, hence 0.8; counting from the top would
  // give 0.2.
  MouseTo(sx + 8, sy + 20);
  Press(141);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 0.8f);
}

// The script's picture takes the place of the default knob, which must then not be drawn as well.
TEST_F(SliderTest, ButtonNamesItsOwnKnob) {
  ASSERT_NE(First("<slider cvar ui_vol button gfx/knob>"), nullptr);
  const auto& list = DrawFrame();
  EXPECT_EQ(PicsOf(list, "gfx/knob").size(), 1u);
  EXPECT_TRUE(PicsOf(list, "misc/button").empty());
}

TEST_F(SliderTest, MissingPicturesDrawNothingBroken) {
  // Pictures the data folder does not have still get their calls (the
  // engine shows its own stand-in) and the value still moves.
  Engine().RunLine("set ui_vol 0");
  ASSERT_NE(FocusedFirst("<slider cvar ui_vol button gfx/none>"), nullptr);
  EXPECT_EQ(PicsOf(DrawFrame(), "gfx/none").size(), 1u);
  Press(173);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_vol"), 0.1f);
}

struct RangeCase {
  const char* name;
  const char* words;
  float afterOneStep;  // from 0
};

void PrintTo(const RangeCase& c, std::ostream* out) {
  *out << c.name;
}

class SliderRangeTest : public SliderTest, public ::testing::WithParamInterface<RangeCase> {};

// One step up from 0 shows which step is in use, and through it the maximum, since the default
// step is a tenth of the maximum.
TEST_P(SliderRangeTest, BadBoundsAndStepsFallBackToTheDefaults) {
  Engine().RunLine("set ui_v 0");
  ASSERT_NE(FocusedFirst(std::string("<slider cvar ui_v ") + GetParam().words + ">"), nullptr);
  Press(173);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_v"), GetParam().afterOneStep);
}

// A bad maximum becomes 1, so the step is 0.1. With a maximum of 10, a step of zero or one larger
// than the range becomes 10 / 10 = 1, while a negative step only loses its sign.
const RangeCase kRangeCases[] = {
    {"zero_max", "cvarmax 0", 0.1f},
    {"negative_max", "cvarmax -5", 0.1f},
    {"word_max", "cvarmax lots", 0.1f},
    {"zero_step", "cvarmax 10 step 0", 1.0f},
    {"negative_step_is_its_size", "cvarmax 10 step -2", 2.0f},
    {"step_past_the_max", "cvarmax 10 step 50", 1.0f},
    {"missing_values", "cvarmax", 0.1f},
};

INSTANTIATE_TEST_SUITE_P(Table, SliderRangeTest, ::testing::ValuesIn(kRangeCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SliderTest, WithoutACvarItMovesNothingAndDoesNotCrash) {
  SliderControl* slider = FirstAs<SliderControl>("<slider>");
  ASSERT_NE(slider, nullptr);
  const auto [sx, sy] = Origin(*slider);
  // Gives -1 unless exactly one knob is drawn, so a missing or doubled knob fails the comparisons
  // too.
  const auto knobAt = [&] {
    const auto knobs = PicsOf(DrawFrame(), "misc/button");
    return knobs.size() == 1 ? knobs[0].x : -1.0f;
  };
  // The knob rests at the start and stays there.
  EXPECT_FLOAT_EQ(knobAt(), static_cast<float>(sx));
  const std::size_t cvars = Engine().cvars.Count();
  Press(173);
  EXPECT_FLOAT_EQ(knobAt(), static_cast<float>(sx));
  // This far along, a slider with a cvar would jump close to its maximum.
  MouseTo(sx + 100, sy + 8);
  Press(141);
  EXPECT_FLOAT_EQ(knobAt(), static_cast<float>(sx));
  EXPECT_FLOAT_EQ(slider->Fraction(), 0.0f);
  // The input must not have created a cvar to hold the value.
  EXPECT_EQ(Engine().cvars.Count(), cvars);
}

TEST_F(SliderTest, GreyedSliderIsDrawnGreyAndTheColourIsGivenBack) {
  Engine().RunLine("set ui_v 0.5; set ui_g 1");
  ASSERT_NE(First("<slider cvar ui_v grayifeq ui_g 1><text \"After\">"), nullptr) << Developer();
  const host::ColourF grey{0.5f, 0.5f, 0.5f, 0.75f};
  // Kept as a copy because it also holds the drawing state left at the end of the frame.
  host::DisplayList frame = DrawFrame();
  const auto knob = PicsOf(frame, "misc/button");
  ASSERT_EQ(knob.size(), 1u);
  EXPECT_EQ(knob[0].colour, grey);
  // Were the grey left set, whatever is drawn after the slider would be tinted too.
  EXPECT_EQ(frame.Current().colour, host::kWhite);
  Engine().RunLine("set ui_g 0");
  frame = DrawFrame();
  ASSERT_EQ(PicsOf(frame, "misc/button").size(), 1u);
  EXPECT_EQ(PicsOf(frame, "misc/button")[0].colour, host::kWhite);
}

TEST_F(SliderTest, GreyedSliderDoesNotMove) {
  Engine().RunLine("set ui_v 0; set ui_g 1");
  Control* slider = First("<slider cvar ui_v grayifeq ui_g 1>");
  ASSERT_NE(slider, nullptr);
  // The focus passes over it, so the key is handed to it directly.
  EXPECT_FALSE(TabTo(*slider));
  slider->KeyEvent(173, false);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("ui_v"), 0.0f);
}

using MeterTest = ControlFixture;

TEST_F(MeterTest, ShowsTheCvarAsAShareOfTheFullValue) {
  Engine().RunLine("set ui_hp 50");
  MeterControl* meter = FirstAs<MeterControl>("<meter cvar ui_hp tint 0xff00ff00>");
  ASSERT_NE(meter, nullptr) << Developer();
  const auto [sx, sy] = Origin(*meter);
  auto boxes = DrawFrame().Of<host::BoxCall>();
  ASSERT_EQ(boxes.size(), 2u);
  // The empty part is drawn first at full size, 100 by 8 by default, and the filled part is laid
  // over it.
  EXPECT_EQ(boxes[0], (host::BoxCall{sx, sy, 100, 8, 0x80000000u}));  // the empty part
  EXPECT_EQ(boxes[1], (host::BoxCall{sx, sy, 50, 8, 0xff00ff00u}));
  Engine().RunLine("set ui_hp 250");
  boxes = DrawFrame().Of<host::BoxCall>();
  ASSERT_EQ(boxes.size(), 2u);
  // 250 of 100 is cut to a full bar, so the fill stays inside the box.
  EXPECT_EQ(boxes[1].w, 100);
  Engine().RunLine("set ui_hp -20");
  // Below zero there is nothing to fill, and only the empty part is drawn.
  EXPECT_EQ(DrawFrame().Of<host::BoxCall>().size(), 1u);
}

TEST_F(MeterTest, GreyedMeterFillsInHalfTheBrightness) {
  Engine().RunLine("set ui_hp 50; set ui_g 1");
  ASSERT_NE(First("<meter cvar ui_hp tint 0xff00ff00 grayifeq ui_g 1>"), nullptr);
  auto boxes = DrawFrame().Of<host::BoxCall>();
  ASSERT_EQ(boxes.size(), 2u);
  // The tint is multiplied by the grey: green 255 * 0.5 gives 127 (7f) and alpha 255 * 0.75 gives
  // 191 (bf), fractions dropped.
  EXPECT_EQ(boxes[1].colour, 0xbf007f00u);
  Engine().RunLine("set ui_g 0");
  boxes = DrawFrame().Of<host::BoxCall>();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].colour, 0xff00ff00u);
}

TEST_F(MeterTest, ChangeIsTheFullValueAndTheBorderIsKeptFree) {
  Engine().RunLine("set ui_ammo 50");
  MeterControl* meter =
      FirstAs<MeterControl>("<meter cvar ui_ammo change 200 border 1 0 0xff0000ff btint 0>");
  ASSERT_NE(meter, nullptr);
  // "change" sets the value that counts as full: 50 / 200 = 0.25, or 25 of the 100 pixels.
  EXPECT_FLOAT_EQ(meter->Fraction(), 0.25f);
  const auto [sx, sy] = Origin(*meter);
  const auto boxes = DrawFrame().Of<host::BoxCall>();
  ASSERT_FALSE(boxes.empty());
  // The border pushes the fill in by one pixel on both axes. A "btint" of 0 leaves out the empty
  // part, so the fill is the first box, in white as no tint was given.
  EXPECT_EQ(boxes[0], (host::BoxCall{sx + 1, sy + 1, 25, 8, 0xffffffffu}));
}

TEST_F(MeterTest, TimedMeterFillsByItself) {
  At(10000);
  MeterControl* meter = FirstAs<MeterControl>("<meter timed change 4>");
  ASSERT_NE(meter, nullptr) << Developer();
  At(12000);  // its time runs from when it is first shown
  DrawFrame();
  EXPECT_FLOAT_EQ(meter->Fraction(), 0.0f);
  // One second of four gives 25 pixels. Counted from when the meter was made, at 10000, it would
  // already be three seconds and 75 pixels.
  At(13000);
  const auto boxes = DrawFrame().Of<host::BoxCall>();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].w, 25);
  At(60000);
  // 48 seconds after the start the share is held at 1.
  EXPECT_FLOAT_EQ(meter->Fraction(), 1.0f);
}

// Neither a meter without the word "cvar" nor one with the word but no name has a value to show.
// Both are reported and left out, and the script goes on.
TEST_F(MeterTest, WithoutACvarItIsNotMade) {
  Stm* stm = Open("<meter change 5><meter cvar><set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_TRUE(stm->Controls().empty());
  const std::string& dev = Developer();
  const auto first = dev.find("Unable to create meter");
  ASSERT_NE(first, std::string::npos) << dev;
  // The search starts just past the first report, so it succeeds only if there is a second one.
  EXPECT_NE(dev.find("Unable to create meter", first + 1), std::string::npos) << dev;
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

TEST_F(MeterTest, WorksOnAHudWithoutMenus) {
  Engine().RunLine("set ui_hp 30");
  Hud("status", "<meter cvar ui_hp tint 0xff0000ff><ctext cvar ui_hp atext \"Health\">");
  Engine().RunLine("hud status");
  ASSERT_EQ(Module().menu, nullptr);
  const auto& list = DrawFrame();
  bool bar = false;
  // Looks for the fill by width and colour, since this test does not depend on where the HUD
  // places it.
  for (const host::BoxCall& box : list.Of<host::BoxCall>()) {
    bar = bar || (box.w == 30 && box.colour == 0xff0000ffu);
  }
  EXPECT_TRUE(bar) << list.Dump();
  EXPECT_TRUE(HasText(list, "Health"));
  EXPECT_TRUE(HasText(list, "30"));
}

TEST_F(MeterTest, BadFullValueFallsBackToAHundred) {
  Engine().RunLine("set ui_hp 50");
  MeterControl* meter = FirstAs<MeterControl>("<meter cvar ui_hp change -3>");
  ASSERT_NE(meter, nullptr);
  // A full value of -3 is replaced by 100, so 50 is half.
  EXPECT_FLOAT_EQ(meter->Fraction(), 0.5f);
}

}  // namespace
}  // namespace menus
