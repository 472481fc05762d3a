/*
 * Checks the keywords that controls share, and their effect on layout, drawing, keys and tips, by
 * opening small page texts and looking at the result. Cvars or files are prepared, First or Open
 * reads the text, then a key, a step or a drawn frame puts the control to work. Results are read
 * from the control's fields, the display list, the command queue, the cvars or the developer
 * messages. Whatever the parser needs must be set before opening, while conditions that are asked
 * later may change afterwards. Tables hold the cases that differ only in text and expected result.
 */
#include "menus/pages/control.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "menus/controls/control_fixture.h"
#include "menus/core/command_queue.h"
#include "menus/core/script_reader.h"

namespace menus {
namespace {

using ControlTest = ControlFixture;

// The filled boxes of one colour a frame drew, in order.
std::vector<host::BoxCall> BoxesOf(const host::DisplayList& list, engine::Colour colour) {
  std::vector<host::BoxCall> out;
  for (const host::BoxCall& box : list.Of<host::BoxCall>()) {
    // The whole 32-bit value must match, alpha included, so a box of the same hue with another
    // alpha is left out.
    if (box.colour == colour) {
      out.push_back(box);
    }
  }
  return out;
}

// One common keyword line on a blank control and what it leaves in the
// control and its first frame drawn.
struct KeywordCase {
  const char* name;
  // Goes into the page text right after "<blank ", with the closing bracket added by the test.
  const char* block;
  // Receives the control after its first frame, so it can look at fields set by parsing as well as
  // values worked out for the screen.
  std::function<void(Control&, host::Engine&, const host::DisplayList&, CommandQueue&)> check;
};

// gtest finds this by argument type and prints the case name when a test fails, instead of the raw
// bytes of the struct.
void PrintTo(const KeywordCase& c, std::ostream* out) {
  *out << c.name;
}

class CommonKeywordTest : public ControlFixture,
                          public ::testing::WithParamInterface<KeywordCase> {};

TEST_P(CommonKeywordTest, SetsItsFields) {
  // Must be written before the page is opened, because the cases use the names gold and big while
  // their block is read.
  Write("menus/defines.rmf", "<stm><tint gold 0xff00d7ff><const big 7.5></stm>");
  const KeywordCase& c = GetParam();
  Control* control = First(std::string("<tab 40 100><blank ") + c.block + ">");
  ASSERT_NE(control, nullptr) << Developer();
  // The frame is drawn while the arguments are evaluated, thus before any line of the check runs.
  // The queue is passed by reference and shows commands that the check itself causes.
  c.check(*control, Engine(), DrawFrame(), Module().queue);
}

const KeywordCase kKeywordCases[] = {
    {"tint_sets_both", "tint gold",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       EXPECT_EQ(c.colours.tint, 0xff00d7ffu);
       EXPECT_EQ(c.colours.atint, 0xff00d7ffu);
     }},
    {"atint_alone", "atint 0x11223344",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       EXPECT_EQ(c.colours.atint, 0x11223344u);
       // The reverse does not hold: atint leaves tint at its default of opaque white.
       EXPECT_EQ(c.colours.tint, 0xffffffffu);
     }},
    {"other_tints", "btint 1 ctint 2 dtint 3",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       EXPECT_EQ(c.colours.btint, 1u);
       EXPECT_EQ(c.colours.ctint, 2u);
       EXPECT_EQ(c.colours.dtint, 3u);
     }},
    {"flags", "noshade noscale archive clickable",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       EXPECT_TRUE(c.flags.noshade && c.place.noscale && c.cvarLink.archive && c.flags.clickable);
       // The word clickable alone gives the control nothing to do, so it still takes no clicks.
       // The cases with inc, key or tip show what does make it take them.
       EXPECT_FALSE(c.TakesClicks());
     }},
    {"scale_then_width", "scale 2 width 100 height 10",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       // The field keeps the width as written, and only the size on screen is multiplied: 100 * 2
       // = 200 and 10 * 2 = 20.
       EXPECT_EQ(c.place.width, 100);
       EXPECT_EQ(HitSize(c), std::make_pair(200, 20));
     }},
    {"border_adds_twice_its_thickness", "border 3 0 gold width 100 height 10",
     [](Control& c, host::Engine&, const host::DisplayList& drawn, CommandQueue&) {
       const std::vector<host::BoxCall> sides = BoxesOf(drawn, 0xff00d7ffu);
       ASSERT_EQ(sides.size(), 4u);
       // Top, bottom, left and right, 3 pixels thick round 106 by 16.
       EXPECT_EQ(sides[0].w, 106);
       EXPECT_EQ(sides[0].h, 3);
       // The outer height is 10 + 2 * 3 = 16, so the bottom side starts at 16 - 3 = 13 below the
       // top one.
       EXPECT_EQ(sides[1].y - sides[0].y, 13);
       EXPECT_EQ(sides[2].w, 3);
       // The left and right sides span only the inner height, since the top and bottom sides
       // already cover the corners.
       EXPECT_EQ(sides[2].h, 10);
       EXPECT_EQ(HitSize(c), std::make_pair(106, 16));
     }},
    {"noborder_keeps_the_outer_size", "border 3 0 gold width 100 noborder",
     [](Control& c, host::Engine&, const host::DisplayList& drawn, CommandQueue&) {
       EXPECT_TRUE(BoxesOf(drawn, 0xff00d7ffu).empty());
       // Only the drawing is turned off. The 2 * 3 pixels that border added to the width stay,
       // hence 106 and not 100.
       EXPECT_EQ(HitSize(c).first, 106);
     }},
    {"scalex_and_scaley", "scalex 2 scaley 3 width 10 height 10",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       EXPECT_FLOAT_EQ(c.place.scalex, 2.0f);
       EXPECT_FLOAT_EQ(c.place.scaley, 3.0f);
       EXPECT_EQ(HitSize(c), std::make_pair(20, 30));
     }},
    {"negative_scale_is_ignored", "scale -2 width 10",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       // The refused value leaves the scale at 1 and does not end the block, as the width after it
       // is still read.
       EXPECT_FLOAT_EQ(c.place.scalex, 1.0f);
       EXPECT_EQ(c.screen.width, 10);
     }},
    {"huge_width_is_capped", "width 99999999",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       // The cap is the largest signed 16-bit value.
       EXPECT_EQ(c.place.width, 32767);
     }},
    {"offsets_follow_the_scale", "scale 2 xoff 5 yoff -3 boltx 4 bolty 1",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       // First in the flow, so where the offsets alone put it.
       int sx = 0;
       int sy = 0;
       c.ScreenPosition(sx, sy);
       // Offsets and bolt points are multiplied by the scale like sizes are: 5 * 2 = 10, -3 * 2 =
       // -6, 4 * 2 = 8 and 1 * 2 = 2.
       EXPECT_EQ(sx, 10);
       EXPECT_EQ(sy, -6);
       EXPECT_EQ(c.screen.boltx, 8);
       EXPECT_EQ(c.screen.bolty, 2);
     }},
    {"inc_mod_change", "inc big mod 3.5 change 0.25",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       // The number comes from the constant big in the defines file, so a name can stand where a
       // number is expected.
       EXPECT_FLOAT_EQ(c.cvarLink.inc, 7.5f);
       EXPECT_FLOAT_EQ(c.cvarLink.mod, 3.5f);
       EXPECT_FLOAT_EQ(c.cvarLink.change, 0.25f);
       EXPECT_TRUE(c.TakesClicks());
     }},
    {"cvar_and_cvaralpha", "cvar ui_x cvaralpha ui_fade",
     [](Control& c, host::Engine& e, const host::DisplayList&, CommandQueue&) {
       e.cvars.Set("ui_x", "42");
       // The cvar gets its value after the block was read, so the text must be fetched on each
       // call and not kept from parsing.
       EXPECT_EQ(c.CvarText(), "42");
       ASSERT_NE(c.cvarLink.alpha, nullptr);
       // Nothing in this case sets ui_fade, so it starts at 1 without help from the page.
       EXPECT_EQ(e.cvars.Text("ui_fade"), "1");
     }},
    {"key_actions_newest_first", "key x \"say one\" key any \"say two\"",
     [](Control& c, host::Engine& e, const host::DisplayList&, CommandQueue& queue) {
       c.KeyEvent(e.keys.NameToNumber("x"), false);
       // Both actions answer to x. The one written last comes first, although it is the general
       // "any" and the other names the key.
       EXPECT_EQ(queue.Lines(), (std::deque<std::string>{"say two", "say one"}));
       queue.Clear();
       // Any other key finds only "any".
       c.KeyEvent('y', false);
       EXPECT_EQ(queue.Lines(), std::deque<std::string>{"say two"});
       EXPECT_TRUE(c.TakesClicks());
     }},
    {"ckey_switch", "ckey ANY ui_sw \"a\" \"b\"",
     [](Control& c, host::Engine& e, const host::DisplayList&, CommandQueue& queue) {
       // The switch has no value yet and counts as 0, which picks the first command. Once it is 1
       // the second is picked. The key name ANY works in capitals too.
       c.KeyEvent('q', false);
       e.cvars.Set("ui_sw", "1");
       c.KeyEvent('r', false);
       EXPECT_EQ(queue.Lines(), (std::deque<std::string>{"a", "b"}));
     }},
    {"next_clicks_to_the_next_menu", "next",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue& queue) {
       // Unlike "key any", next answers to the click alone, so an ordinary key must leave the
       // queue empty.
       c.KeyEvent('q', false);
       EXPECT_TRUE(queue.Empty());
       c.KeyEvent(141, false);
       EXPECT_EQ(queue.Lines(), std::deque<std::string>{"menu $menu_next"});
     }},
    {"tip", "tip \"Saves and restarts\"",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       EXPECT_TRUE(c.HasTip());
       EXPECT_EQ(c.GetTip(), std::vector<std::string>{"Saves and restarts"});
       EXPECT_TRUE(c.TakesClicks());
     }},
    {"itip_grows_the_list", "itip 2 \"third\"",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       // Index 2 needs three entries, so the list grows to that size and the entries 0 and 1 stay
       // empty.
       ASSERT_EQ(c.tip.items.size(), 3u);
       EXPECT_TRUE(c.tip.items[0].empty());
       EXPECT_EQ(c.tip.items[2], std::vector<std::string>{"third"});
     }},
    {"itip_out_of_range_is_refused", "itip 100000 \"x\"",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       // The index is checked before the list grows, otherwise one bad number in a page would
       // allocate a hundred thousand entries.
       EXPECT_TRUE(c.tip.items.empty());
     }},
    {"tab_takes_the_stops_in_turn", "tab",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       // The stops come from the "<tab 40 100>" that the test puts before each block. This is the
       // first tab to ask, so it gets 40 and not 100.
       EXPECT_EQ(c.tab, 40);
     }},
    {"align_words", "align right",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       EXPECT_EQ(c.align, 3);
     }},
    {"link_names_the_first_cvar", "link ui_mode link ui_other",
     [](Control& c, host::Engine&, const host::DisplayList&, CommandQueue&) {
       ASSERT_NE(c.cvarLink.link, nullptr);
       // The second link does not replace the first. LinkWatchesTheFirstCvarOnly shows what
       // follows from that for the page.
       EXPECT_STREQ(c.cvarLink.link->name, "ui_mode");
     }},
};

