/*
 * Turns four console commands into calls on the module's HUD system. Each handler first gives way
 * to `RefusedWhileBuildingHud`, then does nothing if no `hud_system` exists, and only then reads
 * its arguments from the running command. `HudCommands` exposes the name and handler pairs as a
 * span over a constant table, which stays valid for the whole run.
 */
#include "menus/core/hud_commands.h"

#include <array>
#include <string>

#include "menus/core/engine.h"
#include "menus/core/module_state.h"
#include "menus/pages/hud_system.h"

namespace menus {

namespace {

void Hud() {
  if (RefusedWhileBuildingHud()) {
    return;
  }
  hud_system* huds = Module().hud.get();
  if (huds == nullptr) {
    return;
  }
  if (engine::CommandArgc() < 2) {
    engine::Print("Usage: hud <name> [frame]\n");
    return;
  }
  huds->Create(engine::CommandArg(1), engine::CommandArg(2), 0.0f);
}

void ReHud() {
  if (RefusedWhileBuildingHud()) {
    return;
  }
  hud_system* huds = Module().hud.get();
  if (huds == nullptr) {
    return;
  }
  if (engine::CommandArgc() < 2) {
    engine::Print("Usage: hud <name> [frame]\n");
    return;
  }
  const std::string name = engine::CommandArg(1);
  const std::string frame = engine::CommandArg(2);
  // The old HUD goes before its replacement is created, since both carry the same name and frame.
  huds->Pop(name, frame);
  huds->Create(name, frame, 0.0f);
}

void PopHud() {
  if (RefusedWhileBuildingHud()) {
    return;
  }
  // There is no usage check here: a bare `pophud` still reaches `Pop`.
  if (hud_system* huds = Module().hud.get()) {
    huds->Pop(engine::CommandArg(1), engine::CommandArg(2));
  }
}

void HudCrossFade() {
  if (RefusedWhileBuildingHud()) {
    return;
  }
  hud_system* huds = Module().hud.get();
  if (huds == nullptr) {
    return;
  }
  if (engine::CommandArgc() < 2) {
    engine::Print("Usage: hudxfade <name> <time> [frame]\n");
    return;
  }
  // The time takes index 2, which pushes the frame to 3: `hudxfade main 0.5 top` passes "main",
  // 0.5 and "top". `atof` turns text that does not start with a number into 0.
  const std::string time = engine::CommandArg(2);
  huds->CrossFade(engine::CommandArg(1), static_cast<float>(std::atof(time.c_str())),
                  engine::CommandArg(3));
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
