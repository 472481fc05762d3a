#include "menus/controls/control.h"

#include "menus/core/script_reader.h"

namespace menus {

void Control::ReadKeywords(ScriptReader& reader) {
  reader.SkipToControl();
}

std::unique_ptr<Control> MakeControl(Stm& owner, ControlKind kind) {
  return std::make_unique<Control>(owner, kind);
}

}  // namespace menus
