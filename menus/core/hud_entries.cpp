// The HUD entries of the export table. The HUD system arrives with the HUD
// pages; every entry does nothing while it does not exist.
#include "menus/core/module_api.h"
#include "menus/core/module_state.h"

namespace menus {

void ShowHud(const char* /*hud*/, const char* /*frame*/) {}
void RemoveHud(const char* /*hud*/, const char* /*frame*/) {}
void DrawHuds() {}
void PopAllHuds() {}
int IsHudBusy() {
  return 0;
}

}  // namespace menus
