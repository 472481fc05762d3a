// The module's side of the engine contract: what `GetUIAPI` does, and the
// entry points it hands out.
#pragma once

#include "menus/core/engine_api.h"

namespace menus {

// Copies the engine's table and fills the export table; null (after printing
// the mismatch) for a version other than `engine::kMenuApiVersion`.
engine::ModuleExports* GetModuleApi(int version, const engine::ImportTable* imports);

// The entries, in table order.
void Init();
void Shutdown();
int IsFullScreenMenuUp();
void OpenMenuIfNone(const char* menu, unsigned char flag);
void OpenMenu(const char* menu, const char* frame, unsigned char flag);
void DrawMenus();
void PopMenu();
void CloseMenus(unsigned char silent);
int ListFullScreenMenus(char (*names)[64], int* count);
void ShowHud(const char* hud, const char* frame);
void RemoveHud(const char* hud, const char* frame);
void DrawHuds();
void PopAllHuds();
int IsHudBusy();
void RequestRedraw();
int KeyEvent(int key, unsigned char release, unsigned char decline);
void MouseMove(int dx, int dy);
void RegisterForceEffects(int ignored);

// Pop and close inside a stack operation that is already counted.
void PopMenuNow();
void CloseMenusNow(unsigned char silent);

}  // namespace menus