// The case names become test names, so gtest needs them to be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Table, CommonKeywordTest, ::testing::ValuesIn(kKeywordCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Only the first "link" is watched: a change of the second cvar leaves the
// block as it was read.
TEST_F(ControlTest, LinkWatchesTheFirstCvarOnly) {
  Stm* stm = Open("<blank link ui_mode link ui_other>");
  ASSERT_NE(stm, nullptr);
  // The values at opening are the ones compared against, so a page that was just read counts as
  // unchanged.
  EXPECT_FALSE(stm->LinkChanged());
  Engine().cvars.Set("ui_other", "1");
  EXPECT_FALSE(stm->LinkChanged());
  Engine().cvars.Set("ui_mode", "1");
  EXPECT_TRUE(stm->LinkChanged());
}

TEST_F(ControlTest, NoscaleKeepsTheSizeAtEveryScreenSize) {
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1024, 768}, std::pair{1920, 1080}}) {
    // The new size is set before the page is opened, so that the layout is made for it.
    NewScreen(w, h);
    Stm* stm = Open(
        "<blank width 100 height 20><br><blank width 100 height 20 noscale><br>"
        "<text \"Fixed\" noscale><text \"Grows\"><br>"
        "<blank width 10 height 10 xoff 20 yoff 4 noscale>");
    ASSERT_NE(stm, nullptr);
    ASSERT_EQ(stm->Controls().size(), 5u);
    // Offsets read before the word are kept in pixels too.
    const auto [ox, oy] = Origin(*stm->Controls()[4]);
    // Under the line above it, which ends where the larger text does.
    const int above = Origin(*stm->Controls()[3]).second + HitSize(*stm->Controls()[3]).second;
    EXPECT_EQ(ox, 20) << w;
    EXPECT_EQ(oy, above + 4) << w;
    // The scaled blank follows the screen; the other stays 100 by 20.
    EXPECT_EQ(HitSize(*stm->Controls()[0]), std::make_pair(100 * w / 640, 20 * h / 480)) << w;
    EXPECT_EQ(HitSize(*stm->Controls()[1]), std::make_pair(100, 20)) << w;
    const auto& list = DrawFrame();
    const auto fixed = TextsOf(list, "Fixed");
    const auto grows = TextsOf(list, "Grows");
    ASSERT_EQ(fixed.size(), 1u);
    ASSERT_EQ(grows.size(), 1u);
    EXPECT_FLOAT_EQ(fixed[0].scale, 1.0f) << w;
    // Text is scaled by the screen height alone, so at 1080 lines the factor is 1080 / 480 = 2.25.
    EXPECT_FLOAT_EQ(grows[0].scale, static_cast<float>(h) / 480.0f) << w;
    EXPECT_EQ(HitSize(*stm->Controls()[2]).first, 40) << w;  // five letters of 8
  }
}

