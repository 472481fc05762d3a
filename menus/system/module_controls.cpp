#include "menus/system/module_controls.h"

#include <algorithm>

#include "menus/core/engine.h"
#include "menus/system/menu_system.h"
#include "menus/system/module_state.h"

namespace menus {

void ModuleControls::Capture(Control& control) {
  if (MenuSystem* menu = Module().menu.get()) {
    menu->Capture(control);
  }
}

void ModuleControls::Release(const Control& control) {
  if (MenuSystem* menu = Module().menu.get()) {
    menu->Release(control);
  }
}

bool ModuleControls::Captures(const Control& control) const {
  const MenuSystem* menu = Module().menu.get();
  return menu != nullptr && menu->Captured() == &control;
}

bool ModuleControls::ClickFromKeyboard() const {
  return Module().keyboardClick;
}

void ModuleControls::PlayFeedback(Sound sound, Effect effect) {
  const ModuleState& m = Module();
  engine::StartLocalSound(m.sounds[static_cast<int>(sound)]);
  engine::PlayForceEffect(m.effects[static_cast<int>(effect)]);
}

void ModuleControls::PlaySound(Sound sound) {
  engine::StartLocalSound(Module().sounds[static_cast<int>(sound)]);
}

void ModuleControls::QueueCommand(const std::string& line) {
  // A player's action: queued even while earlier lines wait.
  QueueLines(line, true, CommandQueue::Source::kKey);
}

bool ModuleControls::CapsLock() const {
  return Module().capsLock;
}

bool ModuleControls::RedrawRequested() const {
  return Module().redrawRequested;
}

void ModuleControls::RequestRedraw() {
  // Cleared by the next menu frame, once every binder has read its keys.
  Module().redrawRequested = true;
}

bool ModuleControls::KeySymbols() const {
  const engine::CvarRecord* cvar = Module().uiSymbols;
  return cvar != nullptr && cvar->integer != 0;
}

int ModuleControls::CursorBlinkMilliseconds() const {
  const engine::CvarRecord* cvar = Module().cursorBlinkSpeed;
  return cvar != nullptr ? std::max(1, cvar->integer) : 500;
}

}  // namespace menus
