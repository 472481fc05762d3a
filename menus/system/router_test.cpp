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

// Pages shaped like a game's first menus: rows of buttons, each running a line.
class KeysAheadTest : public RouterTest {
 protected:
  KeysAheadTest() {
    const auto rows = [](std::initializer_list<const char*> commands) {
      std::string body;
      for (const char* command : commands) {
        body += std::string(body.empty() ? "" : "<br>") +
                "<blank width 300 height 40 key mouse1 \"" + command + "\">";
      }
      return body;
    };
    Menu("main", rows({"freshgame", "menu load", "menu options", "menu confirm"}) +
                     "<key o \"menu options\">");
    Menu("options", rows({"menu controls", "menu video", "popmenu"}));
    Menu("controls", rows({"set k 1", "popmenu"}));
    for (const char* name : {"load", "confirm", "video"}) {
      Menu(name, "<text \"" + std::string(name) + "\">");
    }
  }
  // Keys as the engine sends them within one frame: "+NAME" presses, "-NAME"
  // releases, "NAME" does both; "NAMExN" is NAME N times.
  void Keys(const std::string& words) {
    std::istringstream in(words);
    for (std::string word; in >> word;) {
      int times = 1;
      if (const auto x = word.rfind('x'); x != std::string::npos && x + 1 < word.size() &&
                                          std::isdigit(static_cast<unsigned char>(word[x + 1]))) {
        times = std::stoi(word.substr(x + 1));
        word.erase(x);
      }
      const bool press = word[0] != '-';
      const bool release = word[0] != '+';
      if (!press || !release) {
        word.erase(0, 1);
      }
      const int k = Engine().keys.NameToNumber(word);
      ASSERT_GE(k, 0) << word;
      for (int i = 0; i < times; ++i) {
        if (press) {
          Engine().keys.SetDown(k, true);
          exports_->KeyEvent(k, 0, 0);
        }
        if (release) {
          Engine().keys.SetDown(k, false);
          exports_->KeyEvent(k, 1, 0);
        }
        Engine().ExecutePending();
      }
    }
  }
  // Frames drawn until every queued line has run, as the engine runs them.
  void Settle() {
    for (int i = 0; i < 8; ++i) {
      DrawFrame();
      Engine().ExecutePending();
    }
  }
  // How often the engine ran `line` since it had run `from` commands.
  int Ran(const std::string& line, std::size_t from) const {
    const std::vector<std::string> commands = Commands();
    return static_cast<int>(
        std::count(commands.begin() + static_cast<std::ptrdiff_t>(from), commands.end(), line));
  }
};

// Keys that follow a key whose line has not run yet would act on the page
// the player is leaving: they are dropped until it has run.
TEST_F(KeysAheadTest, KeysAfterAQueuedKeyLineWaitForIt) {
  using Names = std::vector<std::string>;
  struct Case {
    Names start;
    std::vector<const char*> keys;  // each in one frame
    Names end;
    int freshgames;
    int pops;  // "Menu page popped..." lines
  };
  const Case cases[] = {
      // Escape waits for the Options button's line.
      {{"main"}, {"TABx3 ENTER ESCAPE"}, {"main", "options"}, 0, 0},
      {{"main"}, {"TABx4 ENTER ESCAPE"}, {"main", "confirm"}, 0, 0},
      {{"main", "options"}, {"TAB ENTER ESCAPE"}, {"main", "options", "controls"}, 0, 0},
      // Back, pressed twice, leaves one page.
      {{"main", "options", "controls"}, {"TABx2 ENTER ENTER"}, {"main", "options"}, 0, 1},
      {{"main"}, {"TAB ENTER ENTER"}, {"main"}, 1, 0},
      // The Tabs and Enter meant for the options page click nothing on main.
      {{"main"}, {"TABx3 ENTER TABx2 ENTER"}, {"main", "options"}, 0, 0},
      // A hot key's line holds the keys back as well.
      {{"main"}, {"o TAB ENTER"}, {"main", "options"}, 0, 0},
      {{"main"}, {"o ESCAPE"}, {"main", "options"}, 0, 0},
      // Lines a page queued as it was built hold back nothing.
      {{"main", "cbuf"}, {"TAB ENTER"}, {"main", "cbuf", "options"}, 0, 0},
      // Once the line has run, keys act again.
      {{"main"}, {"TABx3 ENTER", "TAB ENTER"}, {"main", "options", "controls"}, 0, 0},
      {{"main"}, {"TAB ENTER", "ENTER"}, {"main"}, 2, 0},
  };
  Menu("cbuf",
       "<cbuf \"set c 1;set c 2;set c 3\"><blank width 300 height 40 key mouse1 "
       "\"menu options\">");
  for (const Case& c : cases) {
    std::string trace = "on " + c.start.back() + ":";
    for (const char* keys : c.keys) {
      trace += std::string(" [") + keys + "]";
    }
    SCOPED_TRACE(trace);
    exports_->CloseMenus(1);
    for (const std::string& page : c.start) {
      Engine().RunLine("menu " + page);
    }
    ASSERT_EQ(Stack(), c.start);
    const std::size_t from = Commands().size();
    Engine().console.Clear();
    for (const char* keys : c.keys) {
      Keys(keys);
      Settle();
    }
    EXPECT_EQ(Stack(), c.end);
    EXPECT_EQ(Ran("freshgame", from), c.freshgames);
    EXPECT_EQ(Count(Developer(), "Menu page popped..."), c.pops);
  }
}

