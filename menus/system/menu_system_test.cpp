#include "menus/system/menu_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "menus/controls/text_controls.h"
#include "menus/pages/frame.h"
#include "menus/pages/menu_page.h"
#include "menus/pages/stm.h"
#include "menus/system/module_state.h"
#include "menus/system/test_engine.h"

namespace menus {
namespace {

class MenuSystemTest : public ModuleFixture {
 protected:
  MenuSystemTest() {
    Menu("main", "Main <key m \"echo main key\">");
    Menu("options", "Options");
    Menu("confirm", "Sure?");
    Menu("dialog", "<stm window>Dialog");
  }
  int Sound(const char* name) { return Engine().sounds.Find(name); }
  // How often `part` stands in `text`.
  static std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; ++at) {
      ++n;
    }
    return n;
  }
  using Names = std::vector<std::string>;
};

// A page whose build fails while it has queued a line that opens it again:
// the line goes with the page, so one console line opens it once, on its own
// and above another page.
TEST_F(MenuSystemTest, APageThatCannotBeBuiltDoesNotReopenItself) {
  Write("menus/again.cfg", "menu loop\n");
  const char* const blocks[] = {
      "<stm><cbuf \"menu loop\"><frame f 100 100 show nosuchblock></stm>",
      "<stm command \"menu loop\"><frame f 100 100 show nosuchblock></stm>",
      "<stm><config again><frame f 100 100 show nosuchblock></stm>",
  };
  for (const char* below : {"", "main"}) {
    for (const char* block : blocks) {
      SCOPED_TRACE(std::string(block) + " above '" + below + "'");
      exports_->CloseMenus(1);
      Write("menus/loop.rmf", block);
      if (*below != '\0') {
        Engine().RunLine(std::string("menu ") + below);
      }
      Engine().console.Clear();
      Engine().RunLine("menu loop");
      const std::string developer = Developer();
      const std::size_t opened = Count(developer, "Creating menu loop");
      EXPECT_EQ(opened, 1u) << developer;
      EXPECT_NE(developer.find("Not run, the page was not built: menu "), std::string::npos)
          << developer;
      EXPECT_EQ(Stack(), *below != '\0' ? Names{below} : Names{});
      // Nothing is left to reopen it later either.
      for (int frame = 0; frame < 4; ++frame) {
        DrawFrame();
        Engine().ExecutePending();
      }
      EXPECT_EQ(Developer().find("Creating menu loop", developer.size()), std::string::npos);
    }
  }
}

