// Where keys and clicks go on pages of two frames, and the one focus of a
// page, through the module's exports.
#include "menus/system/router.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menus/controls/control_fixture.h"
#include "menus/input/keys.h"

namespace menus {
namespace {

class RouterTest : public ControlFixture {
 protected:
  // A page whose default block is `base` with a frame "panel" of 200 by 100
  // in its middle (screen 220,190 to 420,290) showing `panel`.
  MenuPage* TwoFrames(const std::string& base, const std::string& panel) {
    Menu("panel", panel);
    Open(base + "<frame panel 200 100 center show panel>");
    MenuPage* page = Module().menu ? Module().menu->Top() : nullptr;
    if (page != nullptr) {
      DrawFrame();
    }
    return page;
  }
  Control* ControlOf(const std::string& frame, std::size_t index) {
    Frame* f = Module().menu->Top()->FindFrame(frame);
    return f != nullptr && f->Top() != nullptr && index < f->Top()->Controls().size()
               ? f->Top()->Controls()[index].get()
               : nullptr;
  }
  void ClickAt(int x, int y) {
    MouseTo(x, y);
    Press(key::kMouse1);
  }
  // Runs what the presses queued.
  void RunQueued() {
    while (!Module().queue.Empty()) {
      Module().queue.RunOne();
      Engine().ExecutePending();
    }
  }
  std::string Cvar(const char* name) { return Engine().cvars.Text(name); }
  void ShiftPress(int k) {
    Engine().keys.SetDown(key::kShift, true);
    Press(k);
    Engine().keys.SetDown(key::kShift, false);
  }
};

constexpr const char* kButtonA = "<blank width 100 height 20 key mouse1 \"set a 1\">";
constexpr const char* kPanelB =
    "<backdrop gfx/panel><blank width 100 height 20 key mouse1 \"set b 1\">";

TEST_F(RouterTest, AClickReachesOnlyTheTopmostControlUnderTheCursor) {
  // A full-screen button under the panel.
  ASSERT_NE(TwoFrames("<blank width 640 height 480 key mouse1 \"set a 1\">", kPanelB), nullptr);
  ClickAt(230, 200);  // the panel's button
  RunQueued();
  EXPECT_EQ(Cvar("b"), "1");
  EXPECT_EQ(Cvar("a"), "");
  ClickAt(400, 280);  // the panel's backdrop, no control: nothing
  RunQueued();
  EXPECT_EQ(Cvar("a"), "");
  ClickAt(10, 10);  // outside the panel: the button under it
  RunQueued();
  EXPECT_EQ(Cvar("a"), "1");
}

TEST_F(RouterTest, OneEnterRunsOneButtonOfAPageOfTwoFrames) {
  ASSERT_NE(TwoFrames(kButtonA, kPanelB), nullptr);
  MouseTo(600, 460);
  // A new page focuses nothing: Enter runs no button.
  EXPECT_EQ(Focused(), nullptr);
  Press(key::kEnter);
  RunQueued();
  EXPECT_EQ(Cvar("a"), "");
  EXPECT_EQ(Cvar("b"), "");
  Press(key::kTab);
  EXPECT_EQ(Focused(), ControlOf("default", 0));
  Press(key::kEnter);
  RunQueued();
  EXPECT_EQ(Cvar("a"), "1");
  EXPECT_EQ(Cvar("b"), "");
  Engine().RunLine("set a 0");
  Press(key::kTab);
  EXPECT_EQ(Focused(), ControlOf("panel", 0));
  Press(key::kEnter);
  RunQueued();
  EXPECT_EQ(Cvar("a"), "0");
  EXPECT_EQ(Cvar("b"), "1");
}

TEST_F(RouterTest, TabAndShiftTabWalkOneFocusAcrossFramesAndTheFocusIsDrawnLit) {
  const std::string button =
      " width 100 height 20 key mouse1 \"x\" tint 0xff0000ff atint 0xff00ff00>";
  ASSERT_NE(TwoFrames("<text \"A\"" + button,
                      "<backdrop gfx/panel><text \"B\"" + button + "<text \"C\"" + button),
            nullptr);
  Control* a = ControlOf("default", 0);
  Control* b = ControlOf("panel", 0);
  Control* c = ControlOf("panel", 1);
  ASSERT_NE(c, nullptr);
  struct Step {
    bool back;
    Control* focus;
  };
  MouseTo(630, 470);
  // Nothing is lit on a new page, and the first Tab reaches the first control.
  for (const char* text : {"A", "B", "C"}) {
    ASSERT_EQ(TextsOf(DrawFrame(), text).size(), 1u);
    EXPECT_EQ(TextsOf(DrawFrame(), text)[0].colour, 0xff0000ffu) << text;
  }
  for (const Step& step : {Step{false, a}, Step{false, b}, Step{false, c}, Step{false, a},
                           Step{true, c}, Step{true, b}}) {
    if (step.back) {
      ShiftPress(key::kTab);
    } else {
      Press(key::kTab);
    }
    ASSERT_EQ(Focused(), step.focus);
    const auto& list = DrawFrame();
    for (const auto& [text, control] : {std::pair{"A", a}, std::pair{"B", b}, std::pair{"C", c}}) {
      ASSERT_EQ(TextsOf(list, text).size(), 1u);
      EXPECT_EQ(TextsOf(list, text)[0].colour, control == step.focus ? 0xff00ff00u : 0xff0000ffu)
          << text;
    }
    // The cursor went to the focused control.
    EXPECT_EQ(Hovered(), step.focus);
  }
}

TEST_F(RouterTest, AnArrowReachesOnlyTheFocusedControl) {
  Stm* stm = Open(
      "<list \"a|b|c\" cvar ui_list width 200><br>"
      "<slider cvar ui_slider cvarmax 10 step 1 width 100 height 16>");
  ASSERT_NE(stm, nullptr);
  MouseTo(600, 400);
  // Tab, Tab, Right: the second control, the slider, moves.
  Press(key::kTab);
  Press(key::kTab);
  ASSERT_EQ(Focused(), stm->Controls()[1].get());
  Press(key::kRight);
  EXPECT_EQ(Cvar("ui_slider"), "1");
  EXPECT_EQ(Cvar("ui_list"), "");
  ShiftPress(key::kTab);
  Press(key::kRight);
  EXPECT_EQ(Cvar("ui_list"), "1");
  EXPECT_EQ(Cvar("ui_slider"), "1");
}

TEST_F(RouterTest, ArrowsMoveTheFocusOverControlsThatHaveNoUseForThem) {
  Stm* stm = Open(
      "<blank width 100 height 20 key mouse1 \"set a 1\"><br>"
      "<blank width 100 height 20 key mouse1 \"set b 1\"><br>"
      "<blank width 100 height 20 key mouse1 \"set c 1\">");
  ASSERT_NE(stm, nullptr);
  DrawFrame();
  // The first arrow lights the first control.
  Press(key::kDown);
  EXPECT_EQ(Focused(), stm->Controls()[0].get());
  Press(key::kDown);
  Press(key::kDown);
  EXPECT_EQ(Focused(), stm->Controls()[2].get());
  Press(key::kUp);
  EXPECT_EQ(Focused(), stm->Controls()[1].get());
  Press(key::kEnter);
  RunQueued();
  EXPECT_EQ(Cvar("a"), "");
  EXPECT_EQ(Cvar("b"), "1");
  EXPECT_EQ(Cvar("c"), "");
}

TEST_F(RouterTest, ControlsOutsideTheirFrameOrScrolledOutTakeNoClickAndNoHover) {
  Menu("panel",
       "<blank width 100 height 30 key mouse1 \"set a 1\" tip \"A\"><br>"
       "<blank width 100 height 30 key mouse1 \"set b 1\" tip \"B\">");
  Open("<frame panel 200 40 show panel>");
  ASSERT_NE(Module().menu->Top(), nullptr);
  // The second button reaches below the frame's bottom edge at 40.
  MouseTo(50, 50);
  EXPECT_EQ(Hovered(), nullptr);
  EXPECT_EQ(Played("hilite1"), 0);
  Press(key::kMouse1);
  RunQueued();
  EXPECT_EQ(Cvar("b"), "");
  // Scrolled to the end, the first button is cut at the top of the frame.
  Stm* panel = Module().menu->Top()->FindFrame("panel")->Top();
  panel->ScrollBy(30);
  ASSERT_EQ(panel->ScrollOffset(), 20);  // as far as the content goes
  ClickAt(50, 15);
  RunQueued();
  EXPECT_EQ(Cvar("a"), "");
  EXPECT_EQ(Cvar("b"), "1");
}

TEST_F(RouterTest, TheWheelScrollsTheFrameUnderTheCursorOnly) {
  std::string lines;
  for (int i = 0; i < 40; ++i) {
    lines += "line<br>";
  }
  ASSERT_NE(TwoFrames(lines, lines), nullptr);
  Stm* base = Module().menu->Top()->DefaultFrame().Top();
  Stm* panel = Module().menu->Top()->FindFrame("panel")->Top();
  MouseTo(300, 250);
  Press(key::kWheelDown);
  EXPECT_GT(panel->ScrollOffset(), 0);
  EXPECT_EQ(base->ScrollOffset(), 0);
  MouseTo(10, 10);
  Press(key::kWheelDown);
  EXPECT_GT(base->ScrollOffset(), 0);
}

// Four buttons of 90 pixels one above the other; the third covers the
// middle of the screen, where a new menu system puts the cursor.
constexpr const char* kFourRows =
    "<text \"A\" width 640 height 90 key mouse1 \"set a 1\" tint 0xff0000ff atint 0xff00ff00><br>"
    "<text \"B\" width 640 height 90 key mouse1 \"set b 1\" tint 0xff0000ff atint 0xff00ff00><br>"
    "<text \"C\" width 640 height 90 key mouse1 \"set c 1\" tint 0xff0000ff atint 0xff00ff00><br>"
    "<text \"D\" width 640 height 90 key mouse1 \"set d 1\" tint 0xff0000ff atint 0xff00ff00>";

TEST_F(RouterTest, ACursorAtRestWhenAPageOpensLightsItsControlButMovesNoFocus) {
  // A real move to `dy` pixels below the middle of control `index`.
  const auto moveOnto = [this](const Stm& stm, std::size_t index, int dy) {
    const Control& c = *stm.Controls()[index];
    const auto [x, y] = Origin(c);
    MouseTo(x + c.screen.width / 2, y + c.screen.height / 2 + dy);
  };
  struct Case {
    const char* name;
    // What the player does first, on the page drawn once.
    std::function<void(const Stm&)> act;
    int focus;  // the control focused then, -1 for none
  };
  const Case cases[] = {
      {"nothing", [](const Stm&) {}, -1},
      {"Tab", [this](const Stm&) { Press(key::kTab); }, 0},
      {"Shift+Tab", [this](const Stm&) { ShiftPress(key::kTab); }, 3},
      {"a move within the control under the cursor", [&](const Stm& stm) { moveOnto(stm, 2, 5); },
       2},
      {"a move onto another control", [&](const Stm& stm) { moveOnto(stm, 1, 0); }, 1},
      {"a key step of the cursor",
       [this](const Stm&) {
         Engine().keys.SetDown(key::kAlt, true);
         Press(key::kRight);
         Engine().keys.SetDown(key::kAlt, false);
         DrawFrame();
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (Module().menu) {
      // Where a new menu system puts it, should the cvars keep the old place.
      MouseTo(320, 240);
      exports_->CloseMenus(1);
    }
    for (const char* name : {"a", "b", "c", "d"}) {
      Engine().RunLine(std::string("set ") + name + " 0");
    }
    Stm* stm = Open(kFourRows);
    ASSERT_NE(stm, nullptr);
    const auto& opened = DrawFrame();
    ASSERT_EQ(Hovered(), stm->Controls()[2].get());
    // Lit as the mouse is over it, though nothing has the focus.
    ASSERT_EQ(TextsOf(opened, "C").size(), 1u);
    EXPECT_EQ(TextsOf(opened, "C")[0].colour, 0xff00ff00u);
    EXPECT_EQ(Focused(), nullptr);
    c.act(*stm);
    EXPECT_EQ(Focused(),
              c.focus < 0 ? nullptr : stm->Controls()[static_cast<std::size_t>(c.focus)].get());
    // Enter clicks the focused control, and none without one.
    Press(key::kEnter);
    RunQueued();
    const std::string set[] = {Cvar("a"), Cvar("b"), Cvar("c"), Cvar("d")};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(set[i], i == c.focus ? "1" : "0") << "button " << i;
    }
  }
}

TEST_F(RouterTest, APageReachedWithTheKeyboardAloneStartsWithNoFocus) {
  // The first page's first row opens the second page, whose second row lies
  // where Tab left the cursor.
  Menu("second",
       "<blank width 640 height 20 key mouse1 \"set d 1\"><br>"
       "<blank width 640 height 20 key mouse1 \"set e 1\">");
  Stm* first = Open(
      "<blank width 640 height 50 key mouse1 \"menu second\"><br>"
      "<blank width 640 height 50 key mouse1 \"set b 1\"><br>"
      "<blank width 640 height 50 key mouse1 \"set c 1\">");
  ASSERT_NE(first, nullptr);
  MenuPage* page = Module().menu->Top();
  DrawFrame();
  Press(key::kTab);
  ASSERT_EQ(Focused(), first->Controls()[0].get());
  Press(key::kEnter);
  RunQueued();
  ASSERT_NE(Module().menu->Top(), page);
  Stm* second = Module().menu->Top()->DefaultFrame().Top();
  ASSERT_NE(second, nullptr);
  DrawFrame();
  ASSERT_EQ(Hovered(), second->Controls()[1].get());
  EXPECT_EQ(Focused(), nullptr);
  Press(key::kEnter);
  RunQueued();
  EXPECT_EQ(Cvar("d"), "");
  EXPECT_EQ(Cvar("e"), "");
  Press(key::kTab);
  EXPECT_EQ(Focused(), second->Controls()[0].get());
  // Back on the first page, over its third row: the focus stays where the
  // keyboard left it.
  MouseTo(320, 125);
  Press(key::kEscape);
  ASSERT_EQ(Module().menu->Top(), page);
  DrawFrame();
  ASSERT_EQ(Hovered(), first->Controls()[2].get());
  EXPECT_EQ(Focused(), first->Controls()[0].get());
  // A move from there is the mouse's again.
  MouseTo(320, 75);
  EXPECT_EQ(Focused(), first->Controls()[1].get());
}

}  // namespace
}  // namespace menus
