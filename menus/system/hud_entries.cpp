// The HUD entries of the export table; each does nothing without a HUD system.
#include "menus/pages/hud_system.h"
#include "menus/system/module_api.h"
#include "menus/system/module_state.h"

namespace menus {

namespace {

std::string Text(const char* text) {
  return text != nullptr ? text : "";
}

}  // namespace

void ShowHud(const char* hud, const char* frame) {
  if (hud_system* huds = Module().hud.get()) {
    huds->Create(Text(hud), Text(frame), 0.0f);
  }
}

void RemoveHud(const char* hud, const char* frame) {
  if (hud_system* huds = Module().hud.get()) {
    huds->Pop(Text(hud), Text(frame));
  }
}

void DrawHuds() {
  BeginFrame();
  if (hud_system* huds = Module().hud.get()) {
    huds->Draw();
  }
}

void PopAllHuds() {
  if (hud_system* huds = Module().hud.get()) {
    huds->PopAll();
  }
}

int IsHudBusy() {
  hud_system* huds = Module().hud.get();
  return huds != nullptr && huds->RunCommands() ? 1 : 0;
}

}  // namespace menus
