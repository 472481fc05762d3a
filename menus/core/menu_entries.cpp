// The menu entries of the export table. The menu system (page stack, drawing,
// keys and cursor) arrives with the menu pages; until then no menu system is
// ever created, and each entry does what it does with none.
#include "menus/core/engine.h"
#include "menus/core/module_api.h"
#include "menus/core/module_state.h"

namespace menus {

int IsFullScreenMenuUp() {
  // With a menu system: whether any page of the stack is full-screen.
  return 0;
}

void OpenMenuIfNone(const char* menu, unsigned char flag) {
  if (Module().menu) {
    return;
  }
  OpenMenu(menu, "default", flag);
}

void OpenMenu(const char* /*menu*/, const char* /*frame*/, unsigned char /*flag*/) {
  // Not built yet: opening creates the menu system and pushes a page, both of
  // which arrive with the menu pages. Until then a request opens nothing.
}

void DrawMenus() {
  // Nothing is drawn and no queued line runs while no menu is up.
}

void PopMenu() {
  // With no menu up there is nothing to pop.
}

void CloseMenus(unsigned char silent) {
  ModuleState& m = Module();
  m.menu.reset();
  engine::CvarSetValue("menu_animated", 0.0f);
  engine::NotifyMenuState();
  if (silent == 0) {
    engine::NotifyMenusClosed();
  }
}

int ListFullScreenMenus(char (* /*names*/)[64], int* /*count*/) {
  // No menu system: nothing listed, the count left as it is.
  return 0;
}

void RequestRedraw() {
  Module().redrawRequested = true;
}

int KeyEvent(int /*key*/, unsigned char /*release*/, unsigned char /*decline*/) {
  // With no menu up every key counts as consumed.
  return 1;
}

void MouseMove(int /*dx*/, int /*dy*/) {
  // Ignored while no menu system exists.
}

void RegisterForceEffects(int /*ignored*/) {
  static constexpr const char* kPaths[] = {"fffx/menus/click", "fffx/menus/invalid",
                                           "fffx/menus/select", "fffx/menus/hilite",
                                           "fffx/menus/mouseover"};
  ModuleState& m = Module();
  for (std::size_t i = 0; i < m.effects.size(); ++i) {
    m.effects[i] = engine::RegisterForceEffect(kPaths[i]);
  }
}

}  // namespace menus
