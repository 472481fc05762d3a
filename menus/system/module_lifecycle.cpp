// Module start-up and shutdown.
#include "menus/core/engine.h"
#include "menus/pages/hud_system.h"
#include "menus/system/hud_commands.h"
#include "menus/system/menu_commands.h"
#include "menus/system/module_api.h"
#include "menus/system/module_state.h"

namespace menus {

namespace {

void StartMenuSide(ModuleState& m) {
  m.tipMillisecPerChar = engine::CvarGet("tip_millisecPerChar", "75", engine::kCvarArchive);
  m.tipMillisecPerLine = engine::CvarGet("tip_millisecPerLine", "250", engine::kCvarArchive);
  m.tipMillisecMin = engine::CvarGet("tip_millisecMin", "2500", engine::kCvarArchive);
  m.cursorBlinkSpeed = engine::CvarGet("cursor_blink_speed", "500", engine::kCvarArchive);
  // Off: pages stretch over the screen as they always have.
  m.keepAspect = engine::CvarGet("ui_keepaspect", "0", engine::kCvarArchive);
  for (const ConsoleCommand& command : MenuCommands()) {
    engine::AddCommand(command.name, command.handler);
  }
  m.menu.reset();
  static constexpr const char* kSounds[] = {
      "sound/misc/menus/click",  "sound/misc/menus/invalid", "sound/misc/menus/select",
      "sound/misc/menus/hilite", "sound/misc/menus/hilite1", "sound/misc/menus/printout"};
  for (std::size_t i = 0; i < m.sounds.size(); ++i) {
    m.sounds[i] = engine::RegisterSound(kSounds[i]);
  }
  RegisterForceEffects(0);
  m.cursors = {{"blank", "cursor/blank", 32, 32, 16, 16},
               {"basic", "cursor/cursor", 32, 32, 16, 16}};
}

void StartHudSide(ModuleState& m) {
  for (const ConsoleCommand& command : HudCommands()) {
    engine::AddCommand(command.name, command.handler);
  }
  m.hud = std::make_unique<hud_system>(m.controls, m.hudPages);
}

}  // namespace

void Init() {
  ModuleState& m = Module();
  m.uiSymbols = engine::CvarGet("ui_symbols", "0", engine::kCvarArchive);
  m.spLanguage = engine::CvarGet("sp_language", "0", engine::kCvarArchive);
  engine::BlankShader() = engine::RegisterShader("gfx/menus/hud/blank");
  engine::CvarGet("cg_drawCrosshair", "2", engine::kCvarArchive);
  StartMenuSide(m);
  StartHudSide(m);
}

void Shutdown() {
  ModuleState& m = Module();
  for (const ConsoleCommand& command : HudCommands()) {
    engine::RemoveCommand(command.name);
  }
  m.hud.reset();
  CloseMenus(1);
  m.cursors.clear();
  for (const ConsoleCommand& command : MenuCommands()) {
    engine::RemoveCommand(command.name);
  }
  // Back to the state before `GetUIAPI`: nothing of this engine is kept.
  const engine::ModuleExports exports = m.exports;
  m = ModuleState{};
  m.exports = exports;
  engine::Imports() = engine::ImportTable{};
  engine::BlankShader() = 0;
}

}  // namespace menus
