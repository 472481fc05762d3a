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

}  // namespace
}  // namespace menus
