// The console's "select" on the top page, through the module's exports.
#include "menus/pages/menu_page.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "menus/controls/control_fixture.h"

namespace menus {
namespace {

class SelectTest : public ControlFixture {
 protected:
  // A block taller than the screen with a named button at either end.
  Stm* Tall() {
    return Open(
        "<text \"Top\" key mouse1 \"set pressed top\" name top><br>"
        "<blank width 10 height 1000><br>"
        "<text \"Volume\" key mouse1 \"set pressed volume\" name volume>");
  }
  Control* Named(Stm& stm, const std::string& name) {
    for (const auto& c : stm.Controls()) {
      if (c->controlName == name) {
        return c.get();
      }
    }
    return nullptr;
  }
  void Enter() {
    Press(13);
    DrawFrame();
    Engine().ExecutePending();
  }
};

TEST_F(SelectTest, FocusesTheNamedControlAndBringsItIntoSightAtEverySize) {
  for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1024, 768}, std::pair{1920, 1080}}) {
    NewScreen(w, h);
    Stm* stm = Tall();
    ASSERT_NE(stm, nullptr);
    Control* volume = Named(*stm, "volume");
    ASSERT_NE(volume, nullptr);
    ASSERT_NE(Focused(), volume) << w;
    ASSERT_FALSE(volume->IsInView()) << w;
    Engine().RunLine("select volume");
    EXPECT_EQ(Focused(), volume) << w;
    EXPECT_GT(stm->ScrollOffset(), 0) << w;
    EXPECT_TRUE(volume->IsInView()) << w;
    // The cursor stands on it, so the mouse and the keys agree.
    const auto [sx, sy] = Origin(*volume);
    const auto [vw, vh] = HitSize(*volume);
    EXPECT_FLOAT_EQ(Engine().cvars.Value("menu_mouse_x"), static_cast<float>(sx + vw / 2)) << w;
    EXPECT_FLOAT_EQ(Engine().cvars.Value("menu_mouse_y"), static_cast<float>(sy + vh / 2)) << w;
    EXPECT_TRUE(HasText(DrawFrame(), "Volume"));
    EXPECT_EQ(Focused(), volume) << w;
    // The keyboard alone goes on from there.
    Enter();
    EXPECT_EQ(Engine().cvars.Text("pressed"), "volume") << w;
    Engine().RunLine("select top");
    EXPECT_EQ(stm->ScrollOffset(), 0) << w;
    Enter();
    EXPECT_EQ(Engine().cvars.Text("pressed"), "top") << w;
  }
}

TEST_F(SelectTest, FindsTheControlInAnyFrameOfThePage) {
  Menu("panel", "<backdrop gfx/panel><text \"Apply\" key mouse1 \"set pressed apply\" name apply>");
  Picture("gfx/panel", 8, 8);
  Stm* stm = Open(
      "<text \"Main\" key mouse1 \"set pressed main\"><frame panel 200 100 center "
      "show panel>");
  ASSERT_NE(stm, nullptr);
  DrawFrame();
  Frame* panel = Module().menu->Top()->FindFrame("panel");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->Top(), nullptr);
  Engine().RunLine("select apply");
  EXPECT_EQ(Focused(), panel->Top()->Controls().at(0).get());
  Enter();
  EXPECT_EQ(Engine().cvars.Text("pressed"), "apply");
}

TEST_F(SelectTest, AKeyActionSelectsThroughTheConsole) {
  Stm* stm = Open(
      "<key v \"select volume\"><text \"Top\" key mouse1 \"x\" name top><br>"
      "<text \"Volume\" key mouse1 \"set pressed volume\" name volume>");
  ASSERT_NE(stm, nullptr);
  Press('v');
  DrawFrame();  // the queue hands the line to the engine
  Engine().ExecutePending();
  EXPECT_EQ(Focused(), Named(*stm, "volume"));
}

