// Every control with hostile script values, driven by every kind of input:
// the block goes on, nothing crashes (the asan build runs the same) and
// nothing drawn or written is out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "menus/controls/control_fixture.h"

namespace menus {
namespace {

struct BadCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Written without the outer angle brackets, which the test adds; a "><" inside starts a further
  // tag.
  const char* block;  // one control
};

// gtest finds this by argument type and prints the name instead of the struct's raw bytes.
void PrintTo(const BadCase& c, std::ostream* out) {
  *out << c.name;
}

class BadInputTest : public ControlFixture, public ::testing::WithParamInterface<BadCase> {
 protected:
  // gtest builds a new fixture for each case, so the files, picture and variables the blocks name
  // are set up before the block opens. gfx/none is not created here, although some cases ask for
  // it.
  BadInputTest() {
    Write("models/soldier/soldier.glm", "model");
    Write("demos/a.dem", "x");
    Write("demos/sub/b.dem", "x");
    Write("save/s1.vexa", "level docks\ntime 1\n");
    Picture("gfx/panel", 8, 8);
    Engine().RunLine("set ui_v 0.5; set ui_text hello");
  }
  // Draws a frame and checks every position and size in it is a number.
  void DrawChecked() {
    // Only finiteness is checked: a huge but finite size such as 99999 passes.
    for (const host::DrawCall& call : DrawFrame().Calls()) {
      std::visit(
          [](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            // The call types have different fields, so the branch is chosen at compile time; a
            // plain if would need c.w to exist in a TextCall too. Other kinds of call pass
            // unchecked.
            if constexpr (std::is_same_v<T, host::PicCall> ||
                          std::is_same_v<T, host::ShaderRectCall>) {
              EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.w) &&
                          std::isfinite(c.h))
                  << host::Describe(c);
            } else if constexpr (std::is_same_v<T, host::TextCall>) {
              EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.scale))
                  << host::Describe(c);
            }
          },
          call);
    }
  }
};

TEST_P(BadInputTest, BlockGoesOnAndInputIsSafe) {
  At(0);
  // The set tag after the control shows that the block was still run to its end: "after" becomes 1
  // only if the bad values did not stop it.
  Stm* stm = Open(std::string("<") + GetParam().block + "><set after 1>");
  // Has to be an ASSERT, as the loop below goes through stm.
  ASSERT_NE(stm, nullptr);
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
  // The clock only moves forward, from the opening time 0 through a short frame to long gaps. The
  // last value is near the int limit of 2147483647, so time arithmetic is tried with large
  // numbers.
  for (const int ms : {0, 16, 1000, 250000, 2000000000}) {
    At(ms);
    DrawChecked();
  }
  for (const auto& control : stm->Controls()) {
    // The mouse is put over the control before the keys are sent, and each control gets the whole
    // sequence.
    Hover(*control);
    Press(141);
    for (const int key : {170, 171, 172, 173, int{'a'}, 127, 13}) {
      Press(key);
    }
    // 100 ms after the last time above, and still within an int; this frame shows the state the
    // keys left behind.
    At(2000000100);
    DrawChecked();
  }
  // ui_v and ui_text start as 0.5 and hello, and several cases write to ui_out. The search is for
  // a substring, so starting texts and file names that can end up in these variables must not
  // contain "nan" or "inf".
  for (const char* name : {"ui_v", "ui_text", "ui_out"}) {
    const std::string text = Engine().cvars.Text(name);
    EXPECT_EQ(text.find("nan"), std::string::npos) << name << " " << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << name << " " << text;
  }
  // Whatever state the input left the control in, the menu has to be gone after this key and the
  // command.
  Press(27);
  Engine().RunLine("killmenu");
  EXPECT_EQ(Module().menu, nullptr);
}

// The hostile common values every control gets once.
#define HOSTILE " scale -2 scalex 0 width 99999 height 99999 border 9999 1 0xffffffff xoff -99999"

// HOSTILE is joined to its neighbours as adjacent string literals, so its leading space is needed
// to keep "scale" apart from the word before it. A word placed after it, such as atext or match,
// ends the tag with nothing following. Among the numbers, 1e30 fits a float while 1e39 is beyond
// its range, and 2147483647 is the largest 32-bit int, where adding one overflows.
const BadCase kBadCases[] = {
    {"text", "text \"Hi\"" HOSTILE " atext"},
    {"text_typematic_fast",
     "font typematic speed 1e30><text \"Typed out very fast\"><font speed -3><text \"x\""},
    {"ctext", "ctext cvar ui_text integer invisible" HOSTILE " atext"},
    {"image", "image gfx/panel proportional hflip vflip" HOSTILE " setimage"},
    {"image_saving", "image gfx/panel cvar ui_text saving baseimage gfx/none"},
    {"list", "list \"a|b|c\" cvar ui_out bitmask -5" HOSTILE " match"},
    {"list_files", "list \"\" files demos/ \"\" cvar ui_out lock"},
    {"slider", "slider cvar ui_v cvarmax 1e30 step 1e-30" HOSTILE},
    {"slider_huge_range", "slider cvar ui_v cvarmax 1e39 step 1e39 vertical"},
    {"slider_words", "slider cvar ui_v cvarmax lots step some button"},
    {"ticker", "ticker \"News\" delay -1 speed -1" HOSTILE},
    {"ticker_nothing_to_run", "blank width 640 height 10><ticker \"\""},
    {"ticker_huge_values", "ticker \"News\" delay 1e30 speed 1e30"},
    {"meter", "meter cvar ui_v change -1" HOSTILE " timed"},
    {"meter_timed_huge", "meter timed change 1e30"},
    {"input", "input cvar ui_text maxchars -1 history 99999 hidden global" HOSTILE},
    {"hbar", "hbar invert invisible" HOSTILE},
    {"vbar", "vbar" HOSTILE},
    {"vazov", "vazov soldier rotate 1e30 gscale -1 anim -3 -9 animate 99999 time -5" HOSTILE},
    {"vazov_longest_animation", "vazov soldier anim 0 2147483647 animate 1000"},
    {"vazov_mouse", "vazov soldier mousex mousey control cvar2 ui_out width 0 height 0"},
    {"filebox", "filebox demos/ .dem cvar ui_out sort size" HOSTILE " backfill"},
    {"filereq", "filereq demos/ .dem cvar ui_out sort rtime" HOSTILE},
    {"loadbox", "loadbox cvar ui_out spacing 99999 saving" HOSTILE " sort"},
    {"loadlist", "loadlist cvar ui_out auto saving timecvar ui_v" HOSTILE " diffcvar"},
    {"selection", "selection misc cvar ui_text backimage gfx/none proportional" HOSTILE},
    {"blank", "blank" HOSTILE},
    {"line", "hr line 99999" HOSTILE},
};

#undef HOSTILE

INSTANTIATE_TEST_SUITE_P(Table, BadInputTest, ::testing::ValuesIn(kBadCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace menus
