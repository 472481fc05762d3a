#include "menus/system/module_pages.h"

#include "menus/system/command_table.h"
#include "menus/system/module_state.h"

namespace menus {

bool ModulePages::ReadCommand(Stm& block, ScriptReader& reader) {
  return DispatchCommand(block, reader);
}

int& ModulePages::Builds() const {
  ModuleState& m = Module();
  return menu_ ? m.menuBuilds : m.hudBuilds;
}

void ModulePages::BeginBuild() {
  ++Builds();
}

void ModulePages::EndBuild() {
  --Builds();
}

void ModulePages::QueueCommand(const std::string& line, bool force) {
  Module().queue.Add(line, force);
}

void ModulePages::QueueHotKeyCommand(const std::string& line) {
  Module().queue.Add(line, false, false, CommandQueue::Source::kKey);
}

bool ModulePages::KeyboardCaptured() const {
  const ModuleState& m = Module();
  return m.menu && m.menu->Captured() != nullptr;
}

bool ModulePages::KeepAspect() const {
  const engine::CvarRecord* cvar = Module().keepAspect;
  return cvar != nullptr && cvar->integer != 0;
}

}  // namespace menus