TEST_F(SelectTest, AnUnknownNameIsADeveloperMessageAndChangesNothing) {
  Stm* stm = Tall();
  ASSERT_NE(stm, nullptr);
  Control* before = Focused();
  Engine().RunLine("select Volume");  // names are exact
  EXPECT_NE(Developer().find("Error : Cannot find control \"Volume\"\n    on the page " +
                             Module().menu->Top()->Name() + ": did you mean `volume`?\n"),
            std::string::npos)
      << Developer();
  // Far from every name: the page alone, and script text stays on its line.
  Engine().RunLine("select \"zz\tq\"");
  EXPECT_NE(Developer().find("Error : Cannot find control \"zz\\tq\"\n    on the page " +
                             Module().menu->Top()->Name() + "\n"),
            std::string::npos)
      << Developer();
  EXPECT_EQ(Focused(), before);
  EXPECT_EQ(stm->ScrollOffset(), 0);
  Engine().RunLine("select");
  EXPECT_NE(Printed().find("Usage: select <control>\n"), std::string::npos);
}

TEST_F(SelectTest, AGreyedControlIsShownButNotFocused) {
  Engine().RunLine("set ui_off 1");
  Stm* stm = Open(
      "<text \"Top\" key mouse1 \"x\"><br><blank width 10 height 1000><br>"
      "<text \"Off\" key mouse1 \"y\" name off grayifeq ui_off 1>");
  ASSERT_NE(stm, nullptr);
  Control* before = Focused();
  Engine().RunLine("select off");
  EXPECT_EQ(Focused(), before);
  EXPECT_TRUE(Named(*stm, "off")->IsInView());
  EXPECT_NE(Developer().find("Control \"off\" takes no focus\n"), std::string::npos);
}

TEST_F(SelectTest, WithoutAMenuNothingHappens) {
  Engine().RunLine("select volume");
  EXPECT_EQ(Module().menu, nullptr);
  EXPECT_EQ(Developer().find("Cannot find control"), std::string::npos);
}

// A block that a linked cvar builds again has new controls: the focus and
// the hover go to the ones at the old ones' places.
class RebuildTest : public ControlFixture {
 protected:
  static constexpr const char* kBlock =
      "<list \"A|B|C|D\" cvar ui_first link ui_first atext First name first><br>"
      "<list \"X|Y|Z\" cvar ui_second atext Second name second><br>"
      "<text Alpha key mouse1 \"set pressed alpha\" name alpha><br>"
      "<text Bravo key mouse1 \"set pressed bravo\" name bravo ifeq ui_first 0>";
  void SetUp() override {
    Engine().RunLine("set ui_first 0");
    Engine().RunLine("set ui_second 0");
  }
  static Control* Named(const Stm* block, const std::string& name) {
    if (block != nullptr) {
      for (const auto& c : block->Controls()) {
        if (c->controlName == name) {
          return c.get();
        }
      }
    }
    return nullptr;
  }
  // The control of that name in the block a frame shows now.
  Control* Shown(const std::string& name, const std::string& frame = "default") {
    const Frame* f = Module().menu->Top()->FindFrame(frame);
    return f != nullptr ? Named(f->Top(), name) : nullptr;
  }
  std::string FocusedName() const {
    const Control* c = Focused();
    return c != nullptr ? c->controlName : "none";
  }
};

struct RebuildCase {
  const char* name;
  const char* focus;   // the control focused before the block is built again
  const char* change;  // console line that changes the linked cvar; empty: Right
  const char* focusedAfter;
  int key;  // pressed then: it reaches the focused control
  const char* cvar;
  const char* value;
};

void PrintTo(const RebuildCase& c, std::ostream* out) {
  *out << c.name;
}

class RebuildFocusTest : public RebuildTest, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(RebuildFocusTest, StaysAtItsPlaceInTheBlock) {
  const RebuildCase& c = GetParam();
  ASSERT_NE(Open(kBlock), nullptr);
  Control* before = Shown(c.focus);
  ASSERT_NE(before, nullptr);
  ASSERT_TRUE(TabTo(*before));
  if (*c.change == '\0') {
    Press(173);
  } else {
    Engine().RunLine(c.change);
  }
  ASSERT_EQ(Engine().cvars.Text("ui_first"), "1");
  DrawFrame();
  ASSERT_EQ(Count(Developer(), "Creating STM page"), 2);
  EXPECT_EQ(FocusedName(), c.focusedAfter);
  EXPECT_EQ(Focused(), Shown(c.focusedAfter));
  Press(c.key);
  DrawFrame();  // the queue hands a key's line to the engine
  Engine().ExecutePending();
  EXPECT_EQ(Engine().cvars.Text(c.cvar), c.value);
  if (std::string(c.cvar) != "ui_first") {
    EXPECT_EQ(Engine().cvars.Text("ui_first"), "1");
  }
}

