// Pointing as players do it: dragging a slider's knob and a scroll bar's
// thumb with the button held, and the wheel over lists and boxes of rows.
#include <gtest/gtest.h>

#include <string>

#include "menus/controls/control_fixture.h"
#include "menus/input/keys.h"

namespace menus {
namespace {

class PointingTest : public ControlFixture {
 protected:
  void Hold(int x, int y) {
    MouseTo(x, y);
    Engine().keys.SetDown(key::kMouse1, true);
    exports_->KeyEvent(key::kMouse1, 0, 0);
  }
  void Let() {
    Engine().keys.SetDown(key::kMouse1, false);
    exports_->KeyEvent(key::kMouse1, 1, 0);
  }
  float Value(const char* cvar) { return Engine().cvars.Value(cvar); }
};

TEST_F(PointingTest, ASliderFollowsTheMouseWhileTheButtonIsHeld) {
  // 0 to 10 over 200 pixels at the top left.
  Control* slider = First("<slider cvar ui_s cvarmax 10 step 1 width 200 height 16>");
  ASSERT_NE(slider, nullptr);
  const auto [sx, sy] = Origin(*slider);
  Hold(sx + 20, sy + 8);
  EXPECT_FLOAT_EQ(Value("ui_s"), 1.0f);
  MouseTo(sx + 150, sy + 8);
  EXPECT_FLOAT_EQ(Value("ui_s"), 8.0f);  // 7.5 to the nearest step
  MouseTo(sx + 500, sy + 300);           // far off: the end
  EXPECT_FLOAT_EQ(Value("ui_s"), 10.0f);
  Let();
  MouseTo(sx + 40, sy + 8);
  EXPECT_FLOAT_EQ(Value("ui_s"), 10.0f);  // let go: it stays
  // Held down elsewhere and moved over it, it does not move.
  Hold(sx + 300, sy + 100);
  MouseTo(sx + 40, sy + 8);
  EXPECT_FLOAT_EQ(Value("ui_s"), 10.0f);
  Let();
}

TEST_F(PointingTest, AScrollBarThumbDragsTheContent) {
  Picture("misc/scroll_arrow", 16, 16);
  Picture("misc/scroll_bar", 16, 16);
  // 1032 pixels of content in a frame of 480: 552 to scroll; the track runs
  // from 16 to 464.
  Stm* stm = Open("Top<br><blank width 10 height 1000><br>Bottom<vbar>");
  ASSERT_NE(stm, nullptr);
  Hold(630, 16);
  EXPECT_EQ(stm->ScrollOffset(), 0);
  MouseTo(630, 16 + 224);
  EXPECT_EQ(stm->ScrollOffset(), 276);
  MouseTo(630, 470);
  EXPECT_EQ(stm->ScrollOffset(), 552);
  Let();
  MouseTo(630, 100);
  EXPECT_EQ(stm->ScrollOffset(), 552);
}

TEST_F(PointingTest, TheWheelOverAListChangesItsChoice) {
  Stm* stm = Open("<list \"a|b|c\" cvar ui_l width 200><br>More<br>");
  ASSERT_NE(stm, nullptr);
  Hover(*stm->Controls()[0]);
  Press(key::kWheelDown);
  Press(key::kWheelDown);
  EXPECT_EQ(Engine().cvars.Text("ui_l"), "2");
  Press(key::kWheelUp);
  EXPECT_EQ(Engine().cvars.Text("ui_l"), "1");
  EXPECT_EQ(stm->ScrollOffset(), 0);
}

TEST_F(PointingTest, TheWheelOverABoxScrollsItsRowsAndNotThePage) {
  for (int i = 0; i < 10; ++i) {
    Write("demos/d" + std::to_string(i) + ".dem", "x");
  }
  std::string tail;
  for (int i = 0; i < 60; ++i) {
    tail += "line<br>";
  }
  // Six rows of 16 in sight.
  Stm* stm = Open("<filebox demos/ .dem cvar ui_demo width 200 height 96><br>" + tail);
  ASSERT_NE(stm, nullptr);
  Control* box = stm->Controls()[0].get();
  Hover(*box);
  EXPECT_FALSE(TextsOf(DrawFrame(), "d0").empty());
  Press(key::kWheelDown);
  Press(key::kWheelDown);
  const auto& list = DrawFrame();
  EXPECT_TRUE(TextsOf(list, "d1").empty());
  EXPECT_FALSE(TextsOf(list, "d2").empty());
  EXPECT_FALSE(TextsOf(list, "d7").empty());
  EXPECT_EQ(stm->ScrollOffset(), 0);
  EXPECT_EQ(Engine().cvars.Text("ui_demo"), "");  // the choice is not changed
  // Far down, the box stops at its last rows.
  for (int i = 0; i < 10; ++i) {
    Press(key::kWheelDown);
  }
  EXPECT_FALSE(TextsOf(DrawFrame(), "d9").empty());
  EXPECT_TRUE(TextsOf(DrawFrame(), "d3").empty());
  // Off the box the wheel scrolls the page.
  MouseTo(400, 300);
  Press(key::kWheelDown);
  EXPECT_GT(stm->ScrollOffset(), 0);
}

}  // namespace
}  // namespace menus
