// Where each key the engine sends ends up, seen only from outside the module:
// the commands a control runs, the cursor cvars, the drawn scroll position
// and the page stack.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "menus/system/test_engine.h"

namespace menus {
namespace {

using Lines = std::vector<std::string>;

// A control that names every key it gets, over rows enough to scroll.
constexpr const char* kLinkedKeys[] = {
    "TAB",     "KP_ENTER",  "ENTER",     "ESCAPE",     "MWHEELUP", "MWHEELDOWN", "MOUSE1", "MOUSE2",
    "UPARROW", "DOWNARROW", "LEFTARROW", "RIGHTARROW", "SHIFT",    "CTRL",       "ALT",    "x",
};

class KeyEventTest : public ModuleFixture {
 protected:
  KeyEventTest() {
    // Below a few rows, so it stays in view when scrolled.
    std::string body = "top 1<br>top 2<br>top 3<br>top 4<br>";
    body += "<blank width 100 height 20 btint 0xff0000ff";
    for (const char* name : kLinkedKeys) {
      body += std::string(" key ") + name + " \"echo " + name + "\"";
    }
    body += "><br>";
    for (int row = 1; row <= 60; ++row) {
      body += "row " + std::to_string(row) + "<br>";
    }
    Menu("base", "Base");
    Menu("keys", body);
  }

