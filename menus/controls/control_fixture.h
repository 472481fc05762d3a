// Test helper: a menu page built from one block in the stand-in engine, with
// its controls, keys, mouse and sounds at hand.
#pragma once

#include <string>
#include <vector>

#include "menus/controls/control.h"
#include "menus/core/menu_system.h"
#include "menus/core/module_state.h"
#include "menus/core/test_engine.h"
#include "menus/pages/frame.h"
#include "menus/pages/menu_page.h"
#include "menus/pages/stm.h"

namespace menus {

class ControlFixture : public ModuleFixture {
 protected:
  // Opens a menu page whose default block is `body`; its block, or null.
  Stm* Open(const std::string& body) {
    Menu("page", body);
    exports_->OpenMenu("page", nullptr, 0);
    if (!Module().menu || Module().menu->Top() == nullptr) {
      return nullptr;
    }
    return Module().menu->Top()->DefaultFrame().Top();
  }
  // The first control of the block, or null.
  Control* First(const std::string& body) {
    Stm* stm = Open(body);
    return stm != nullptr && !stm->controls.empty() ? stm->controls.front().get() : nullptr;
  }
  template <class T>
  T* FirstAs(const std::string& body) {
    return dynamic_cast<T*>(First(body));
  }
  // A press and a release, as the engine sends them.
  void Press(int key) {
    Engine().keys.SetDown(key, true);
    exports_->KeyEvent(key, 0, 0);
    Engine().keys.SetDown(key, false);
    exports_->KeyEvent(key, 1, 0);
    Engine().ExecutePending();
  }
  void MouseTo(int x, int y) {
    Module().menu->mouseX->value = static_cast<float>(x);
    Module().menu->mouseY->value = static_cast<float>(y);
    DrawFrame();
  }
  // Puts the mouse on the middle of the control and draws a frame.
  void Hover(const Control& control) {
    int sx = 0;
    int sy = 0;
    control.ScreenPosition(sx, sy);
    MouseTo(sx + control.outerWidth / 2, sy + control.outerHeight / 2);
  }
  void Click(const Control& control) {
    Hover(control);
    Press(141);
  }
  // How often the menu sound of that name played.
  int Played(const std::string& sound) const {
    const int handle = engine_->sounds.Find("sound/misc/menus/" + sound);
    int n = 0;
    for (const int played : engine_->playedSounds) {
      n += played == handle ? 1 : 0;
    }
    return n;
  }
  std::vector<std::string> Commands() const { return EventsStarting("cmd "); }
  bool HasText(const host::DisplayList& list, const std::string& text) const {
    for (const std::string& t : list.Texts()) {
      if (t == text) {
        return true;
      }
    }
    return false;
  }
};

}  // namespace menus