TEST_F(ControlTest, UnknownAlignWordIsReportedAndAlignsLeft) {
  Stm* stm = Open("<center><blank align middle><set after 1>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 1u);
  // A bad word does not fall back to the alignment of the block, which would be 1 here, but to
  // left, which is 2.
  EXPECT_EQ(stm->Controls()[0]->align, 2);
  EXPECT_NE(Developer().find("Invalid align parameter"), std::string::npos);
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

TEST_F(ControlTest, AlignmentStartsFromTheBlock) {
  Stm* stm = Open("<center><blank><right><blank>");
  ASSERT_NE(stm, nullptr);
  // Each control takes the alignment in force when it is made. The later "<right>" gives 3 to the
  // second and leaves the first at 1.
  EXPECT_EQ(stm->Controls()[0]->align, 1);
  EXPECT_EQ(stm->Controls()[1]->align, 3);
}

struct ConditionCase {
  const char* name;
  const char* setup;  // console lines
  // Goes inside the blank's own tag and is decided while that tag is read.
  const char* conditions;
  bool stays;
};

void PrintTo(const ConditionCase& c, std::ostream* out) {
  *out << c.name;
}

class CreationConditionTest : public ControlFixture,
                              public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(CreationConditionTest, DecidesWhetherTheControlStays) {
  const ConditionCase& c = GetParam();
  // Has to run before the page is opened: creation conditions are decided once, during parsing,
  // and a later change of the cvar would come too late.
  Engine().RunLine(c.setup);
  Stm* stm = Open(std::string("<blank ") + c.conditions + "><set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_EQ(stm->Controls().size(), c.stays ? 1u : 0u);
  // A control that is dropped must not take the rest of the page with it.
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

// Several conditions in one block are not combined: with v at 0, "ifeq v 1 ifeq v 0" keeps the
// control because the last one holds. Bit numbers wrap at 32, so 33 means 33 - 32 = 1, and that
// bit is set in the value 2. The row with a bare "echo" leaves its cvar unset on purpose, to show
// that it reads as 0.
const ConditionCase kConditionCases[] = {
    {"ifeq_true", "set v 3", "ifeq v 3", true},
    {"ifeq_false", "set v 3", "ifeq v 4", false},
    {"last_condition_decides", "set v 0", "ifeq v 1 ifeq v 0", true},
    {"last_condition_decides_false", "set v 1", "ifeq v 1 ifeq v 0", false},
    {"iflt", "set v 2", "iflt v 3", true},
    {"ifgt", "set v 2", "ifgt v 3", false},
    {"ifle", "set v 3", "ifle v 3", true},
    {"ifge", "set v 2", "ifge v 3", false},
    {"ifne", "set v 2", "ifne v 3", true},
    {"ifset_bit_33_is_bit_1", "set v 2", "ifset v 33", true},
    {"ifset_clear_bit", "set v 2", "ifset v 0", false},
    {"ifclr", "set v 2", "ifclr v 0", true},
    {"ifsame_ignores_case", "set v Hello", "ifsame v hELLO", true},
    {"ifnotsame", "set v Hello", "ifnotsame v hello", false},
    {"ifblank", "set v \"\"", "ifblank v", true},
    {"ifnotblank", "set v x", "ifnotblank v", true},
    {"missing_cvar_reads_zero", "echo", "ifeq nothing 0", true},
};

INSTANTIATE_TEST_SUITE_P(Table, CreationConditionTest, ::testing::ValuesIn(kConditionCases),
                         [](const auto& p) { return std::string(p.param.name); });

struct GrayCase {
  const char* name;
  const char* condition;
  // Given to the cvar g only after the control exists, so the answer cannot come from parsing.
  const char* value;
  bool grayed;
};

void PrintTo(const GrayCase& c, std::ostream* out) {
  *out << c.name;
}

class GrayTest : public ControlFixture, public ::testing::WithParamInterface<GrayCase> {};

TEST_P(GrayTest, IsAskedEveryTime) {
  const GrayCase& c = GetParam();
  Control* control = First(std::string("<blank ") + c.condition + ">");
  ASSERT_NE(control, nullptr);
  // Here the order is the reverse of the creation conditions: the control is made first, and
  // IsGrayed reads the cvar when it is called.
  Engine().cvars.Set("g", c.value);
  EXPECT_EQ(control->IsGrayed(false), c.grayed);
  // Ignoring the conditions leaves only the fixed kinds.
  EXPECT_FALSE(control->IsGrayed(true));
}

// The number after grayifset and grayifclr is a bit position and not a mask: 2 stands for the
// value 4, so g at 4 has it set. Text is compared without regard to case, hence "off" equals OFF.
// Of two conditions the last one replaces the first, so g at 1 does not grey the control when the
// last asks for 2.
const GrayCase kGrayCases[] = {
    {"gt_above", "grayifgt g 0.5", "0.7", true},
    {"gt_below", "grayifgt g 0.5", "0.3", false},
    {"lt", "grayiflt g 0.5", "0.3", true},
    {"le", "grayifle g 0.5", "0.5", true},
    {"ge", "grayifge g 0.5", "0.4", false},
    {"ne", "grayifne g 1", "1", false},
    {"eq", "grayifeq g 1", "1", true},
    {"set", "grayifset g 2", "4", true},
    {"clr", "grayifclr g 2", "4", false},
    {"same", "grayifsame g OFF", "off", true},
    {"notsame", "grayifnotsame g off", "on", true},
    {"blank", "grayifblank g", "", true},
    {"notblank", "grayifnotblank g", "", false},
    {"only_the_last_counts", "grayifeq g 1 grayifeq g 2", "1", false},
};

INSTANTIATE_TEST_SUITE_P(Table, GrayTest, ::testing::ValuesIn(kGrayCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ControlTest, EngineProtectedCvarGreysWhileConnected) {
  Control* control = First("<blank cvar r_locked>");
  ASSERT_NE(control, nullptr);
  // Find is used without a null check, which relies on the cvar keyword having made r_locked while
  // the block was read.
  Engine().cvars.Find("r_locked")->flags |= 0x20;
  EXPECT_FALSE(control->IsGrayed(true));
  Engine().connectionState = 3;
  // The flag by itself does not grey the control, as the check before this shows. It counts once
  // the connection state is 3, even when the written conditions are ignored.
  EXPECT_TRUE(control->IsGrayed(true));
}

TEST_F(ControlTest, GreyedControlTakesNoKeysUnlessClickable) {
  Engine().cvars.Set("g", "1");
  Stm* stm = Open(
      "<blank width 50 height 20 grayifgt g 0.5 key any \"set hit_a 1\"><br>"
      "<blank width 50 height 20 grayifgt g 0.5 clickable key any \"set hit_b 1\">");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  stm->Controls()[0]->KeyEvent('x', false);
  stm->Controls()[1]->KeyEvent('x', false);
  // Both controls are greyed, since 1 is above 0.5. Only the action of the clickable one reaches
  // the queue.
  EXPECT_EQ(Module().queue.Lines(), std::deque<std::string>{"set hit_b 1"});
}

// A key runs every action that answers to it, the newest first; "any"
// answers to every key.
TEST_F(ControlTest, AKeyRunsItsActionsNewestFirst) {
  Control* control =
      First("<blank key x \"set a 1\" key any \"set b 1\" key y \"set c 1\" key x \"set d 1\">");
  ASSERT_NE(control, nullptr);
  control->KeyEvent('x', false);
  // The action for y is passed over, and the other three run against the order in which they were
  // written.
  EXPECT_EQ(Module().queue.Lines(), (std::deque<std::string>{"set d 1", "set b 1", "set a 1"}));
}

TEST_F(ControlTest, CkeyRunsTheCommandTheSwitchChooses) {
  Control* control = First("<blank ckey any ui_sw \"set out first\" \"set out second\">");
  ASSERT_NE(control, nullptr);
  control->KeyEvent('q', true);  // releases do nothing
  EXPECT_TRUE(Module().queue.Empty());
  control->KeyEvent('q', false);
  Engine().cvars.Set("ui_sw", "1");
  control->KeyEvent(141, false);
  EXPECT_EQ(Module().queue.Lines(), (std::deque<std::string>{"set out first", "set out second"}));
  // One sound for each press that ran a command. The release before them adds none.
  EXPECT_EQ(Played("select"), 2);
}

TEST_F(ControlTest, StepAddsTheIncrementAndWraps) {
  Control* control = First("<blank cvar v inc 0.5 mod 1.25>");
  ASSERT_NE(control, nullptr);
  // The cvar has no value yet and counts as 0, so this first step gives 0.5. The two further
  // clicks lead to 1.0 and then to 1.5, which is beyond mod.
  control->Step(141);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("v"), 0.5f);
  control->Step(13);  // only the click steps
  EXPECT_FLOAT_EQ(Engine().cvars.Value("v"), 0.5f);
  control->Step(141);
  control->Step(141);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("v"), 0.25f);  // 1.5 wrapped at 1.25
}

TEST_F(ControlTest, StepBelowZeroWrapsToTheTop) {
  Control* control = First("<blank cvar v inc -1 mod 4>");
  ASSERT_NE(control, nullptr);
  control->Step(141);
  // 0 - 1 = -1 falls below zero, and adding mod brings it back into range: -1 + 4 = 3.
  EXPECT_FLOAT_EQ(Engine().cvars.Value("v"), 3.0f);
}

TEST_F(ControlTest, ArchiveMarksTheCvarForSaving) {
  First("<blank cvar ui_keep archive>");
  // Tests the one bit only, so other flags on the cvar do not matter.
  EXPECT_NE(Engine().cvars.Find("ui_keep")->flags & engine::kCvarArchive, 0);
}

// Each overlay sits on the one before, offset by its "boltx"/"bolty": a
// stack of 64 controls holds, the 65th stands on its own with a message.
TEST_F(ControlTest, OverlaysStackUpTo64Deep) {
  std::string body = "<blank width 100 height 40 boltx 1 bolty 2>";
  // Adds 64 overlays to the base control, which makes 65 in all: one more than a stack may hold.
  for (int i = 1; i < Control::kMaxOverlayDepth + 1; ++i) {
    body += "<blank overlay width 4 height 4 boltx 1 bolty 2>";
  }
  Stm* stm = Open(body);
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), static_cast<std::size_t>(Control::kMaxOverlayDepth + 1));
  EXPECT_EQ(Count(Developer(), "Overlays stacked too deep (at most 64)"), 1) << Developer();
  int bx = 0;
  int by = 0;
  stm->Controls()[0]->ScreenPosition(bx, by);
  // Index 63 is the 64th control and the last one that still belongs to the stack.
  const Control& top = *stm->Controls()[Control::kMaxOverlayDepth - 1];
  int tx = 0;
  int ty = 0;
  top.ScreenPosition(tx, ty);
  // Each of the 63 overlays moves on by the bolt point of the one under it, so the top lies 63
  // pixels right of the base and 2 * 63 = 126 below it.
  EXPECT_EQ(tx, bx + (Control::kMaxOverlayDepth - 1));
  EXPECT_EQ(ty, by + 2 * (Control::kMaxOverlayDepth - 1));
  // The last one is placed in the flow, after the control under the stack.
  EXPECT_EQ(Origin(*stm->Controls().back()), std::make_pair(bx + 100, by));
}

TEST_F(ControlTest, CentredOverlayIsAnchoredByHalfItsSize) {
  Stm* stm = Open("<blank width 100 height 40><blank overlay align center width 20 height 10>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 2u);
  const Control& over = *stm->Controls()[1];
  int bx = 0;
  int by = 0;
  int ox = 0;
  int oy = 0;
  stm->Controls()[0]->ScreenPosition(bx, by);
  over.ScreenPosition(ox, oy);
  // The base has no bolt point, so its own corner is the anchor. The overlay is centred on it: 20
  // / 2 = 10 to the left and 10 / 2 = 5 up.
  EXPECT_EQ(ox, bx - 10);
  EXPECT_EQ(oy, by - 5);
}

TEST_F(ControlTest, OverlaysSitOnTheBoltPointOfTheControlUnder) {
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
    NewScreen(w, h);
    // The bolt point 50, 20 is the middle of 100 by 40. Only the overlay has a key action, so only
    // it can be found by the mouse.
    Stm* stm = Open(
        "<blank width 100 height 40 boltx 50 bolty 20>"
        "<blank overlay align center width 20 height 10 key mouse1 \"x\">");
    ASSERT_NE(stm, nullptr);
    ASSERT_EQ(stm->Controls().size(), 2u);
    const Control& base = *stm->Controls()[0];
    const Control& over = *stm->Controls()[1];
    const auto [bx, by] = Origin(base);
    const auto [ox, oy] = Origin(over);
    // Centred on the middle of the control under it, at any screen size
    // (within the rounding of odd sizes).
    const auto [bw, bh] = HitSize(base);
    const auto [ow, oh] = HitSize(over);
    // At 1080 lines the overlay would be 10 * 1080 / 480 = 22.5 high, which whole pixels cannot
    // hold. That is why one pixel of difference is allowed.
    EXPECT_NEAR(ox + ow / 2, bx + bw / 2, 1) << w;
    EXPECT_NEAR(oy + oh / 2, by + bh / 2, 1) << w;
    // And the mouse finds it there.
    MouseTo(bx + bw / 2, by + bh / 2);
    EXPECT_EQ(Hovered(), &over) << w;
  }
}

TEST_F(ControlTest, GreyedTextTakesTheFifthColourWhenOneIsGiven) {
  Engine().RunLine("set ui_off 1");
  Stm* stm = Open(
      "<text \"Given\" tint 0xff0000ff dtint 0x80808080 grayifeq ui_off 1><br>"
      "<text \"Dimmed\" tint 0xff0000ff grayifeq ui_off 1>");
  ASSERT_NE(stm, nullptr);
  const auto& list = DrawFrame();
  EXPECT_EQ(TextsOf(list, "Given").at(0).colour, 0x80808080u);
  // Without dtint the colour is worked out from tint: the top byte falls to three quarters, 255 to
  // 191, and the lowest to half, 255 to 127.
  EXPECT_EQ(TextsOf(list, "Dimmed").at(0).colour, 0xbf00007fu);
  Engine().RunLine("set ui_off 0");
  // Greying is decided anew for each frame, so the text has its own colour back without the page
  // being read again.
  EXPECT_EQ(TextsOf(DrawFrame(), "Given").at(0).colour, 0xff0000ffu);
}

TEST_F(ControlTest, OverlayWithoutAnythingToSitOnChangesNothing) {
  Control* control = First("<blank overlay width 20>");
  ASSERT_NE(control, nullptr);
  // As the first control on the page it has nothing under it, so the flag is dropped and it is
  // placed like any other. The keywords after it still count.
  EXPECT_FALSE(control->flags.overlay);
  EXPECT_EQ(control->screen.width, 20);
}

TEST_F(ControlTest, TipIsWrappedAtHalfTheScreen) {
  // The small font is 8 pixels a character: lines stay below 320 pixels.
  Control* control = First(
      "<blank tip \"one two three four five six seven eight nine ten eleven twelve thirteen\">");
  ASSERT_NE(control, nullptr);
  const std::vector<std::string> lines = control->GetTip();
  // Below 320 pixels means at most 39 characters. The words up to "eight" make exactly 39, or 312
  // pixels, and the remaining 31 characters fill the second line.
  ASSERT_EQ(lines.size(), 2u);
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    joined += (i == 0 ? "" : " ") + line;
    if (i + 1 < lines.size()) {
      // The next line's first word did not fit on this one.
      const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
      // Guards against breaking too early: with a space and "nine" the first line would have 39 +
      // 1 + 4 = 44 characters, or 352 pixels.
      EXPECT_GE((line.size() + 1 + next.size()) * 8, 320u) << line;
    }
  }
  // Joining the lines with single spaces must give back the text, so wrapping neither loses a word
  // nor leaves a space at a line's end.
  EXPECT_EQ(joined, "one two three four five six seven eight nine ten eleven twelve thirteen");
  for (const std::string& line : lines) {
    EXPECT_LT(line.size() * 8, 320u) << line;
  }
}

