#include "menus/core/menu_commands.h"

#include <array>
#include <cctype>
#include <string>

#include "menus/core/engine.h"
#include "menus/core/module_api.h"
#include "menus/core/module_state.h"
#include "menus/core/safe_name.h"

namespace menus {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

void OpenFromCommand(unsigned char noReturn) {
  const std::string name = Lower(engine::CommandArg(1));
  const std::string frame = Lower(engine::CommandArg(2));
  OpenMenu(name.c_str(), frame.c_str(), noReturn);
}

void Menu() {
  if (engine::CommandArgc() < 2) {
    engine::Print("Usage: menu <name> [frame]\n");
    return;
  }
  OpenFromCommand(0);
}

void Intermission() {
  if (engine::CommandArgc() < 2) {
    engine::Print("Usage: intermission <name> [frame]\n");
    return;
  }
  OpenFromCommand(1);
}

void Confirm() {
  if (engine::CommandArgc() < 4) {
    engine::Print("Usage: confirm <cvar> <config> <config>\n");
    return;
  }
  const std::string cvar = engine::CommandArg(1);
  const std::string config = engine::CommandArg(engine::CvarInteger(cvar.c_str()) != 0 ? 2 : 3);
  // The name goes into a console line: one that could end the line or leave
  // the game folder is refused.
  if (!IsSafeName(config)) {
    engine::Print("Usage: confirm <cvar> <config> <config>\n");
    return;
  }
  engine::ExecuteCommandText(0, engine::FormatTemp("exec menus/%s.cfg\n", config.c_str()));
  engine::ExecuteCommandText(0, nullptr);
}

// Thin: these act on the menu system only, and do nothing with none up.
// Their menu-system work arrives with the menu pages.
void ReloadAll() {}
void PopMenuCommand() {
  PopMenu();
}

// Thin: with a menu system it kills the top page, closes the menus when none
// is left and prints "Menu page killed...". That arrives with the page stack.
void KillMenu() {}

void MenuOff() {
  CloseMenus(0);
}
void Select() {}

void FreshGame() {
  if (engine::ConnectionState() > 4) {
    engine::AddCommandText("menu exit");
    engine::AddCommandText("\n");
  } else {
    engine::AddCommandText("newgame\n");
  }
}

// Thin, as above: returning needs the page stack.
void Return() {}
void Refresh() {}

template <int Bit>
void Inventory(const char* heading) {
  engine::PrintText(heading);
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
