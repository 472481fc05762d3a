#include "menus/system/module_state.h"

#include "menus/core/engine.h"
#include "menus/core/printable.h"

namespace menus {

namespace {

// At namespace scope, not in the function: every engine call reaches it, and
// a function-local static would be guarded on each of those calls.
ModuleState state;

}  // namespace

ModuleState& Module() {
  return state;
}

namespace {

// The running console command as a line, every argument quoted.
std::string CommandLine() {
  std::string line = engine::CommandArg(0);
  for (int i = 1; i < engine::CommandArgc(); ++i) {
    line += " \"" + engine::CommandArg(i) + "\"";
  }
  return line;
}

}  // namespace

bool Building() {
  const ModuleState& m = Module();
  return m.menuBuilds > 0 || m.hudBuilds > 0 || m.menuStackOps > 0 || m.configDepth > 0;
}

void BeginFrame() {
  ModuleState& m = Module();
  m.queue.NewFrame();
}

void QueueLines(std::string_view text, bool force, CommandQueue::Source source) {
  Module().queue.Add(text, force, Building(), source);
}

bool DeferredWhileBuilding() {
  ModuleState& m = Module();
  if (m.menuBuilds == 0 && m.menuStackOps == 0) {
    return false;
  }
  m.queue.Add(CommandLine(), true, true);
  return true;
}

StackOperation::StackOperation(const char* what) : refused_(Module().menuStackOps > 0) {
  if (refused_) {
    engine::PrintDeveloper("Menu stack busy: %s refused\n", what);
    return;
  }
  ++Module().menuStackOps;
}

StackOperation::~StackOperation() {
  if (!refused_) {
    --Module().menuStackOps;
  }
}

bool RefusedWhileBuildingHud() {
  if (Module().hudBuilds == 0) {
    return false;
  }
  engine::PrintDeveloper("Not while a HUD is built: %s\n",
                         Printable(engine::CommandArg(0)).c_str());
  return true;
}

void RunMenuConfig(const std::string& name) {
  ModuleState& m = Module();
  if (m.configDepth >= kMaxConfigDepth) {
    engine::PrintDeveloper("Config nesting too deep: %s\n", Printable(name).c_str());
    return;
  }
  const BuildScope scope(m.configDepth);
  engine::ExecuteCommandText(0, engine::FormatTemp("exec menus/%s.cfg\n", name.c_str()));
  engine::ExecuteCommandText(0, nullptr);
}

}  // namespace menus