  void OpenKeysPage() {
    exports_->OpenMenu("base", nullptr, 0);
    exports_->OpenMenu("keys", nullptr, 0);
    exports_->MouseMove(-10000, -10000);  // over nothing
    DrawFrame();
  }
  std::optional<float> RowY(const host::DisplayList& list, const std::string& text) const {
    for (const host::TextCall& call : list.Of<host::TextCall>()) {
      if (call.text == text) {
        return call.y;
      }
    }
    return std::nullopt;
  }
  // The linked control's box as drawn: x, y, width, height.
  std::optional<host::BoxCall> LinkedBox(const host::DisplayList& list) const {
    for (const host::BoxCall& box : list.Of<host::BoxCall>()) {
      if (box.w == 100 && box.h == 20) {
        return box;
      }
    }
    return std::nullopt;
  }
  Lines Stack() const {
    char names[8][64] = {};
    int count = 0;
    exports_->ListFullScreenMenus(names, &count);
    return Lines(names, names + count);
  }
  // Runs the module's queued commands in the engine; the console lines they printed.
  Lines RunQueued() {
    const std::size_t before = Printed().size();
    for (int frame = 0; frame < 8; ++frame) {
      DrawFrame();
      Engine().ExecutePending();
    }
    Lines lines;
    std::istringstream in(Printed().substr(before));
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }
  float Cvar(const char* name) { return Engine().cvars.Value(name); }
};

enum class Cursor { kStays, kToControl, kSteps };

struct Case {
  int key;
  std::vector<int> held;  // modifier keys down during the event
  bool release;
  bool decline;
  int result;
  Lines sent;    // what the control heard, in order
  int scrolled;  // lines, down positive
  Cursor cursor;
  float dx, dy;  // for kSteps
  bool pops;
};

TEST_F(KeyEventTest, EveryRoutedKeyGoesWhereItShould) {
  constexpr bool kPress = false;
  constexpr bool kUp = true;
  const Case cases[] = {
      // Tab centres the cursor on the next control and reaches it too.
      {9, {}, kPress, false, 1, {"TAB"}, 0, Cursor::kToControl, 0, 0, false},
      {9, {1}, kPress, false, 1, {"TAB"}, 0, Cursor::kToControl, 0, 0, false},
      // Both Enters click first.
      {10, {}, kPress, false, 1, {"MOUSE1", "KP_ENTER"}, 0, Cursor::kStays, 0, 0, false},
      {13, {}, kPress, false, 1, {"MOUSE1", "ENTER"}, 0, Cursor::kStays, 0, 0, false},
      {27, {}, kPress, false, 1, {}, 0, Cursor::kStays, 0, 0, true},
      {137, {}, kPress, false, 1, {}, -1, Cursor::kStays, 0, 0, false},
      {139, {}, kPress, false, 1, {}, 1, Cursor::kStays, 0, 0, false},
      {137, {1}, kPress, false, 1, {}, -1, Cursor::kStays, 0, 0, false},
      {170, {}, kPress, false, 1, {"UPARROW"}, 0, Cursor::kStays, 0, 0, false},
      {171, {}, kPress, false, 1, {"DOWNARROW"}, 0, Cursor::kStays, 0, 0, false},
      {172, {}, kPress, false, 1, {"LEFTARROW"}, 0, Cursor::kStays, 0, 0, false},
      {173, {}, kPress, false, 1, {"RIGHTARROW"}, 0, Cursor::kStays, 0, 0, false},
      // Shift turns the up and down arrows into the wheel.
      {170, {1}, kPress, false, 1, {}, -1, Cursor::kStays, 0, 0, false},
      {171, {1}, kPress, false, 1, {}, 1, Cursor::kStays, 0, 0, false},
      {172, {1}, kPress, false, 1, {"LEFTARROW"}, 0, Cursor::kStays, 0, 0, false},
      {173, {1}, kPress, false, 1, {"RIGHTARROW"}, 0, Cursor::kStays, 0, 0, false},
      {170, {2}, kPress, false, 1, {"UPARROW"}, 0, Cursor::kStays, 0, 0, false},
      // Mouse buttons reach only the control under the cursor, here none.
      {141, {}, kPress, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {142, {}, kPress, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {1, {}, kPress, false, 1, {"SHIFT"}, 0, Cursor::kStays, 0, 0, false},
      {2, {}, kPress, false, 1, {"CTRL"}, 0, Cursor::kStays, 0, 0, false},
      {3, {}, kPress, false, 1, {"ALT"}, 0, Cursor::kStays, 0, 0, false},
      {'x', {}, kPress, false, 1, {"x"}, 0, Cursor::kStays, 0, 0, false},
      {'x', {2}, kPress, false, 1, {"x"}, 0, Cursor::kStays, 0, 0, false},
      // Modifier 3: the arrows step the cursor, key 2 clicks, the rest is swallowed.
      {170, {3}, kPress, false, 1, {}, 0, Cursor::kSteps, 0, -2, false},
      {171, {3}, kPress, false, 1, {}, 0, Cursor::kSteps, 0, 2, false},
      {172, {3}, kPress, false, 1, {}, 0, Cursor::kSteps, -2, 0, false},
      {173, {3}, kPress, false, 1, {}, 0, Cursor::kSteps, 2, 0, false},
      {170, {1, 3}, kPress, false, 1, {}, 0, Cursor::kSteps, 0, -2, false},
      {2, {3}, kPress, false, 1, {}, 0, Cursor::kStays, 0, 0, false},  // a click at the cursor
      {9, {3}, kPress, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {10, {3}, kPress, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {13, {3}, kPress, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {27, {3}, kPress, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {137, {3}, kPress, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {139, {3}, kPress, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {141, {3}, kPress, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {'x', {3}, kPress, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      // Releases reach the page and act on nothing here.
      {9, {}, kUp, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {13, {}, kUp, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {27, {}, kUp, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {137, {}, kUp, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      {170, {3}, kUp, false, 1, {}, 0, Cursor::kStays, 0, 0, false},
      // A declined key is left to the engine.
      {9, {}, kPress, true, 0, {}, 0, Cursor::kStays, 0, 0, false},
      {27, {}, kPress, true, 0, {}, 0, Cursor::kStays, 0, 0, false},
  };
  for (const Case& c : cases) {
    std::string held;
    for (const int key : c.held) {
      held += " " + std::to_string(key);
    }
    SCOPED_TRACE("key " + std::to_string(c.key) + " held" + held + (c.release ? " up" : "") +
                 (c.decline ? " declined" : ""));
    exports_->CloseMenus(1);
    OpenKeysPage();
    // The player tabs to the control first: a new page focuses nothing.
    exports_->KeyEvent(9, 0, 0);
    exports_->KeyEvent(9, 1, 0);
    ASSERT_EQ(RunQueued(), Lines{"TAB"});
    const host::DisplayList top = DrawFrame();
    const auto top20 = RowY(top, "row 20");
    const auto top21 = RowY(top, "row 21");
    ASSERT_TRUE(top20 && top21);
    const float line = *top21 - *top20;
    ASSERT_GT(line, 0.0f);
    // Two wheel lines down, so the wheel and the arrows can go both ways.
    exports_->KeyEvent(139, 0, 0);
    exports_->KeyEvent(139, 0, 0);
    const host::DisplayList before = DrawFrame();
    const auto row20 = RowY(before, "row 20");
    const auto box = LinkedBox(before);
    ASSERT_TRUE(row20 && box);
    ASSERT_FLOAT_EQ(*row20, *top20 - 2 * line);
    ASSERT_EQ(RunQueued(), Lines{});
    const float x0 = Cvar("menu_mouse_x");
    const float y0 = Cvar("menu_mouse_y");

    for (const int key : c.held) {
      Engine().keys.SetDown(key, true);
    }
    EXPECT_EQ(exports_->KeyEvent(c.key, c.release ? 1 : 0, c.decline ? 1 : 0), c.result);
    for (const int key : c.held) {
      Engine().keys.SetDown(key, false);
    }

    switch (c.cursor) {
      case Cursor::kStays:
        EXPECT_FLOAT_EQ(Cvar("menu_mouse_x"), x0);
        EXPECT_FLOAT_EQ(Cvar("menu_mouse_y"), y0);
        break;
      case Cursor::kToControl:
        EXPECT_FLOAT_EQ(Cvar("menu_mouse_x"), static_cast<float>(box->x + box->w / 2));
        EXPECT_FLOAT_EQ(Cvar("menu_mouse_y"), static_cast<float>(box->y + box->h / 2));
        break;
      case Cursor::kSteps:
        EXPECT_FLOAT_EQ(Cvar("menu_mouse_x"), x0 + c.dx);
        EXPECT_FLOAT_EQ(Cvar("menu_mouse_y"), y0 + c.dy);
        break;
    }
    const host::DisplayList after = DrawFrame();
    if (c.pops) {
      EXPECT_EQ(Stack(), Lines{"base"});
    } else {
      EXPECT_EQ(Stack(), (Lines{"keys", "base"}));
      const auto moved = RowY(after, "row 20");
      ASSERT_TRUE(moved);
      EXPECT_FLOAT_EQ(*row20 - *moved, static_cast<float>(c.scrolled) * line);
    }
    EXPECT_EQ(RunQueued(), c.sent);
  }
}

// The wheel moves by as many lines as "m_sensitivity_wheel" says.
TEST_F(KeyEventTest, WheelStepsFollowTheSensitivityCvar) {
  Engine().cvars.Set("m_sensitivity_wheel", "3");
  OpenKeysPage();
  const host::DisplayList start = DrawFrame();
  const auto row20 = RowY(start, "row 20");
  const auto row21 = RowY(start, "row 21");
  ASSERT_TRUE(row20 && row21);
  const float line = *row21 - *row20;
  exports_->KeyEvent(139, 0, 0);
  EXPECT_FLOAT_EQ(*RowY(DrawFrame(), "row 20"), *row20 - 3 * line);
  exports_->KeyEvent(137, 0, 0);
  EXPECT_FLOAT_EQ(*RowY(DrawFrame(), "row 20"), *row20);
  exports_->KeyEvent(137, 0, 0);  // the top stops the wheel
  EXPECT_FLOAT_EQ(*RowY(DrawFrame(), "row 20"), *row20);
}

// With the cursor on the control, the mouse buttons and the modifier's click
// reach it.
TEST_F(KeyEventTest, ClicksReachTheControlUnderTheCursor) {
  OpenKeysPage();
  const auto box = LinkedBox(DrawFrame());
  ASSERT_TRUE(box);
  exports_->MouseMove(16 + box->x + box->w / 2, 16 + box->y + box->h / 2);
  DrawFrame();
  ASSERT_EQ(RunQueued(), Lines{});
  const struct {
    int key;
    bool modifier3;
    Lines sent;
  } cases[] = {
      {141, false, {"MOUSE1"}},
      {142, false, {"MOUSE2"}},
      {2, true, {"MOUSE1"}},
      {141, true, {}},  // swallowed
      {13, false, {"MOUSE1", "ENTER"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key) + (c.modifier3 ? " with modifier 3" : ""));
    Engine().keys.SetDown(3, c.modifier3);
    EXPECT_EQ(exports_->KeyEvent(c.key, 0, 0), 1);
    Engine().keys.SetDown(3, false);
    EXPECT_EQ(RunQueued(), c.sent);
  }
}

// Tab walks the controls that take focus, wrapping; Shift+Tab walks back.
TEST_F(KeyEventTest, TabWalksTheControlsAndShiftTabWalksBack) {
  Menu("three",
       "<blank width 40 height 10 btint 0xff0000ff key x y><br>"
       "<blank width 60 height 10 btint 0xff00ff00 key x y><br>"
       "<blank width 80 height 10 btint 0xffff0000 key x y>");
  exports_->OpenMenu("three", nullptr, 0);
  const host::DisplayList list = DrawFrame();
  std::vector<std::pair<float, float>> centres;
  for (const host::BoxCall& box : list.Of<host::BoxCall>()) {
    centres.emplace_back(static_cast<float>(box.x + box.w / 2),
                         static_cast<float>(box.y + box.h / 2));
  }
  ASSERT_EQ(centres.size(), 3u);
  const auto tab = [&](bool shift) {
    Engine().keys.SetDown(1, shift);
    exports_->KeyEvent(9, 0, 0);
    Engine().keys.SetDown(1, false);
    return std::make_pair(Cvar("menu_mouse_x"), Cvar("menu_mouse_y"));
  };
  EXPECT_EQ(tab(true), centres[2]);  // back from none: the last
  EXPECT_EQ(tab(true), centres[1]);
  EXPECT_EQ(tab(false), centres[2]);
  EXPECT_EQ(tab(false), centres[0]);  // wraps
  EXPECT_EQ(tab(false), centres[1]);
  EXPECT_EQ(tab(true), centres[0]);
  EXPECT_EQ(tab(true), centres[2]);  // wraps back
}

}  // namespace
}  // namespace menus
