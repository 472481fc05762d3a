// The console commands of the HUD system.
#pragma once

#include <span>

#include "menus/system/menu_commands.h"

namespace menus {

std::span<const ConsoleCommand> HudCommands();

}  // namespace menus
