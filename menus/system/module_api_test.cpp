#include "menus/system/module_api.h"

#include <gtest/gtest.h>

#include "menus/core/engine.h"
#include "menus/system/module_state.h"
#include "menus/system/test_engine.h"

namespace menus {
namespace {

class ModuleApiTest : public EngineFixture {};

TEST_F(ModuleApiTest, VersionMismatchPrintsAndReturnsNull) {
  Engine().console.Clear();
  EXPECT_EQ(GetModuleApi(1, &Engine().Imports()), nullptr);
  EXPECT_EQ(Printed(), "Mismatched MENU_API_VERSION: expected 2, got 1\n");
  // The table was copied all the same.
  EXPECT_EQ(engine::Imports().entries[0], Engine().Imports().entries[0]);
}

TEST_F(ModuleApiTest, ExportsAreInTableOrder) {
  ASSERT_NE(exports_, nullptr);
  const void* expected[] = {
      reinterpret_cast<void*>(Init),
      reinterpret_cast<void*>(Shutdown),
      reinterpret_cast<void*>(IsFullScreenMenuUp),
      reinterpret_cast<void*>(OpenMenuIfNone),
      reinterpret_cast<void*>(OpenMenu),
      reinterpret_cast<void*>(DrawMenus),
      reinterpret_cast<void*>(PopMenu),
      reinterpret_cast<void*>(CloseMenus),
      reinterpret_cast<void*>(ListFullScreenMenus),
      reinterpret_cast<void*>(ShowHud),
      reinterpret_cast<void*>(RemoveHud),
      reinterpret_cast<void*>(DrawHuds),
      reinterpret_cast<void*>(PopAllHuds),
      reinterpret_cast<void*>(IsHudBusy),
      reinterpret_cast<void*>(RequestRedraw),
      reinterpret_cast<void*>(KeyEvent),
      reinterpret_cast<void*>(MouseMove),
      reinterpret_cast<void*>(RegisterForceEffects),
  };
  void* const* table = reinterpret_cast<void* const*>(exports_);
  for (int i = 0; i < engine::kExportCount; ++i) {
    EXPECT_EQ(table[i], expected[i]) << "entry " << i;
  }
}

TEST_F(ModuleApiTest, EntriesAreSafeWithNoSystems) {
  // Before `Init` neither system exists.
  Engine().console.Clear();
  EXPECT_EQ(exports_->IsFullScreenMenuUp(), 0);
  EXPECT_EQ(exports_->KeyEvent(13, 0, 0), 1);
  EXPECT_EQ(exports_->KeyEvent(27, 1, 1), 1);
  char names[4][64] = {};
  int count = 77;
  EXPECT_EQ(exports_->ListFullScreenMenus(names, &count), 0);
  EXPECT_EQ(count, 77);
  exports_->MouseMove(5, -5);
  exports_->DrawMenus();
  exports_->PopMenu();
  exports_->ShowHud("main", "default");
  exports_->RemoveHud("main", nullptr);
  exports_->DrawHuds();
  exports_->PopAllHuds();
  EXPECT_EQ(exports_->IsHudBusy(), 0);
  exports_->RequestRedraw();
  EXPECT_TRUE(Module().redrawRequested);
  EXPECT_EQ(Module().menu, nullptr);
  EXPECT_EQ(Module().hud, nullptr);
  EXPECT_EQ(Engine().console.Transcript(), "");
}

TEST_F(ModuleApiTest, InitCreatesTheCvarsWithTheirDefaults) {
  Engine().cvars.Set("ui_symbols", "1");  // a setting the player already had
  exports_->Init();
  const std::pair<const char*, const char*> cvars[] = {
      {"ui_symbols", "1"},           {"sp_language", "0"},           {"cg_drawCrosshair", "2"},
      {"tip_millisecPerChar", "75"}, {"tip_millisecPerLine", "250"}, {"tip_millisecMin", "2500"},
      {"cursor_blink_speed", "500"},
  };
  for (const auto& [name, value] : cvars) {
    const engine::CvarRecord* r = Engine().cvars.Find(name);
    ASSERT_NE(r, nullptr) << name;
    EXPECT_STREQ(r->string, value) << name;
    EXPECT_EQ(r->flags & engine::kCvarArchive, engine::kCvarArchive) << name;
  }
  EXPECT_EQ(Module().uiSymbols, Engine().cvars.Find("ui_symbols"));
  EXPECT_EQ(Module().uiSymbols->integer, 1);
  EXPECT_EQ(Module().tipMillisecMin->integer, 2500);
  exports_->Shutdown();
}

TEST_F(ModuleApiTest, InitRegistersResourcesInOrder) {
  exports_->Init();
  EXPECT_EQ(Engine().shaders.Calls(), std::vector<std::string>{"gfx/menus/hud/blank"});
  EXPECT_EQ(engine::BlankShader(), Engine().shaders.Find("gfx/menus/hud/blank"));
  EXPECT_EQ(Engine().sounds.Calls(),
            (std::vector<std::string>{"sound/misc/menus/click", "sound/misc/menus/invalid",
                                      "sound/misc/menus/select", "sound/misc/menus/hilite",
                                      "sound/misc/menus/hilite1", "sound/misc/menus/printout"}));
  EXPECT_EQ(Engine().effects.Calls(),
            (std::vector<std::string>{"fffx/menus/click", "fffx/menus/invalid", "fffx/menus/select",
                                      "fffx/menus/hilite", "fffx/menus/mouseover"}));
  EXPECT_EQ(Module().sounds[static_cast<int>(Sound::kPrintout)],
            Engine().sounds.Find("sound/misc/menus/printout"));
  EXPECT_EQ(Module().effects[static_cast<int>(Effect::kMouseover)],
            Engine().effects.Find("fffx/menus/mouseover"));
  ASSERT_EQ(Module().cursors.size(), 2u);
  EXPECT_EQ(Module().cursors[1].material, "cursor/cursor");
  exports_->Shutdown();
  EXPECT_TRUE(Module().cursors.empty());
}

TEST_F(ModuleApiTest, TintedRectanglesSkipTransparentAndBlank) {
  exports_->Init();
  const int other = engine::RegisterShader("gfx/menus/backdrop");
  engine::DrawShaderRect(0, 0, 10, 10, 0x00ffffffu, other);
  engine::DrawShaderRect(0, 0, 10, 10, 0xff000000u, engine::BlankShader());
  EXPECT_TRUE(Engine().frames.Last().Empty());
  engine::DrawShaderRect(0, 0, 10, 10, 0x01000000u, other);
  EXPECT_EQ(Engine().frames.Last().Of<host::ShaderRectCall>(),
            (std::vector<host::ShaderRectCall>{{0, 0, 10, 10, 0x01000000u, other}}));
  exports_->Shutdown();
}

const std::vector<std::string> kMenuCommands = {
    "menu",        "intermission", "confirm",   "reloadall", "popmenu",       "killmenu",
    "menuoff",     "select",       "freshgame", "return",    "refresh",       "userrifles",
    "userpistols", "useritems",    "userammo",  "usermisc",  "userobjective", "usergrenades"};
const std::vector<std::string> kHudCommands = {"hud", "rehud", "pophud", "hudxfade"};

std::vector<std::string> EventsStartingWith(const host::Engine& engine, const std::string& prefix) {
  std::vector<std::string> names;
  for (const std::string& event : engine.Events()) {
    if (event.rfind(prefix, 0) == 0) {
      names.push_back(event.substr(prefix.size()));
    }
  }
  return names;
}

TEST_F(ModuleApiTest, CommandsAreAddedAndRemovedInOrder) {
  exports_->Init();
  std::vector<std::string> added = kMenuCommands;
  added.insert(added.end(), kHudCommands.begin(), kHudCommands.end());
  EXPECT_EQ(EventsStartingWith(Engine(), "AddCommand "), added);
  EXPECT_EQ(Engine().ModuleCommands(), added);
  exports_->Shutdown();
  std::vector<std::string> removed = kHudCommands;
  removed.insert(removed.end(), kMenuCommands.begin(), kMenuCommands.end());
  EXPECT_EQ(EventsStartingWith(Engine(), "RemoveCommand "), removed);
  EXPECT_TRUE(Engine().ModuleCommands().empty());
}

TEST_F(ModuleApiTest, ShutdownClosesSilentlyAndLeavesNothingBehind) {
  exports_->Init();
  Engine().cvars.Set("menu_animated", "1");
  exports_->Shutdown();
  EXPECT_EQ(Engine().cvars.Text("menu_animated"), "0");
  EXPECT_EQ(EventsStartingWith(Engine(), "notify "), std::vector<std::string>{"35 0"});
  EXPECT_EQ(Engine().heap.Outstanding(), 0u);
  EXPECT_EQ(Engine().fileBuffers.Outstanding(), 0u);
  // Nothing of this engine is kept: later calls reach no engine.
  for (void* entry : engine::Imports().entries) {
    ASSERT_EQ(entry, nullptr);
  }
  EXPECT_EQ(Module().uiSymbols, nullptr);
}

class ModuleCommandTest : public EngineFixture {
 protected:
  ModuleCommandTest() { exports_->Init(); }
  ~ModuleCommandTest() override { exports_->Shutdown(); }
};

TEST_F(ModuleCommandTest, UsageLines) {
  const std::pair<const char*, const char*> cases[] = {
      {"menu", "Usage: menu <name> [frame]\n"},
      {"intermission", "Usage: intermission <name> [frame]\n"},
      {"confirm", "Usage: confirm <cvar> <config> <config>\n"},
      {"confirm a b", "Usage: confirm <cvar> <config> <config>\n"},
  };
  for (const auto& [line, usage] : cases) {
    Engine().console.Clear();
    Engine().RunLine(line);
    EXPECT_EQ(Printed(), usage) << line;
  }
}

TEST_F(ModuleCommandTest, ConfirmRunsTheChosenConfigAtOnce) {
  Write("menus/yes.cfg", "set picked yes");
  Write("menus/no.cfg", "set picked no");
  Engine().RunLine("set sure 1; confirm sure yes no; set after $picked");
  EXPECT_EQ(Engine().cvars.Text("picked"), "yes");
  // The config finished before the next command of the line ran.
  const auto& events = Engine().Events();
  const auto picked = std::find(events.begin(), events.end(), "cmd set picked yes");
  const auto after = std::find(events.begin(), events.end(), "cmd set after $picked");
  EXPECT_LT(picked, after);
  Engine().RunLine("set sure 0; confirm sure yes no");
  EXPECT_EQ(Engine().cvars.Text("picked"), "no");
}

TEST_F(ModuleCommandTest, ConfirmRefusesUnsafeConfigNames) {
  Write("evil.cfg", "set picked evil");
  Engine().console.Clear();
  Engine().RunLine("confirm nothing x ../../evil");
  EXPECT_EQ(Engine().cvars.Find("picked"), nullptr);
  EXPECT_EQ(Printed(), "Usage: confirm <cvar> <config> <config>\n");
}

TEST_F(ModuleCommandTest, FreshGameDependsOnTheConnection) {
  Engine().connectionState = 5;
  Engine().ExecuteNow("freshgame");
  EXPECT_EQ(Engine().Pending(), "menu exit\n");
  Engine().RunLine("");
  Engine().connectionState = 4;
  Engine().ExecuteNow("freshgame");
  EXPECT_EQ(Engine().Pending(), "newgame\n");
}

TEST_F(ModuleCommandTest, InventoryListings) {
  const std::tuple<const char*, const char*, unsigned> cases[] = {
      {"userrifles", "^5Rifles:\n", 1u << 25},     {"userpistols", "^5Pistols:\n", 1u << 26},
      {"useritems", "^5Items:\n", 1u << 30},       {"userammo", "^5Ammo:\n", 1u << 27},
      {"usermisc", "^5Misc:\n", 1u << 29},         {"userobjective", "^5Objectives:\n", 1u << 31},
      {"usergrenades", "^5Grenades:\n", 1u << 28},
  };
  for (const auto& [command, heading, mask] : cases) {
    Engine().inventory.clear();
    Engine().inventory[static_cast<int>(mask)] = {"first", "second"};
    Engine().console.Clear();
    Engine().RunLine(command);
    EXPECT_EQ(Printed(), std::string(heading) + "  first\n  second\n") << command;
  }
}

TEST_F(ModuleCommandTest, MenuOffClosesWithTheNotification) {
  Engine().RunLine("menuoff");
  EXPECT_EQ(EventsStartingWith(Engine(), "notify "), (std::vector<std::string>{"35 0", "81"}));
}

TEST_F(ModuleCommandTest, CommandsThatNeedAMenuDoNothingWithoutOne) {
  Engine().console.Clear();
  for (const char* line :
       {"reloadall", "popmenu", "killmenu", "select item", "return", "refresh"}) {
    Engine().RunLine(line);
  }
  EXPECT_EQ(Engine().console.Transcript(), "");
  EXPECT_EQ(Module().menu, nullptr);
  EXPECT_EQ(Engine().Pending(), "");
}

}  // namespace
}  // namespace menus
