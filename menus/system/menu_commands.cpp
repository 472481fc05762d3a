/*
 * Maps console command words to handlers that read their arguments from the engine and act on the
 * menu system held in the module state. Handlers that work on menus directly first ask
 * DeferredWhileBuilding and return when it says so; confirm, freshgame and the inventory lists
 * skip that test. OpenMenu, PopMenu and CloseMenus take a StackOperation themselves, while
 * killmenu and return take their own and then call CloseMenusNow.
 */
#include "menus/system/menu_commands.h"

#include <array>
#include <cctype>
#include <string>

#include "menus/core/engine.h"
#include "menus/core/safe_name.h"
#include "menus/core/text_case.h"
#include "menus/pages/control_host.h"
#include "menus/system/menu_system.h"
#include "menus/system/module_api.h"
#include "menus/system/module_state.h"

namespace menus {

namespace {

// False when a name would leave the menus folder: the usage line is printed.
bool OpenFromCommand(unsigned char noReturn) {
  const std::string name = Lower(engine::CommandArg(1));
  const std::string frame = Lower(engine::CommandArg(2));
  if (!IsSafeName(name) || !IsSafeName(frame)) {
    return false;
  }
  // True means the names were accepted, not that a page opened, since OpenMenu reports nothing
  // back. An empty frame is taken there as "default".
  OpenMenu(name.c_str(), frame.c_str(), noReturn);
  return true;
}

void Menu() {
  if (DeferredWhileBuilding()) {
    return;
  }
  if (engine::CommandArgc() < 2 || !OpenFromCommand(0)) {
    engine::Print("Usage: menu <name> [frame]\n");
  }
}

void Intermission() {
  if (DeferredWhileBuilding()) {
    return;
  }
  // The 1 makes OpenMenu forbid return, so a later "return" on a page without an exit config plays
  // the invalid feedback instead of closing.
  if (engine::CommandArgc() < 2 || !OpenFromCommand(1)) {
    engine::Print("Usage: intermission <name> [frame]\n");
  }
}

void Confirm() {
  if (engine::CommandArgc() < 4) {
    engine::Print("Usage: confirm <cvar> <config> <config>\n");
    return;
  }
  const std::string cvar = engine::CommandArg(1);
  // With "confirm x a b", x at 0 picks b and any other integer picks a.
  const std::string config = engine::CommandArg(engine::CvarInteger(cvar.c_str()) != 0 ? 2 : 3);
  // The name goes into a console line: one that could end the line or leave
  // the game folder is refused.
  if (!IsSafeName(config)) {
    engine::Print("Usage: confirm <cvar> <config> <config>\n");
    return;
  }
  RunMenuConfig(config);
}

void ReloadAll() {
  if (DeferredWhileBuilding()) {
    return;
  }
  if (MenuSystem* menu = Module().menu.get()) {
    menu->ReloadAll();
  }
}
void PopMenuCommand() {
  if (DeferredWhileBuilding()) {
    return;
  }
  PopMenu();
}

void KillMenu() {
  if (DeferredWhileBuilding()) {
    return;
  }
  const StackOperation operation("killmenu");
  MenuSystem* menu = Module().menu.get();
  if (menu == nullptr || operation.Refused()) {
    return;
  }
  // Unlike popmenu, this runs no exit config. When KillTopPage gives false the whole menu system
  // is destroyed, so menu must not be used after this block.
  if (!menu->KillTopPage()) {
    CloseMenusNow(0);
  }
  engine::PrintDeveloper("Menu page killed...\n");
}

void MenuOff() {
  if (DeferredWhileBuilding()) {
    return;
  }
  CloseMenus(0);
}
void Select() {
  if (DeferredWhileBuilding()) {
    return;
  }
  if (MenuSystem* menu = Module().menu.get()) {
    menu->SelectControl(engine::CommandArg(1));
  }
}

void FreshGame() {
  if (engine::ConnectionState() > engine::connection::kConnected) {
    engine::AddCommandText("menu exit");
    engine::AddCommandText("\n");
  } else {
    engine::AddCommandText("newgame\n");
  }
}

void Return() {
  if (DeferredWhileBuilding()) {
    return;
  }
  const StackOperation operation("return");
  MenuSystem* menu = Module().menu.get();
  if (menu == nullptr || operation.Refused()) {
    return;
  }
  // The exit config comes before the NoReturn test, so it runs even in a menu that forbids return.
  if (const std::string config = menu->ExitConfigOfTop(); !config.empty()) {
    RunMenuConfig(config);
    return;
  }
  if (!menu->NoReturn()) {
    CloseMenusNow(0);
  } else {
    menu->Controls().PlayFeedback(Sound::kInvalid, Effect::kInvalid);
  }
}

void Refresh() {
  if (DeferredWhileBuilding()) {
    return;
  }
  if (MenuSystem* menu = Module().menu.get()) {
    menu->RefreshTop();
  }
}

template <int Bit>
void Inventory(const char* heading) {
  engine::PrintText(heading);
  // The shift is unsigned because Bit reaches 31: 1u << 31 is 2147483648, which becomes
  // -2147483648 as an int, while bit 25 gives 33554432.
  engine::PrintInventoryList(engine::InventoryList(static_cast<int>(1u << Bit)));
}

void UserRifles() {
  Inventory<25>("^5Rifles:\n");
}
void UserPistols() {
  Inventory<26>("^5Pistols:\n");
}
void UserItems() {
  Inventory<30>("^5Items:\n");
}
void UserAmmo() {
  Inventory<27>("^5Ammo:\n");
}
void UserMisc() {
  Inventory<29>("^5Misc:\n");
}
void UserObjective() {
  Inventory<31>("^5Objectives:\n");
}
void UserGrenades() {
  Inventory<28>("^5Grenades:\n");
}

// The count must match the rows: a larger one would still compile and leave entries with a null
// name and handler.
constexpr std::array<ConsoleCommand, 18> kCommands{{
    {"menu", Menu},
    {"intermission", Intermission},
    {"confirm", Confirm},
    {"reloadall", ReloadAll},
    {"popmenu", PopMenuCommand},
    {"killmenu", KillMenu},
    {"menuoff", MenuOff},
    {"select", Select},
    {"freshgame", FreshGame},
    {"return", Return},
    {"refresh", Refresh},
    {"userrifles", UserRifles},
    {"userpistols", UserPistols},
    {"useritems", UserItems},
    {"userammo", UserAmmo},
    {"usermisc", UserMisc},
    {"userobjective", UserObjective},
    {"usergrenades", UserGrenades},
}};

}  // namespace

std::span<const ConsoleCommand> MenuCommands() {
  return kCommands;
}

}  // namespace menus
