// Mistakes a mod author makes, each reported with the line it stands on, and
// the right forms of the same scripts reported by nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "menus/controls/control_fixture.h"
#include "menus/core/engine.h"

namespace menus {
namespace {

// One row serves up to two tests: the page is opened with `block` and must report `message`, then
// a fresh page is opened with `right` and must report nothing.
struct MistakeCase {
  // Also the name of the gtest case, so it must be unique and made of letters, digits and
  // underscores. OpenCase() compares it with two fixed names to choose the page's header.
  const char* name;
  const char* defines;  // the body of menus/defines.rmf
  const char* block;    // lines of the page's block, the first on line 2
  // May stop at the end of any line of the report. "unknown_frame_word" gives only the first line
  // for 'centre', while "frame_word_typo" goes on to the suggestion.
  const char* message;  // the developer line, from its line number on
  // Null where a row has no right form; RightForms() leaves such rows out.
  const char* right;    // the same block written right: no message at all
};

// gtest finds this function through the namespace of its argument, so it must stay beside
// MistakeCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const MistakeCase& c, std::ostream* out) {
  *out << c.name;
}

// The right forms lean on these three names, and so do the expected suggestions: 'margni' is
// answered with `margin`, 'Soft' with `soft`. Renaming one means changing those rows too.
const char* kDefines = "<tint soft 0xffd8e0e8>\n<const margin 24>\n<font small>\n";

const MistakeCase kMistakes[] = {
    {"undefined_tint", kDefines, "<text \"a\" tint sofft>",
     "2 : Command \"text\" : 'sofft' is neither a defined tint nor a number",
     "<text \"a\" tint soft>"},
    {"tint_in_another_case", kDefines, "<text \"a\" tint Soft>",
     "2 : Command \"text\" : 'Soft' is neither a defined tint nor a number\n"
     "    did you mean `soft`?",
     "<text \"a\" tint soft>"},
    {"constant_typo", kDefines, "<blank width margni height 4>",
     "2 : Command \"blank\" : 'margni' is neither a defined constant nor a number\n"
     "    did you mean `margin`?",
     "<blank width margin height 4>"},
    {"number_with_a_unit", kDefines, "<blank width 12px height 4>",
     "2 : Command \"blank\" : '12px' is neither a defined constant nor a number\n"
     "    numbers take no units: write 12",
     "<blank width 12 height 4>"},
    {"seconds_with_a_unit", kDefines, "<timeout 2.5s>",
     "2 : Command \"timeout\" : '2.5s' is not a number\n    numbers take no units: write 2.5",
     "<timeout 2.5>"},
    {"number_word_no_number", kDefines, "<blank width abc height 4>",
     "2 : Command \"blank\" : 'abc' is neither a defined constant nor a number",
     "<blank width margin height 4>"},
    {"font_tint", kDefines, "<font tint nosuch>",
     "2 : Command \"font\" : 'nosuch' is neither a defined tint nor a number",
     "<font tint 0xff00ff00>"},
    {"font_not_in_defines", kDefines, "<font type huge>",
     "2 : Command \"font\" : warning: font 'huge' is not registered by the defines file",
     "<font type small>"},
    {"timeout_no_number", kDefines, "<timeout soon>",
     "2 : Command \"timeout\" : 'soon' is not a number", "<timeout 2.5>"},
    {"unclosed_quote", kDefines, "<text \"Start\nkey mouse1 menuoff>",
     "3 : Command \"text\" : Unclosed quote (opened on line 2)",
     "<text \"Start\"\nkey mouse1 menuoff>"},
    {"values_missing", kDefines, "<text \"a\" border 1 0>",
     "2 : Command \"text\" : Unexpected control char (not enough params)\n    'border' takes 3 "
     "values",
     "<text \"a\" border 1 0 soft>"},
    {"value_missing_at_the_bracket", kDefines, "<blank width>",
     "2 : Command \"blank\" : Unexpected control char (not enough params)\n    'width' takes 1 "
     "value",
     "<blank width 4>"},
    {"keyword_values_missing", kDefines, "<set>",
     "2 : Command \"set\" : Unexpected control char (not enough params)\n    'set' takes 2 values",
     "<set a 1>"},
    {"bad_defines_value", "<tint soft pink>\n", "<br>",
     "1 : Command \"tint\" : 'pink' is not a colour number", nullptr},
    {"unknown_defines_statement", "<colour soft 0xff00ff00>\n", "<br>",
     "1 : Command \"colour\" : Unknown defines statement", nullptr},
    {"text_in_defines", "tint soft\n", "<br>",
     "1 : Command \"\" : warning: text outside brackets ('tint') has no effect in a defines "
     "file",
     nullptr},
    {"missing_picture", kDefines, "<backdrop gfx/nothing>",
     "2 : Command \"backdrop\" : Unable to find \"gfx/nothing\"", "<backdrop gfx/panel>"},
    {"missing_set_image", kDefines, "<image gfx/panel setimage gfx/none>",
     "2 : Command \"image\" : Unable to find \"gfx/none\"", "<image gfx/panel setimage gfx/panel>"},
    {"missing_slider_button", kDefines, "<slider cvar x button gfx/nope>",
     "2 : Command \"slider\" : Unable to find \"gfx/nope\"", "<slider cvar x button gfx/panel>"},
    {"missing_config", kDefines, "<config nosuch>",
     "2 : Command \"config\" : No config menus/nosuch.cfg", "<config here>"},
    {"missing_exit_config", kDefines, "<exitcfg ui_x gone>",
     "2 : Command \"exitcfg\" : No config menus/gone.cfg", "<exitcfg ui_x here>"},
    {"hot_key_opens_missing_menu", kDefines, "<key o \"menu optoins\">",
     "2 : Command \"key\" : 'menu optoins' opens the menu optoins, but there is no "
     "menus/optoins.rmf",
     "<key o \"menu other\">"},
    {"button_opens_missing_menu", kDefines, "<text \"a\" key mouse1 \"set x 1; menu Gone\">",
     "2 : Command \"text\" : ' menu Gone' opens the menu gone, but there is no menus/gone.rmf",
     "<text \"a\" key mouse1 \"set x 1; menu $menu_next\">"},
    {"key_action_runs_missing_file", kDefines, "<key x \"exec nothing.cfg\">",
     "2 : Command \"key\" : 'exec nothing.cfg' runs nothing.cfg, which the data folder does not "
     "have",
     "<key x \"exec menus/here.cfg\">"},
    {"confirm_missing_config", kDefines, "<key q \"confirm ui_q here nope\">",
     "2 : Command \"key\" : No config menus/nope.cfg", "<key q \"confirm ui_q here here\">"},
    {"two_hot_keys", kDefines, "<key n \"set a 1\">\n<key N \"set a 2\">",
     "3 : Command \"key\" : warning: the key 'N' has a hot key in this block already",
     "<key n \"set a 1\">\n<key m \"set a 2\">"},
    {"unknown_key", kDefines, "<key nokey \"set a 1\">",
     "2 : Command \"key\" : Unknown key name 'nokey'", "<key any \"set a 1\">"},
    {"unknown_header_word", kDefines, "", "1 : Command \"stm\" : Unknown header word 'windwo'",
     nullptr},
    {"hud_word_in_menu_header", kDefines, "",
     "1 : Command \"stm\" : warning: header word 'topmost' has no effect in a menu block", nullptr},
    {"unknown_frame_word", kDefines, "<frame f 100 100 centre>",
     "2 : Command \"frame\" : Unknown frame word 'centre'", "<frame f 100 100 center>"},
    {"overlay_with_nothing_below", kDefines, "<blank overlay width 4>",
     "2 : Command \"blank\" : warning: 'overlay' has no effect: no control before it to sit on",
     "<blank width 4><blank overlay width 4>"},
    // A word one or two edits from a known one gets it suggested.
    {"keyword_typo", kDefines, "<txet \"a\">",
     "2 : Command \"txet\" : Unknown keyword\n    did you mean `text`?", "<text \"a\">"},
    {"common_word_typo", kDefines, "<text \"a\" widht 10>",
     "2 : Command \"text\" : Unrecognised text keyword 'widht'\n    did you mean `width`?",
     "<text \"a\" width 10>"},
    {"own_word_typo", kDefines, "<slider cvar x stpe 2>",
     "2 : Command \"slider\" : Unrecognised slider keyword 'stpe'\n    did you mean `step`?",
     "<slider cvar x step 2>"},
    {"frame_word_typo", kDefines, "<frame f 10 10 centre>",
     "2 : Command \"frame\" : Unknown frame word 'centre'\n    did you mean `center`?",
     "<frame f 10 10 center>"},
    {"defines_typo", "<tnit soft 0xff00ff00>\n", "<br>",
     "1 : Command \"tnit\" : Unknown defines statement\n    did you mean `tint`?", nullptr},
    // Frames and controls that do not fit where they are placed.
    {"frame_larger_than_the_screen", kDefines, "<frame f 700 100>",
     "2 : Command \"frame\" : warning: frame 'f' is larger than the frame 'default' it is "
     "placed in\n    700 by 100 in a frame of 640 by 480",
     "<frame f 640 100>"},
    {"frame_larger_than_its_frame", kDefines, "<frame a 200 200>\n<frame b 100 300 in a>",
     "3 : Command \"frame\" : warning: frame 'b' is larger than the frame 'a' it is placed "
     "in\n    100 by 300 in a frame of 200 by 200",
     "<frame a 200 200>\n<frame b 100 200 in a bottom>"},
    {"control_left_of_its_frame", kDefines, "<blank width 10 height 10 xoff -20>",
     "2 : Command \"blank\" : warning: the control lies left of its frame 'default'\n"
     "    it starts at -20,0 in a frame of 640 by 480",
     "<blank width 10 height 10 xoff 20>"},
    {"control_above_its_frame", kDefines, "<br><blank width 10 height 10 yoff -40>",
     "2 : Command \"blank\" : warning: the control lies above its frame 'default'",
     "<br><blank width 10 height 10 yoff -4>"},
    {"control_right_of_its_frame", kDefines, "<blank width 10 height 10 xoff 640>",
     "2 : Command \"blank\" : warning: the control lies right of its frame 'default'",
     "<blank width 10 height 10 xoff 620>"},
    // Mouse buttons go to the control under the cursor: many may share one.
    {"two_controls_one_key", kDefines,
     "<text \"a\" key o \"set a 1\">\n<text \"b\" key mouse1 \"set a 2\" key O \"set a 3\">",
     "3 : Command \"text\" : warning: the key 'O' is a key of another control of this block",
     "<text \"a\" key o \"set a 1\" key o \"set a 4\" key mouse1 \"set a 1\">\n"
     "<text \"b\" key mouse1 \"set a 2\" key p \"set a 3\">"},
    {"two_controls_one_ckey", kDefines,
     "<text \"a\" ckey F1 x \"set a 1\" \"set a 0\">\n<text \"b\" key f1 \"set a 2\">",
     "3 : Command \"text\" : warning: the key 'f1' is a key of another control of this block",
     "<text \"a\" ckey F1 x \"set a 1\" \"set a 0\">\n<text \"b\" key f2 \"set a 2\">"},
    {"menu_name_typo", kDefines, "<key o \"menu othre\">",
     "2 : Command \"key\" : 'menu othre' opens the menu othre, but there is no "
     "menus/othre.rmf\n    did you mean `other`?",
     "<key o \"menu other\">"},
    {"include_name_typo", kDefines, "<include otehr>",
     "2 : Command \"include\" : Unable to include otehr\n    no file menus/otehr.rmf\n"
     "    did you mean `other`?",
     nullptr},
    {"frame_name_typo", kDefines, "<frame panel 100 100>\n<frame f 10 10 in panle>",
     "3 : Command \"frame\" : Could not find frame \"panle\"\n    did you mean `panel`?",
     "<frame panel 100 100>\n<frame f 10 10 in panel>"},
    // A caret in a script word would colour the message and hide its text.
    {"font_word_typo", kDefines, "<font tpye small>",
     "2 : Command \"font\" : Unrecognised font keyword 'tpye'\n    did you mean `type`?",
     "<font type small>"},
    {"defaults_word_typo", kDefines, "<defaults bordr 1 0 soft>",
     "2 : Command \"defaults\" : Unrecognised default parameter 'bordr'\n    did you mean "
     "`border`?",
     "<defaults border 1 0 soft>"},
    {"caret_in_a_keyword", kDefines, "<fo^3nt type small>",
     "2 : Command \"fo\\x5e3nt\" : Unknown keyword", "<font type small>"},
    {"caret_in_a_frame_name", kDefines, "<frame f 10 10 in p^1x>",
     "2 : Command \"frame\" : Could not find frame \"p\\x5e1x\"", "<frame f 10 10>"},
    {"noborder_without_border", kDefines, "<blank noborder width 4>",
     "2 : Command \"blank\" : warning: 'noborder' has no effect: the control has no border",
     "<blank border 1 0 soft noborder width 4>"},
};

// Both suites use this class: ControlFixture supplies the files and the developer output, and
// WithParamInterface supplies the row through GetParam().
class MistakeTest : public ControlFixture, public ::testing::WithParamInterface<MistakeCase> {
 protected:
  // The page "page" with the case's header, block and defines.
  void OpenCase(const std::string& block) {
    // The row still decides the defines and the header; only the block comes from the caller, so
    // that the wrong and the right form are opened under the same conditions.
    const MistakeCase& c = GetParam();
    Write("menus/defines.rmf", std::string("<stm>") + c.defines + "</stm>");
    // This config, the menu below and the picture gfx/panel are what the right forms can name.
    // Rows that need something missing use other names, such as nosuch or gfx/nope, so adding a
    // file here can silence a row.
    Write("menus/here.cfg", "set here 1\n");
    // It is also the nearest menu to 'othre' and 'otehr'; under another name those two rows would
    // lose their expected suggestion.
    Write("menus/other.rmf", "<stm></stm>");
    // The size must be above zero, because ScriptPicture() reports a picture whose width or height
    // is 0 as one it cannot find.
    Picture("gfx/panel", 8, 8);
    // Two mistakes stand in the opening tag itself, which `block` cannot reach, so they are chosen
    // by the row's name. If such a row is renamed in the table alone, it gets a plain "<stm>" and
    // its message does not appear.
    const std::string header = std::string(c.name) == "unknown_header_word"       ? "<stm windwo>"
                               : std::string(c.name) == "hud_word_in_menu_header" ? "<stm topmost>"
                                                                                  : "<stm>";
    Write("menus/page.rmf", header + "\n" + block + "\n</stm>");
    exports_->OpenMenu("page", nullptr, 0);
  }
};

TEST_P(MistakeTest, IsReportedWithItsLine) {
  OpenCase(GetParam().block);
  EXPECT_NE(Developer().find(std::string("^1") + GetParam().message + "\n"), std::string::npos)
      << Developer();
}

// The lambda names each case after its row, as in
// Table/MistakeTest.IsReportedWithItsLine/undefined_tint, where gtest would otherwise use the
// row's index.
INSTANTIATE_TEST_SUITE_P(Table, MistakeTest, ::testing::ValuesIn(kMistakes),
                         [](const auto& p) { return std::string(p.param.name); });

// The cases whose block can be written right (the others are mistakes of the
// defines or the header).
std::vector<MistakeCase> RightForms() {
  std::vector<MistakeCase> cases;
  for (const MistakeCase& c : kMistakes) {
    if (c.right != nullptr) {
      // Only pointers to string literals are copied, and those last for the whole program, so the
      // returned vector need not outlive the call that uses it.
      cases.push_back(c);
    }
  }
  return cases;
}

using RightFormTest = MistakeTest;

// The alias gives this test a suite name, and so a parameter list, of its own. Under MistakeTest
// it would also run for rows whose `right` is null, and a std::string cannot be made from a null
// pointer.
TEST_P(RightFormTest, SaysNothing) {
  OpenCase(GetParam().right);
  // The bare "^1" opens each report that ShowMessage() prints, warnings included, so the right
  // form fails on a report of any kind and not just on the one its row expects.
  EXPECT_EQ(Developer().find("^1"), std::string::npos) << Developer();
}

// The prefix and the row names may repeat those of the first list, since the suite name keeps the
// cases apart.
INSTANTIATE_TEST_SUITE_P(Table, RightFormTest, ::testing::ValuesIn(RightForms()),
                         [](const auto& p) { return std::string(p.param.name); });

// Settings only a menu page has are said to do nothing on a HUD.
TEST_F(ControlFixture, MenuSettingsOnAHudAreReported) {
  Write("menus/here.cfg", "set here 1\n");
  Hud("status", "\n<cursor basic>\n<exitcfg ui_x here>\n");
  exports_->ShowHud("status", nullptr);
  EXPECT_NE(Developer().find("^12 : Command \"cursor\" : warning: 'cursor' has no effect on a HUD"),
            std::string::npos)
      << Developer();
  EXPECT_NE(
      Developer().find("^13 : Command \"exitcfg\" : warning: 'exitcfg' has no effect on a HUD"),
      std::string::npos)
      << Developer();
}

// The engine's loads, by path, while a test watches them.
std::map<std::string, int> gLoads;
// CountingLoadFile() goes into the import table as a plain function pointer and can carry no
// state, so the loader it calls and its counts are globals. This one must be set before the swap,
// or the first load would call through null.
int (*gEngineLoadFile)(const char*, void**) = nullptr;
int CountingLoadFile(const char* path, void** buffer) {
  // A path not seen before starts at 0. The count is raised before the real load, so a file that
  // turns out to be missing is counted as well.
  ++gLoads[path];
  return gEngineLoadFile(path, buffer);
}

// A file that a line names is there only if the engine hands out its buffer;
// a page that names the same file on every line has it loaded once.
TEST_F(ControlFixture, NamedFilesAreLoadedOnceAndReleased) {
  // Only here.cfg and other.rmf are written. menus/gone.cfg stays missing, so the test covers a
  // negative answer being kept too.
  Write("menus/here.cfg", "set here 1\n");
  Write("menus/other.rmf", "<stm></stm>");
  std::string block = "<config here>\n<exitcfg ui_x here>\n";
  // Each of the 30 lines names here.cfg twice, by "exec" and by "confirm", and other.rmf and
  // gone.cfg once. With the two statements above, here.cfg is mentioned 62 times, all under the
  // path "menus/here.cfg", which is what lets them share one entry.
  for (int i = 0; i < 30; ++i) {
    block +=
        "<text \"a\" key mouse1 \"exec menus/here.cfg; menu other; confirm ui_q here gone\">\n";
  }
  engine::ImportTable& imports = engine::Imports();
  // The loader in place is saved first: the counting one passes its calls on to it, and the table
  // gets it back after the page is open.
  gEngineLoadFile = imports.Get(engine::kLoadFile);
  imports.Set(engine::kLoadFile, &CountingLoadFile);
  // The map outlives the test, so counts left by an earlier run in the same process would spoil
  // the comparison with 1.
  gLoads.clear();
  Open(block);
  // Put back before the checks, so that the counts cover the opening of the page and nothing after
  // it.
  imports.Set(engine::kLoadFile, gEngineLoadFile);

  const auto& events = Engine().Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "LoadFile without a buffer address"), 0);
  // A count of 1 means that the first answer served the other 61 mentions.
  EXPECT_EQ(gLoads["menus/here.cfg"], 1);
  EXPECT_EQ(gLoads["menus/other.rmf"], 1);
  // The false kept for this path answers the other 29 lines without another load.
  EXPECT_EQ(gLoads["menus/gone.cfg"], 1);
  // DataFileExists() frees a buffer as soon as it has seen it. A missing file hands out none, so
  // it must not lead to a release either.
  EXPECT_EQ(Engine().fileBuffers.Outstanding(), 0u);
  // Only the missing one is reported, on the line of its first mention.
  EXPECT_NE(Developer().find("^14 : Command \"text\" : No config menus/gone.cfg\n"),
            std::string::npos)
      << Developer();
  // The bare file name is searched for, so a report about it fails the test whatever its wording
  // or line.
  EXPECT_EQ(Developer().find("here.cfg"), std::string::npos) << Developer();
  EXPECT_EQ(Developer().find("other.rmf"), std::string::npos) << Developer();
}

}  // namespace
}  // namespace menus