// A page that closes the menus and opens itself again through its queued
// lines: the lines still queued go to the engine as the menus close, but
// those a page queued while it was built in this frame do not, so a frame
// builds it at most twice (once from the lines of the frame before) and
// never loops within one command flush. Also through a header command, a
// config and a HUD's lines.
TEST_F(MenuSystemTest, APageThatClosesAndReopensItselfOpensAtMostTwiceAFrame) {
  Write("menus/again.cfg", "menuoff; menu loop; menuoff\n");
  Write("huds/loophud.hud", "<hud><cbuf \"menuoff; menu loop; menuoff\">Hud</hud>");
  const struct {
    const char* name;
    const char* block;
    const char* first;  // a line run before the page opens
    bool drops;         // lines are held back as the menus close
  } cases[] = {
      {"cbuf", "<stm><cbuf \"menuoff; menu loop; menuoff\">Loop</stm>", "", true},
      {"header command", "<stm command \"menuoff; menu loop; menuoff\">Loop</stm>", "", true},
      // The config runs as the page is built: the lines of the flush wait
      // with its own, and it opens once a frame.
      {"config", "<stm><config again>Loop</stm>", "", false},
      {"HUD lines", "<stm>Loop<cbuf \"menu loop\"></stm>", "hud loophud", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    exports_->CloseMenus(1);
    Module().queue.Clear();
    Write("menus/loop.rmf", c.block);
    if (*c.first != '\0') {
      Engine().RunLine(c.first);
    }
    Engine().RunLine("menu loop");
    std::size_t reopened = 0;
    bool held = false;
    for (int frame = 0; frame < 6; ++frame) {
      Engine().console.Clear();
      DrawFrame();
      Engine().ExecutePending();
      const std::string developer = Developer();
      const std::size_t opened = Count(developer, "Creating menu loop");
      EXPECT_LE(opened, 2u) << "frame " << frame << "\n" << developer.substr(0, 2000);
      EXPECT_EQ(Engine().console.Transcript().find("runs away"), std::string::npos);
      reopened += opened;
      held = held || developer.find("Not run, the menus closed in the frame it was queued: ") !=
                         std::string::npos;
    }
    EXPECT_GT(reopened, 0u);  // the lines did close and reopen it
    EXPECT_EQ(held, c.drops);
  }
}

// Lines from an earlier frame that each open a page that cannot be built:
// handed to the engine together as the menus close, each would build it
// again within one command flush. At most 16 go, so the flush builds it at
// most 16 times whatever the page queued; at 16 every one runs.
TEST_F(MenuSystemTest, AtMostSixteenLinesGoAsTheMenusClose) {
  Write("menus/broken.rmf", "<frame f 100 100 show nosuchblock>");
  for (const int queued : {17, 18, 200}) {
    SCOPED_TRACE(queued);
    exports_->CloseMenus(1);
    Engine().cvars.Set("broken_now", "0", 0);
    std::string lines;
    for (int i = 0; i < queued; ++i) {
      lines += "<cbuf \"menu amp\">";
    }
    Menu("amp", lines + "<cinclude broken_now broken>");
    Engine().RunLine("menu amp");
    ASSERT_EQ(Stack(), Names{"amp"});
    ASSERT_EQ(Module().queue.Count(), static_cast<std::size_t>(queued));
    DrawFrame();  // the next frame: the lines may go, and one did
    Engine().cvars.Set("broken_now", "1", 0);
    Engine().console.Clear();
    Engine().RunLine("menuoff");
    const std::string developer = Developer();
    // Only a block that was read shows the frame inside it.
    const std::size_t built = Count(developer, "Creating STM nosuchblock");
    EXPECT_EQ(built, static_cast<std::size_t>(std::min(queued - 1, 16)));
    const std::string over =
        "Not run, more than 16 lines waited as the menus closed: menu amp\n"
        "    and " +
        std::to_string(queued - 1 - 17) + " lines after it\n";
    EXPECT_EQ(developer.find("Not run, more than 16") != std::string::npos, queued - 1 > 16);
    if (queued - 1 > 16) {
      EXPECT_NE(developer.find(over), std::string::npos) << developer.substr(0, 3000);
    }
  }
}

// Lines queued by a page that was built still run, one a frame.
TEST_F(MenuSystemTest, LinesOfAPageThatWasBuiltStillRun) {
  Menu("fine", "<cbuf \"set ran 1\">Fine");
  Engine().RunLine("menu fine");
  for (int frame = 0; frame < 2; ++frame) {
    DrawFrame();
    Engine().ExecutePending();
  }
  EXPECT_EQ(Engine().cvars.Text("ran"), "1");
}

TEST_F(MenuSystemTest, OpeningCreatesTheSystemPausesAndNotifies) {
  Engine().console.Clear();
  Engine().RunLine("menu MAIN");
  ASSERT_NE(Module().menu, nullptr);
  EXPECT_EQ(Stack(), Names{"main"});
  EXPECT_EQ(Engine().cvars.Text("cl_paused"), "1");
  EXPECT_EQ(Engine().inputCatchFlags & 2, 2);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("menu_mouse_x"), 320.0f);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("menu_mouse_y"), 240.0f);
  EXPECT_EQ(EventsStarting("notify "), (Names{"82", "35 0", "80", "83"}));
  EXPECT_EQ(Developer(),
            "Creating menu main...\nmenu_system initialised...\nCreating STM main...\n"
            "Overall menu creation time: 0 ms\n");
  EXPECT_TRUE(Module().menu->Ready());
}

