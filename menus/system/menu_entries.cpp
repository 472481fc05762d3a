// The menu entries of the export table: opening, drawing, keys, the cursor.
#include <cctype>
#include <cstring>
#include <string>

#include "menus/core/engine.h"
#include "menus/core/printable.h"
#include "menus/core/safe_name.h"
#include "menus/core/text_case.h"
#include "menus/pages/control.h"
#include "menus/pages/menu_page.h"
#include "menus/system/menu_system.h"
#include "menus/system/module_api.h"
#include "menus/system/module_state.h"

namespace menus {

namespace {

bool IsDefaultFrame(const std::string& frame) {
  return EqualsNoCase(frame, "default");
}

}  // namespace

int IsFullScreenMenuUp() {
  const ModuleState& m = Module();
  if (!m.menu) {
    return 0;
  }
  for (const auto& page : m.menu->Pages()) {
    if (page->covers) {
      return 1;
    }
  }
  return 0;
}

void OpenMenuIfNone(const char* menu, unsigned char flag) {
  if (Module().menu) {
    return;
  }
  OpenMenu(menu, "default", flag);
}

void OpenMenu(const char* menu, const char* frameName, unsigned char flag) {
  const StackOperation operation("OpenMenu");
  if (operation.Refused()) {
    return;
  }
  ModuleState& m = Module();
  if (engine::MenusBlocked()) {
    engine::StartLocalSound(m.sounds[static_cast<int>(Sound::kInvalid)]);
    return;
  }
  const std::string name = menu != nullptr ? menu : "";
  engine::NotifyMenuCreating();
  engine::PrintDeveloper("Creating menu %s...\n", Printable(name).c_str());
  const std::string frame = frameName != nullptr && *frameName != '\0' ? frameName : "default";
  if (!m.menu && !IsDefaultFrame(frame)) {
    // No page has that frame: nothing is made, the game is not paused.
    engine::PrintDeveloper("Error : Cannot find frame \"%s\"\n", Printable(frame).c_str());
    engine::NotifyMenuCreated();
    return;
  }
  if (!m.menu) {
    engine::NotifyMenuState();
    engine::NotifyMenuSystemCreated();
    if (engine::ConnectionState() == engine::connection::kInGame) {
      engine::NotifyMenuInGame();
    }
    m.menu = std::make_unique<MenuSystem>(m.controls, m.menuPages);
  }
  m.menu->SetReady(false);
  bool existing = false;
  if (IsDefaultFrame(frame)) {
    if (const std::string config = m.menu->ExitConfigOfTop(); !config.empty()) {
      RunMenuConfig(config);
      if (engine::CvarInteger("menu_continue") == 0) {
        // The config opens or closes menus itself; when it did neither, the
        // page it ran for takes keys again.
        if (m.menu) {
          m.menu->SetReady(true);
        }
        return;
      }
    }
    // The menu system may have gone while the config ran.
    if (!m.menu) {
      return;
    }
    existing = m.menu->PushPage(name) != nullptr;
  }
  if (!existing && m.menu) {
    const int t0 = engine::Milliseconds();
    const std::size_t queued = m.queue.Count();
    if (!m.menu->LoadIntoFrame(name, frame) && IsDefaultFrame(frame)) {
      // The lines the page queued go with it: handed to the engine as the
      // menus close, they would run within this build's command flush, and a
      // page that opens itself would never end.
      for (const std::string& line : m.queue.TakeFrom(queued)) {
        engine::PrintDeveloper("Not run, the page was not built: %s\n", Printable(line).c_str());
      }
      // As "killmenu": the page that could not be built goes.
      if (!m.menu->KillTopPage()) {
        CloseMenusNow(0);
      }
      engine::PrintDeveloper("Menu page killed...\n");
    }
    engine::PrintDeveloper("Overall menu creation time: %d ms\n", engine::Milliseconds() - t0);
  }
  if (m.menu) {
    if (flag != 0) {
      m.menu->ForbidReturn();
    }
    m.menu->SetReady(true);
  }
  engine::NotifyMenuCreated();
}

void DrawMenus() {
  BeginFrame();
  ModuleState& m = Module();
  if (m.menu) {
    if (MenuPage* top = m.menu->Top()) {
      top->Draw(true);
    }
    // Key steps that stopped reset the key cursor's speed.
    m.menu->SettleKeySpeed();
  }
  m.redrawRequested = false;
  m.queue.RunOne();
}

void PopMenu() {
  const StackOperation operation("PopMenu");
  if (!operation.Refused()) {
    PopMenuNow();
  }
}

void PopMenuNow() {
  ModuleState& m = Module();
  if (!m.menu) {
    return;
  }
  if (const std::string config = m.menu->ExitConfigOfTop(); !config.empty()) {
    RunMenuConfig(config);
    return;
  }
  if (!m.menu->PopPage()) {
    CloseMenusNow(0);
  }
}

void CloseMenus(unsigned char silent) {
  const StackOperation operation("CloseMenus");
  if (!operation.Refused()) {
    CloseMenusNow(silent);
  }
}

void CloseMenusNow(unsigned char silent) {
  ModuleState& m = Module();
  // Lines queued by the menus run only while menus are drawn: they go to the
  // engine now rather than wait for the next menu (at shutdown they go).
  // Not those a page queued as it was built in this frame: they would run in
  // this command flush, and a page whose lines close the menus and open it
  // again would never end. And only a few: lines that each open a page would
  // build one after another within this flush.
  if (m.menu) {
    if (silent == 0) {
      const CommandQueue::NotRun notRun = m.queue.RunAllButHeld(kMaxLinesAtClose);
      for (const std::string& line : notRun.held) {
        engine::PrintDeveloper("Not run, the menus closed in the frame it was queued: %s\n",
                               Printable(line).c_str());
      }
      if (!notRun.over.empty()) {
        engine::PrintDeveloper(
            "Not run, more than 16 lines waited as the menus closed: %s\n"
            "    and %d lines after it\n",
            Printable(notRun.over.front()).c_str(), static_cast<int>(notRun.over.size() - 1));
      }
    } else {
      m.queue.Clear();
    }
  }
  m.menu.reset();
  engine::CvarSetValue("menu_animated", 0.0f);
  engine::NotifyMenuState();
  if (silent == 0) {
    engine::NotifyMenusClosed();
  }
}

int ListFullScreenMenus(char (*names)[64], int* count) {
  const ModuleState& m = Module();
  if (!m.menu) {
    return 0;
  }
  int n = 0;
  const auto& pages = m.menu->Pages();
  for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
    if (!(*it)->covers) {
      continue;
    }
    if (names != nullptr) {
      std::strncpy(names[n], (*it)->Name().c_str(), 63);
      names[n][63] = '\0';
    }
    ++n;
  }
  if (count != nullptr) {
    *count = n;
  }
  return m.menu->NoReturn() ? 1 : 0;
}

void RequestRedraw() {
  Module().redrawRequested = true;
}

int KeyEvent(int key, unsigned char release, unsigned char decline) {
  MenuSystem* menu = Module().menu.get();
  if (menu == nullptr) {
    return 1;
  }
  return menu->KeyRouter().Key(key, release != 0, decline != 0) ? 1 : 0;
}

void MouseMove(int dx, int dy) {
  MenuSystem* menu = Module().menu.get();
  if (menu == nullptr || !menu->Ready()) {
    return;
  }
  menu->MoveMouseBy(dx, dy);
}

void RegisterForceEffects(int /*ignored*/) {
  static constexpr const char* kPaths[] = {"fffx/menus/click", "fffx/menus/invalid",
                                           "fffx/menus/select", "fffx/menus/hilite",
                                           "fffx/menus/mouseover"};
  ModuleState& m = Module();
  for (std::size_t i = 0; i < m.effects.size(); ++i) {
    m.effects[i] = engine::RegisterForceEffect(kPaths[i]);
  }
}

}  // namespace menus
