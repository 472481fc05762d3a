// The console commands that open, close and steer menus.
#pragma once

#include <span>

#include "menus/core/engine_api.h"

namespace menus {

struct ConsoleCommand {
  const char* name;
  engine::CommandHandler handler;
};

// In registration order; removed in the same order.
std::span<const ConsoleCommand> MenuCommands();

}  // namespace menus