// While a key's line waits, releases still arrive, so nothing stays held,
// and a control that took the keyboard still gets every key.
TEST_F(KeysAheadTest, ReleasesAndACapturedKeyboardPassWhileAKeyLineWaits) {
  Write("menus/drag.rmf",
        "<stm resize 320 240><blank width 300 height 40 key mouse1 \"set b 1\"><br>"
        "<input cvar name width 200 key mouse1 \"set typing 1\"></stm>");
  Engine().RunLine("menu drag");
  Settle();
  // A drag that began before the button's line was queued ends with its release.
  Keys("+MOUSE2 TAB ENTER");
  ASSERT_TRUE(Module().menu->Dragging());
  Keys("-MOUSE2");
  EXPECT_FALSE(Module().menu->Dragging());
  Settle();
  EXPECT_EQ(Cvar("b"), "1");
  // The input field's own line waits while the player types into it.
  Keys("TAB ENTER a b ENTER");
  Settle();
  EXPECT_EQ(Cvar("typing"), "1");
  EXPECT_EQ(Cvar("name"), "ab");
}

// What a key press acts on in a frame that moved the cursor is the control
// under the cursor, not the one focused at the last draw.
TEST_F(KeysAheadTest, AKeyAfterACursorMoveInTheSameFrameActsWhereTheCursorIs) {
  struct Case {
    const char* name;
    // Moves the cursor from the middle of Load onto Start, all before Enter.
    std::function<void(const Control& start)> move;
  };
  const Case cases[] = {
      {"the mouse",
       [this](const Control& start) {
         const auto [x, y] = Origin(start);
         const MenuSystem& menu = *Module().menu;
         exports_->MouseMove(x + start.screen.width / 2 - menu.MouseX(),
                             y + start.screen.height / 2 - menu.MouseY());
       }},
      {"Alt and the arrows",
       [this](const Control& start) {
         const MenuSystem& menu = *Module().menu;
         Keys("+ALT");
         for (int i = 0; i < 32 && !start.Contains(menu.MouseX(), menu.MouseY()); ++i) {
           Keys("UPARROW");
         }
         Keys("-ALT");
         ASSERT_TRUE(start.Contains(menu.MouseX(), menu.MouseY()));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    exports_->CloseMenus(1);
    Engine().RunLine("menu main");
    Settle();
    Keys("TABx2");
    Settle();
    const Stm& main = *Module().menu->Top()->DefaultFrame().Top();
    ASSERT_EQ(Focused(), main.Controls()[1].get());
    const std::size_t from = Commands().size();
    c.move(*main.Controls()[0]);
    Keys("ENTER");
    Settle();
    EXPECT_EQ(Stack(), std::vector<std::string>{"main"});
    EXPECT_EQ(Ran("freshgame", from), 1);
    EXPECT_EQ(Focused(), main.Controls()[0].get());
  }
}

}  // namespace
}  // namespace menus
