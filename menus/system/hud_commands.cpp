#include "menus/system/hud_commands.h"

#include <array>
#include <cstdlib>
#include <string>

#include "menus/core/engine.h"
#include "menus/pages/defines.h"
#include "menus/pages/hud_system.h"
#include "menus/system/module_state.h"

namespace menus {

namespace {

// The HUD system a command works on, or null: never while a HUD is being
// built, and not without a name when the command needs one (the usage line is
// printed then).
hud_system* Target(const char* usage) {
  if (RefusedWhileBuildingHud()) {
    return nullptr;
  }
  hud_system* huds = Module().hud.get();
  // A name of nothing, or "!" alone, names no HUD.
  const std::string name = engine::CommandArgc() < 2 ? std::string() : engine::CommandArg(1);
  if (huds != nullptr && usage != nullptr && (name.empty() || name == "!")) {
    engine::PrintText(usage);
    return nullptr;
  }
  return huds;
}

void Hud() {
  if (hud_system* huds = Target("Usage: hud <name> [frame]\n")) {
    huds->Create(engine::CommandArg(1), engine::CommandArg(2), 0.0f);
  }
}

void ReHud() {
  if (hud_system* huds = Target("Usage: hud <name> [frame]\n")) {
    const std::string name = engine::CommandArg(1);
    const std::string frame = engine::CommandArg(2);
    huds->Pop(name, frame);
    huds->Create(name, frame, 0.0f);
  }
}

void PopHud() {
  if (hud_system* huds = Target(nullptr)) {
    huds->Pop(engine::CommandArg(1), engine::CommandArg(2));
  }
}

void HudCrossFade() {
  if (hud_system* huds = Target("Usage: hudxfade <name> <time> [frame]\n")) {
    const std::string time = engine::CommandArg(2);
    huds->CrossFade(engine::CommandArg(1), FloatLiteral(time), engine::CommandArg(3));
  }
}

constexpr std::array<ConsoleCommand, 4> kCommands{{
    {"hud", Hud},
    {"rehud", ReHud},
    {"pophud", PopHud},
    {"hudxfade", HudCrossFade},
}};

}  // namespace

std::span<const ConsoleCommand> HudCommands() {
  return kCommands;
}

}  // namespace menus