TEST_F(ControlTest, MissingValuesEndTheBlockWithoutACrash) {
  Stm* stm = Open("<blank width><blank border 2><set after 1>");
  ASSERT_NE(stm, nullptr);
  // A missing value is treated more mildly than an unknown keyword: the control stays, and the
  // page is read on.
  EXPECT_EQ(stm->Controls().size(), 2u);
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

TEST_F(ControlTest, ControlsArePlacedInTheFlowAndHitByTheMouse) {
  Stm* stm = Open("<blank width 100 height 20 key any \"x\"><blank width 50 height 20>");
  ASSERT_NE(stm, nullptr);
  const Control& a = *stm->Controls()[0];
  const Control& b = *stm->Controls()[1];
  EXPECT_EQ(Origin(a).first, 0);
  // The second blank starts where the first ends, at 0 + 100, with no gap between them.
  EXPECT_EQ(Origin(b).first, 100);
  EXPECT_EQ(a.Bottom(), 20);
  Hover(a);
  EXPECT_EQ(Hovered(), &a);
  // Only controls that take keys are hit.
  Hover(b);
  EXPECT_EQ(Hovered(), nullptr);
}

TEST_F(ControlTest, TipShowsBesideTheHoveredControlForItsTime) {
  // Sets the clock before the mouse arrives. The tip then has its least time of 2500 ms and lasts
  // until 1000 + 2500 = 3500, between the two later checks.
  Engine().milliseconds = 1000;
  Stm* stm = Open("<blank width 100 height 20 tip \"Short tip\">");
  ASSERT_NE(stm, nullptr);
  Hover(*stm->Controls()[0]);
  const auto& list = DrawFrame();
  EXPECT_TRUE(HasText(list, "Short tip"));
  EXPECT_EQ(Played("hilite"), 1);
  const auto texts = list.Of<host::TextCall>();
  ASSERT_FALSE(texts.empty());
  // To the right of the control, on its line: nothing there to cover.
  const auto [sx, sy] = Origin(*stm->Controls()[0]);
  // The tip is drawn after the page, so its text is the last in the list. Its left edge must lie
  // beyond the 100 pixels of the control.
  EXPECT_GT(texts.back().x, static_cast<float>(sx + 100));
  EXPECT_GE(texts.back().y, static_cast<float>(sy - 4));
  EXPECT_LE(texts.back().y, static_cast<float>(sy + 20));
  // 9 characters at 75 ms and a line of 250 ms are less than the least 2500 ms.
  Engine().milliseconds = 3400;
  EXPECT_TRUE(HasText(DrawFrame(), "Short tip"));
  Engine().milliseconds = 3600;
  EXPECT_FALSE(HasText(DrawFrame(), "Short tip"));
}

// A column of buttons and a label beside them: the tip of the first covers
// neither the buttons under it, the label nor the button itself.
TEST_F(ControlTest, TipCoversNoNeighbour) {
  Stm* stm = Open(
      "<center><text \"One\" width 200 height 30 key mouse1 \"set a 1\" tip \"What the first "
      "button does, in a few words\"><br><text \"Two\" width 200 height 30 key mouse1 \"set a "
      "2\"><br><text \"Three\" width 200 height 30 key mouse1 \"set a 3\"><br>Label under");
  ASSERT_NE(stm, nullptr);
  Hover(*stm->Controls()[0]);
  const auto& list = DrawFrame();
  const auto boxes = list.Of<host::BoxCall>();
  ASSERT_FALSE(boxes.empty());
  const host::BoxCall tip = boxes.back();  // drawn after the page
  // Boxes that merely touch do not overlap, because the comparisons are strict: a tip starting
  // exactly where a button ends is accepted.
  const auto overlaps = [&tip](int x, int y, int w, int h) {
    return tip.x < x + w && x < tip.x + tip.w && tip.y < y + h && y < tip.y + tip.h;
  };
  for (const auto& control : stm->Controls()) {
    const auto [cx, cy] = Origin(*control);
    const auto [cw, ch] = HitSize(*control);
    EXPECT_FALSE(overlaps(cx, cy, cw, ch))
        << "the tip at " << tip.x << "," << tip.y << " " << tip.w << "x" << tip.h;
  }
  for (const auto& text : list.Of<host::TextCall>()) {
    // The label is plain page text, so its place is looked up among the drawn texts.
    if (text.text == "Label under") {
      EXPECT_FALSE(overlaps(static_cast<int>(text.x), static_cast<int>(text.y), 80, 16));
    }
  }
  // Avoiding the neighbours must not push the tip off the screen, which is 640 pixels wide.
  EXPECT_GE(tip.x, 0);
  EXPECT_LE(tip.x + tip.w, 640);
}

// A slider at the right edge with its label before it, wide rows above and
// below: the tip may cover a row, never the slider or the label that says
// what the slider is.
TEST_F(ControlTest, TipCoversNeitherItsControlNorItsLabel) {
  Stm* stm = Open(
      "<text \"Row above\" width 640 height 40><br>"
      "<text \"Label\" width 200 height 10><slider cvar docs_fov width 420 height 20 tip "
      "\"Degrees\"><br><text \"Row below\" width 640 height 40>");
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->Controls().size(), 4u);
  // Index 2 is the slider. With its label it takes 200 + 420 = 620 pixels of the line, and the 20
  // that are left are too narrow for the tip, so it has to go above or below.
  Hover(*stm->Controls()[2]);
  const auto& list = DrawFrame();
  ASSERT_TRUE(HasText(list, "Degrees"));
  const auto boxes = list.Of<host::BoxCall>();
  ASSERT_FALSE(boxes.empty());
  const host::BoxCall tip = boxes.back();
  // Only the label and the slider are checked. The rows at index 0 and 3 may be covered, since
  // there is no free place otherwise.
  for (const std::size_t kept : {1u, 2u}) {
    const Control& c = *stm->Controls()[kept];
    const auto [cx, cy] = Origin(c);
    const auto [cw, ch] = HitSize(c);
    EXPECT_FALSE(tip.x < cx + cw && cx < tip.x + tip.w && tip.y < cy + ch && cy < tip.y + tip.h)
        << "the tip at " << tip.x << "," << tip.y << " " << tip.w << "x" << tip.h
        << " covers control " << kept;
  }
}

