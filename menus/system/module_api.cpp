#include "menus/system/module_api.h"

#include "menus/core/engine.h"
#include "menus/system/module_state.h"

namespace menus {

engine::ModuleExports* GetModuleApi(int version, const engine::ImportTable* imports) {
  ModuleState& m = Module();
  engine::Imports() = imports != nullptr ? *imports : engine::ImportTable{};
  m.exports = engine::ModuleExports{
      Init,       Shutdown,   IsFullScreenMenuUp,  OpenMenuIfNone, OpenMenu,  DrawMenus,
      PopMenu,    CloseMenus, ListFullScreenMenus, ShowHud,        RemoveHud, DrawHuds,
      PopAllHuds, IsHudBusy,  RequestRedraw,       KeyEvent,       MouseMove, RegisterForceEffects,
  };
  if (version != engine::kMenuApiVersion) {
    engine::Print("Mismatched MENU_API_VERSION: expected %i, got %i\n", engine::kMenuApiVersion,
                  version);
    return nullptr;
  }
  return &m.exports;
}

}  // namespace menus