const RebuildCase kRebuilds[] = {
    // The player's own step: the second Right steps the same list again.
    {"stepped_list_steps_again", "first", "", "first", 173, "ui_first", "2"},
    {"other_list_of_the_block", "second", "set ui_first 1", "second", 173, "ui_second", "1"},
    {"button_of_the_block", "alpha", "set ui_first 1", "alpha", 13, "pressed", "alpha"},
    // Built without the focused control: the block's last one that takes focus.
    {"place_gone_takes_the_last", "bravo", "set ui_first 1", "alpha", 13, "pressed", "alpha"},
};

INSTANTIATE_TEST_SUITE_P(Table, RebuildFocusTest, ::testing::ValuesIn(kRebuilds),
                         [](const auto& p) { return std::string(p.param.name); });

// Only the block that was built again moves the focus to its new controls;
// the place counts within that block, whatever the frames before it hold.
TEST_F(RebuildTest, TheFocusOfAnotherFrameStaysAndThePlaceIsTheBlocks) {
  Menu("side", kBlock);
  ASSERT_NE(Open("<text Main key mouse1 \"set pressed main\" name main><br>"
                 "<text Other key mouse1 \"set pressed other\" name other>"
                 "<frame side 300 200 right show side>"),
            nullptr);
  DrawFrame();
  ASSERT_TRUE(TabTo(*Shown("second", "side")));
  Engine().RunLine("set ui_first 1");
  DrawFrame();
  EXPECT_EQ(Focused(), Shown("second", "side"));
  ASSERT_TRUE(TabTo(*Shown("other")));
  Engine().RunLine("set ui_first 2");
  DrawFrame();
  EXPECT_EQ(Count(Developer(), "Creating STM side"), 3);
  EXPECT_EQ(Focused(), Shown("other"));
  Press(13);
  DrawFrame();
  Engine().ExecutePending();
  EXPECT_EQ(Engine().cvars.Text("pressed"), "other");
}

// The mouse at rest over a control of the block stays over "the same"
// control: no second hover sound, and the hover is the new control.
TEST_F(RebuildTest, TheHoverUnderAMouseAtRestIsTheSameControl) {
  ASSERT_NE(Open(kBlock), nullptr);
  DrawFrame();
  Hover(*Shown("first"));
  DrawFrame();
  const int hovers = Played("hilite1");
  ASSERT_EQ(Hovered(), Shown("first"));
  ASSERT_EQ(Focused(), Shown("first"));
  Press(173);
  DrawFrame();
  DrawFrame();
  EXPECT_EQ(Hovered(), Shown("first"));
  EXPECT_EQ(Played("hilite1"), hovers);
  Press(173);
  EXPECT_EQ(Engine().cvars.Text("ui_first"), "2");
}

// A binder waiting for a key in a block built again: the new binder does not
// wait and the keyboard is free again.
TEST_F(RebuildTest, AWaitingBinderLetsTheKeyboardGo) {
  ASSERT_NE(Open("<setkey +attack name binder link ui_first>"), nullptr);
  Control* binder = Shown("binder");
  ASSERT_TRUE(TabTo(*binder));
  Press(13);
  ASSERT_EQ(Module().menu->Captured(), binder);
  Engine().RunLine("set ui_first 1");
  DrawFrame();
  EXPECT_EQ(Module().menu->Captured(), nullptr);
  EXPECT_EQ(Focused(), Shown("binder"));
  Press('k');
  EXPECT_EQ(Engine().keys.Binding('k'), nullptr);
}

}  // namespace
}  // namespace menus