struct UnknownCase {
  const char* keyword;
  // The leading values that this kind of control reads before its keywords, or an empty text where
  // it needs none.
  const char* block;
  const char* message;
};

void PrintTo(const UnknownCase& c, std::ostream* out) {
  *out << c.block;
}

class UnknownKeywordTest : public ControlFixture,
                           public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(UnknownKeywordTest, IsReportedAndTheControlIsNotMade) {
  const UnknownCase& c = GetParam();
  Engine().RunLine("set ui_v 1");
  // The bad word stands after the leading values, so that it is met by the keyword loop and not
  // taken for one of them. The width behind it belongs to the part that is skipped.
  Stm* stm = Open(std::string("<") + c.keyword + " " + c.block + " bogus width 10><set after 1>");
  ASSERT_NE(stm, nullptr);
  // ParseBlock returns false on the unknown word, and the control is then left out of the page
  // altogether.
  EXPECT_TRUE(stm->Controls().empty());
  EXPECT_NE(Developer().find(c.message), std::string::npos) << Developer();
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

// The name in the message is not always the one in the tag: image reports itself as pic, and hr as
// line.
const UnknownCase kUnknownCases[] = {
    {"text", "\"Hi\"", "Unrecognised text keyword 'bogus'"},
    {"ctext", "cvar ui_v", "Unrecognised ctext keyword 'bogus'"},
    {"image", "gfx/menus/panel", "Unrecognised pic keyword 'bogus'"},
    {"list", "\"a|b\"", "Unrecognised list keyword 'bogus'"},
    {"slider", "cvar ui_v", "Unrecognised slider keyword 'bogus'"},
    {"ticker", "\"news\"", "Unrecognised ticker keyword 'bogus'"},
    {"hbar", "", "Unrecognised hbar keyword 'bogus'"},
    {"vbar", "", "Unrecognised vbar keyword 'bogus'"},
    {"input", "cvar ui_v", "Unrecognised input keyword 'bogus'"},
    {"setkey", "+attack", "Unrecognised setkey keyword 'bogus'"},
    {"vazov", "soldier", "Unrecognised vazov keyword 'bogus'"},
    {"filebox", "demos/ .dem", "Unrecognised filebox keyword 'bogus'"},
    {"filereq", "demos/ .dem", "Unrecognised filereq keyword 'bogus'"},
    {"loadbox", "", "Unrecognised loadbox keyword 'bogus'"},
    {"loadlist", "", "Unrecognised loadlist keyword 'bogus'"},
    {"selection", "rifle", "Unrecognised selection keyword 'bogus'"},
    {"meter", "cvar ui_v", "Unrecognised meter keyword 'bogus'"},
    {"blank", "", "Unrecognised blank keyword 'bogus'"},
    {"hr", "", "Unrecognised line keyword 'bogus'"},
};

// Tests are named after the keyword here, so a keyword may have only one row in the table.
INSTANTIATE_TEST_SUITE_P(Table, UnknownKeywordTest, ::testing::ValuesIn(kUnknownCases),
                         [](const auto& p) { return std::string(p.param.keyword); });

}  // namespace
}  // namespace menus