TEST_F(MenuSystemTest, InGameOpeningAsksAboutSaving) {
  Engine().connectionState = 8;
  Engine().canSaveGame = true;
  exports_->OpenMenu("main", nullptr, 0);
  EXPECT_EQ(EventsStarting("notify "), (Names{"82", "35 0", "80", "93", "83"}));
  EXPECT_EQ(Engine().cvars.Integer("menu_allowSave"), 1);
}

TEST_F(MenuSystemTest, BlockedMenusOnlyPlayTheInvalidSound) {
  Engine().menusBlocked = true;
  exports_->OpenMenu("main", nullptr, 0);
  EXPECT_EQ(Module().menu, nullptr);
  EXPECT_EQ(Engine().playedSounds, std::vector<int>{Sound("sound/misc/menus/invalid")});
  EXPECT_TRUE(Engine().playedEffects.empty());
}

TEST_F(MenuSystemTest, ReopeningAPageInTheStackPopsBackToIt) {
  for (const char* line : {"menu main", "menu options", "menu confirm", "menu Options"}) {
    Engine().RunLine(line);
  }
  EXPECT_EQ(Stack(), (Names{"main", "options"}));
}

TEST_F(MenuSystemTest, PoppingTheLastPageClosesAndUnpauses) {
  Engine().RunLine("menu main");
  Engine().RunLine("menu options");
  Engine().ExecuteNow("popmenu");
  EXPECT_EQ(Stack(), Names{"main"});
  Engine().ExecuteNow("popmenu");
  EXPECT_EQ(Module().menu, nullptr);
  EXPECT_EQ(Engine().Pending(), "pause off\n");
  EXPECT_EQ(Engine().inputCatchFlags & 2, 0);
  EXPECT_NE(Developer().find("Menu page popped...\nmenu_system deleted...\n"), std::string::npos);
  EXPECT_EQ(EventsStarting("notify ").back(), "81");
}

TEST_F(MenuSystemTest, MissingMenuIsKilledAtOnce) {
  Engine().console.Clear();
  Engine().RunLine("menu nothing");
  EXPECT_EQ(Module().menu, nullptr);
  EXPECT_NE(Developer().find("Error : Could not create \"nothing\"\n"), std::string::npos);
  EXPECT_NE(Developer().find("Menu page killed...\n"), std::string::npos);
}

TEST_F(MenuSystemTest, UnsafeMenuNamesLoadNothing) {
  Write("evil.rmf", "<stm><set evil 1></stm>");
  for (const char* line : {"menu ../evil", "menu \"a;b\"", "intermission /etc"}) {
    Engine().console.Clear();
    Engine().RunLine(line);
    EXPECT_EQ(Module().menu, nullptr) << line;
    EXPECT_NE(Printed().find("Usage: "), std::string::npos) << line;
  }
  EXPECT_EQ(Engine().cvars.Find("evil"), nullptr);
}

class TransientPageTest : public MenuSystemTest,
                          public ::testing::WithParamInterface<const char*> {};

// A page marked so is passed over when the page above it goes.
TEST_P(TransientPageTest, IsPassedOverByAPop) {
  Menu("base", "Base");
  Menu("passing", std::string("<stm ") + GetParam() + ">Passing");
  Menu("top", "Top");
  Engine().RunLine("menu base");
  Engine().RunLine("menu passing");
  Engine().RunLine("menu top");
  EXPECT_EQ(Stack(), (Names{"base", "passing", "top"}));
  Engine().RunLine("popmenu");
  EXPECT_EQ(Stack(), Names{"base"});
}

INSTANTIATE_TEST_SUITE_P(Words, TransientPageTest, ::testing::Values("fragile", "nopush"));

TEST_F(MenuSystemTest, ReturnAfterIntermissionIsRefused) {
  Engine().RunLine("intermission main");
  Engine().RunLine("return");
  EXPECT_NE(Module().menu, nullptr);
  EXPECT_EQ(Engine().playedSounds, std::vector<int>{Sound("sound/misc/menus/invalid")});
  EXPECT_EQ(Engine().playedEffects, std::vector<int>{Engine().effects.Find("fffx/menus/invalid")});
  Engine().RunLine("popmenu");
  EXPECT_NE(Module().menu, nullptr);  // nothing but transient pages below
  Engine().RunLine("menuoff");
  Engine().RunLine("menu main");
  Engine().RunLine("return");
  EXPECT_EQ(Module().menu, nullptr);
}

