#include "menus/core/hud_commands.h"

#include <array>

namespace menus {

namespace {

// Thin: every HUD command does nothing while no HUD system exists, and the HUD
// system (with what these commands do to it) arrives with the HUD pages.
void Hud() {}
void ReHud() {}
void PopHud() {}
void HudCrossFade() {}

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