TEST_F(MenuSystemTest, ExitConfigRunsInsteadOfLeaving) {
  Write("menus/askfirst.cfg", "set asked 1");
  Menu("editor", "<exitcfg dirty askfirst>");
  Engine().RunLine("menu editor");
  Engine().cvars.Set("dirty", "1");
  Engine().RunLine("popmenu");
  EXPECT_EQ(Engine().cvars.Text("asked"), "1");
  EXPECT_EQ(Stack(), Names{"editor"});
  Engine().RunLine("popmenu");  // the request was used once
  EXPECT_EQ(Module().menu, nullptr);
}

// An exit config that asks again and leaves again (by command, Escape, a hot
// key or "return") may not start the pop over inside itself: the inner request
// waits in the queue, one per frame, and the page stays.
TEST_F(MenuSystemTest, ExitConfigThatLeavesAgainWaitsForTheQueue) {
  Write("menus/again.cfg", "set dirty 1\npopmenu\nreturn\nmenu main\nmenuoff\nkillmenu");
  Menu("editor", "<exitcfg dirty again><key p popmenu>");
  struct Case {
    const char* what;
    std::function<void()> leave;
  };
  const std::vector<Case> cases = {
      {"popmenu", [&] { Engine().RunLine("popmenu"); }},
      {"return", [&] { Engine().RunLine("return"); }},
      {"escape", [&] { exports_->KeyEvent(27, 0, 0); }},
      {"export", [&] { exports_->PopMenu(); }},
      {"menu", [&] { Engine().RunLine("menu other"); }},
      {"hot key",
       [&] {
         exports_->KeyEvent(Engine().keys.NameToNumber("p"), 0, 0);
         DrawFrame();
         Engine().ExecutePending();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine().RunLine("menu editor");
    Engine().cvars.Set("dirty", "1");
    Module().queue.Clear();
    c.leave();
    ASSERT_NE(Module().menu, nullptr);
    EXPECT_EQ(Stack().back(), "editor");
    EXPECT_EQ(Module().queue.Lines(), (std::deque<std::string>{"popmenu", "return", "menu \"main\"",
                                                               "menuoff", "killmenu"}));
    // Each frame hands one waiting line on; none of them recurses.
    for (int frame = 0; frame < 12; ++frame) {
      DrawFrame();
      Engine().ExecutePending();
    }
    Module().queue.Clear();
    exports_->CloseMenus(1);
  }
}

// The same config that stops asking leaves on the next frame.
TEST_F(MenuSystemTest, ExitConfigThatStopsAskingLeavesOnTheNextFrame) {
  Write("menus/done.cfg", "set dirty 0\npopmenu");
  Menu("editor", "<exitcfg dirty done>");
  Engine().RunLine("menu main");
  Engine().RunLine("menu editor");
  Engine().cvars.Set("dirty", "1");
  Engine().RunLine("popmenu");
  EXPECT_EQ(Stack(), (Names{"main", "editor"}));
  DrawFrame();
  Engine().ExecutePending();
  EXPECT_EQ(Stack(), Names{"main"});
}

// Configs that run themselves through "confirm" end, with a developer line.
TEST_F(MenuSystemTest, ConfigsRunningThemselvesEnd) {
  Write("menus/loop.cfg", "set depth 1\nconfirm depth loop loop");
  Engine().RunLine("menu main");
  Engine().RunLine("confirm depth loop loop");
  EXPECT_NE(Developer().find("Config nesting too deep: loop\n"), std::string::npos);
  EXPECT_EQ(Engine().cvars.Text("depth"), "1");
}

// Found by fuzzing: Tab after "reloadall" once moved the cursor to a control
// of the blocks the reload had destroyed. The focus goes to the new ones.
TEST_F(MenuSystemTest, TabAfterReloadReachesTheNewControls) {
  Menu("two", "<text one key enter \"echo one\"><br><text two key enter \"echo two\">");
  Engine().RunLine("menu two");
  exports_->KeyEvent(127, 0, 0);
  exports_->KeyEvent(141, 0, 0);
  exports_->KeyEvent(9, 0, 0);
  exports_->MouseMove(-7, -7);
  for (int round = 0; round < 2; ++round) {
    Engine().RunLine("reloadall");
    exports_->KeyEvent(9, 0, 0);
    exports_->KeyEvent(9, 1, 0);
    DrawFrame();
  }
  Module().queue.Clear();
  exports_->KeyEvent(13, 0, 0);
  ASSERT_EQ(Module().queue.Count(), 1u);
  EXPECT_EQ(Module().queue.Lines().front().rfind("echo ", 0), 0u);
}

TEST_F(MenuSystemTest, StackCommandsFromAPageBeingBuiltWaitForTheQueue) {
  Write("menus/closing.cfg", "menuoff; popmenu; menu options");
  Menu("self", "<config closing>Still here");
  Engine().RunLine("menu main");
  Engine().RunLine("menu self");
  EXPECT_EQ(Stack(), (Names{"main", "self"}));
  EXPECT_EQ(Module().queue.Lines(),
            (std::deque<std::string>{"menuoff", "popmenu", "menu \"options\""}));
  EXPECT_EQ(DrawFrame().Texts(), Names{"Still here"});
  Engine().ExecutePending();
  // The lines after "menuoff" went to the engine as the menus closed: the
  // last one opened a menu of its own.
  EXPECT_EQ(Stack(), Names{"options"});
  EXPECT_TRUE(Module().queue.Empty());
  Engine().RunLine("menuoff");
  EXPECT_EQ(Module().menu, nullptr);
  // A page activated again runs its config the same way.
  Write("menus/closing.cfg", "popmenu");
  Engine().RunLine("menu main");
  Engine().RunLine("menu self");
  Module().queue.Clear();
  Engine().RunLine("refresh");
  EXPECT_EQ(Stack(), (Names{"main", "self"}));
  EXPECT_EQ(Module().queue.Lines(), std::deque<std::string>{"popmenu"});
}

TEST_F(MenuSystemTest, KillMenuAndMenuOff) {
  Engine().RunLine("menu main");
  Engine().RunLine("menu options");
  Engine().RunLine("killmenu");
  EXPECT_EQ(Stack(), Names{"main"});
  Engine().RunLine("killmenu");
  EXPECT_EQ(Module().menu, nullptr);
}

TEST_F(MenuSystemTest, WindowPagesAreNotFullScreen) {
  Engine().RunLine("menu dialog");
  EXPECT_EQ(exports_->IsFullScreenMenuUp(), 0);
  char names[4][64] = {};
  int count = 9;
  EXPECT_EQ(exports_->ListFullScreenMenus(names, &count), 0);
  EXPECT_EQ(count, 0);
  Engine().RunLine("menuoff");
  Engine().RunLine("intermission main");
  Engine().RunLine("menu dialog");
  EXPECT_EQ(exports_->IsFullScreenMenuUp(), 1);
  EXPECT_EQ(exports_->ListFullScreenMenus(names, &count), 1);
  EXPECT_EQ(count, 1);
  EXPECT_STREQ(names[0], "main");
}

TEST_F(MenuSystemTest, WindowPageDrawsThePageBelow) {
  Engine().RunLine("menu main");
  Engine().RunLine("menu dialog");
  const auto texts = DrawFrame().Texts();
  EXPECT_EQ(texts, (Names{"Main", "Dialog"}));
  Engine().RunLine("menu options");
  EXPECT_EQ(DrawFrame().Texts(), Names{"Options"});
}

TEST_F(MenuSystemTest, QueuedCommandsRunOnePerFrame) {
  Menu("q", "<cbuf \"echo one;echo two\">");
  Engine().RunLine("menu q");
  DrawFrame();
  EXPECT_EQ(Engine().Pending(), "echo one\n");
  DrawFrame();
  EXPECT_EQ(Engine().Pending(), "echo one\necho two\n");
}

TEST_F(MenuSystemTest, KeysReachTheTopPage) {
  Engine().RunLine("menu main");
  EXPECT_EQ(exports_->KeyEvent('m', 0, 0), 1);
  EXPECT_EQ(Module().queue.Lines(), std::deque<std::string>{"echo main key"});
  Module().queue.Clear();
  EXPECT_EQ(exports_->KeyEvent('m', 1, 0), 1);  // a release fires nothing
  EXPECT_TRUE(Module().queue.Empty());
  EXPECT_EQ(exports_->KeyEvent('m', 0, 1), 0);  // declined
  EXPECT_EQ(exports_->KeyEvent(27, 0, 0), 1);   // escape pops
  EXPECT_EQ(Module().menu, nullptr);
}

TEST_F(MenuSystemTest, ModifierThreeSwallowsKeysAndStepsTheCursor) {
  Engine().RunLine("menu main");
  Engine().keys.Records()[3].down = 1;
  exports_->KeyEvent('m', 0, 0);
  EXPECT_TRUE(Module().queue.Empty());
  exports_->KeyEvent(171, 0, 0);  // down: accel 2
  exports_->KeyEvent(171, 0, 0);  // 4
  exports_->KeyEvent(173, 0, 0);  // right: 6
  EXPECT_FLOAT_EQ(Engine().cvars.Value("menu_mouse_y"), 246.0f);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("menu_mouse_x"), 326.0f);
  for (int i = 0; i < 5; ++i) {
    exports_->KeyEvent(170, 0, 0);  // up, limited to the speed of 8
  }
  EXPECT_FLOAT_EQ(Engine().cvars.Value("menu_mouse_y"), 246.0f - 8.0f * 5);
}

TEST_F(MenuSystemTest, MouseStopsSixteenBeyondTheEdges) {
  Engine().RunLine("menu main");
  exports_->MouseMove(-1000, 5000);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("menu_mouse_x"), -16.0f);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("menu_mouse_y"), 496.0f);
  exports_->MouseMove(5000, -5000);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("menu_mouse_x"), 656.0f);
  EXPECT_FLOAT_EQ(Engine().cvars.Value("menu_mouse_y"), -16.0f);
}

// The cursor's moves are written into the cvars' numbers only, so their text
// still reads the middle the last menu system put there: the next one must
// put the cursor back in the middle all the same.
TEST_F(MenuSystemTest, EveryMenuSystemStartsWithTheCursorInTheMiddle) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Engine().RunLine("menu main");
    ASSERT_NE(Module().menu, nullptr);
    EXPECT_EQ(Module().menu->MouseX(), 320);
    EXPECT_EQ(Module().menu->MouseY(), 240);
    EXPECT_FLOAT_EQ(Engine().cvars.Value("menu_mouse_x"), 320.0f);
    exports_->MouseMove(-200, 100);
    ASSERT_EQ(Module().menu->MouseX(), 120);
    exports_->CloseMenus(1);
  }
}

TEST_F(MenuSystemTest, CursorIsDrawnAtTheMouse) {
  Engine().RunLine("menu main");
  exports_->MouseMove(10, 20);
  const auto pics = DrawFrame().Of<host::PicCall>();
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_EQ(pics[0].shader, Engine().shaders.Find("cursor/cursor"));
  EXPECT_FLOAT_EQ(pics[0].x, 330.0f - 16.0f);
  EXPECT_FLOAT_EQ(pics[0].y, 260.0f - 16.0f);
}

TEST_F(MenuSystemTest, TipTimeFollowsTheTipCvars) {
  EXPECT_EQ(TipMilliseconds({"0123456789"}), 2500);
  EXPECT_EQ(TipMilliseconds({std::string(40, 'x'), "ab"}), 40 * 75 + 250 + 2 * 75 + 250);
}

TEST_F(MenuSystemTest, TipTimeCountsCharactersNotBytes) {
  // 40 two-byte letters and a three-byte one: 41 characters, 83 bytes.
  std::string line;
  for (int i = 0; i < 40; ++i) {
    line += "\xc3\xa9";
  }
  line += "\xe2\x82\xac";
  EXPECT_EQ(TipMilliseconds({line}), 41 * 75 + 250);
}

TEST_F(MenuSystemTest, MenuIntoAnotherFrameOfTheTopPage) {
  Menu("split", "<frame side 200 480 right>Left");
  Menu("detail", "Detail");
  Engine().RunLine("menu split");
  Engine().RunLine("menu detail side");
  ASSERT_NE(Module().menu, nullptr);
  EXPECT_EQ(Stack(), Names{"split"});
  const Frame* side = Module().menu->Top()->FindFrame("side");
  ASSERT_NE(side, nullptr);
  ASSERT_NE(side->Top(), nullptr);
  EXPECT_EQ(side->Top()->Name(), "detail");
  EXPECT_EQ(side->x, 440);
  const auto texts = DrawFrame().Of<host::TextCall>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "Detail");
  EXPECT_FLOAT_EQ(texts[1].x, 440.0f);
}

}  // namespace
}  // namespace menus

namespace menus {
namespace {

// "reloadall" reads every page again in place: the stack, the focus and the
// cvars stay (the live preview relies on it).
TEST_F(MenuSystemTest, ReloadAllKeepsTheStackAndTheFocus) {
  Menu("buttons",
       "<text \"One\" key mouse1 \"set a 1\"><br><text \"Two\" key mouse1 \"set a 2\"><br>"
       "<text \"Three\" key mouse1 \"set a 3\">");
  exports_->OpenMenu("main", nullptr, 0);
  exports_->OpenMenu("buttons", nullptr, 0);
  for (int i = 0; i < 3; ++i) {
    exports_->KeyEvent(9, 0, 0);
    exports_->KeyEvent(9, 1, 0);
  }
  Engine().cvars.Set("kept", "yes");
  const auto focused = [] {
    const Control* c = Module().menu->Top()->FocusedControl();
    const auto* text = dynamic_cast<const TextControl*>(c);
    return text != nullptr ? text->Text() : std::string("none");
  };
  ASSERT_EQ(focused(), "Three");
  Menu("buttons",
       "<text \"One!\" key mouse1 \"set a 1\"><br><text \"Two!\" key mouse1 \"set a 2\"><br>"
       "<text \"Three!\" key mouse1 \"set a 3\">");
  Engine().RunLine("reloadall");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"main", "buttons"}));
  EXPECT_EQ(focused(), "Three!");
  EXPECT_EQ(Engine().cvars.Text("kept"), "yes");
  // The defines are read again with the pages.
  Write("menus/defines.rmf", "<stm><tint fresh 0xff00ff00></stm>");
  Engine().RunLine("reloadall");
  ASSERT_EQ(Module().menu->Tables().tints.count("fresh"), 1u);
  EXPECT_EQ(Module().menu->Tables().tints.at("fresh"), 0xff00ff00u);
}

// Found by fuzzing: a page read again that now has frames it did not have
// (an author added them, as the live preview reloads) adds them while its
// frames are being gone through.
TEST_F(MenuSystemTest, ReloadAllOfAPageThatGainedFramesShowsThem) {
  Menu("side", "Side");
  Menu("growing", "<frame first 20 20 show side>Text");
  exports_->OpenMenu("growing", nullptr, 0);
  ASSERT_EQ(Module().menu->Top()->Frames().size(), 2u);
  std::string frames = "<frame first 20 20 show side>";
  for (int i = 0; i < 20; ++i) {
    frames += "<frame f" + std::to_string(i) + " 20 20 show side>";
  }
  Menu("growing", frames + "Main");
  Engine().RunLine("reloadall");
  ASSERT_EQ(Module().menu->Top()->Frames().size(), 22u);
  const std::vector<std::string> texts = DrawFrame().Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Side"), 21);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Main"), 1);
}

}  // namespace
}  // namespace menus
