// Test helper: a menu page built from one block in the stand-in engine, with
// its controls, keys, mouse and sounds at hand.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "menus/pages/control.h"
#include "menus/pages/frame.h"
#include "menus/pages/menu_page.h"
#include "menus/pages/stm.h"
#include "menus/system/menu_system.h"
#include "menus/system/module_state.h"
#include "menus/system/test_engine.h"

namespace menus {

// How far the control's own hit test reaches right and down from where it
// sits: its size as the mouse finds it (nothing when it has no height).
inline std::pair<int, int> HitSize(const Control& control) {
  int sx = 0;
  int sy = 0;
  control.ScreenPosition(sx, sy);
  constexpr int kFar = 1 << 16;
  int w = 0;
  while (w < kFar && control.Contains(sx + w, sy)) {
    ++w;
  }
  int h = 0;
  while (h < kFar && control.Contains(sx, sy + h)) {
    ++h;
  }
  return {w, h};
}

class ControlFixture : public ModuleFixture {
 protected:
  // The first control of the block, or null.
  Control* First(const std::string& body) {
    Stm* stm = Open(body);
    return stm != nullptr && !stm->Controls().empty() ? stm->Controls().front().get() : nullptr;
  }
  template <class T>
  T* FirstAs(const std::string& body) {
    return dynamic_cast<T*>(First(body));
  }
  // Tabs as a player does until `control` has the focus; whether it got it.
  bool TabTo(const Control& control) {
    for (int i = 0; i < 64 && Focused() != &control; ++i) {
      Press(9);
    }
    return Focused() == &control;
  }
  // The first control, reached with Tab: a new page focuses nothing.
  Control* FocusedFirst(const std::string& body) {
    Control* control = First(body);
    return control != nullptr && TabTo(*control) ? control : nullptr;
  }
  template <class T>
  T* FocusedFirstAs(const std::string& body) {
    return dynamic_cast<T*>(FocusedFirst(body));
  }
  // A press and a release, as the engine sends them.
  void Press(int key) {
    Engine().keys.SetDown(key, true);
    exports_->KeyEvent(key, 0, 0);
    Engine().keys.SetDown(key, false);
    exports_->KeyEvent(key, 1, 0);
    Engine().ExecutePending();
  }
  // The top page's one focus, and the control the mouse is over.
  Control* Focused() const { return Module().menu->Top()->FocusedControl(); }
  const Control* Hovered() const { return Module().menu->Top()->Hovered(); }
  // Moves the mouse there as the engine does, by a relative move, and draws
  // a frame.
  void MouseTo(int x, int y) {
    const MenuSystem& menu = *Module().menu;
    exports_->MouseMove(x - menu.MouseX(), y - menu.MouseY());
    DrawFrame();
  }
  // Puts the mouse on the middle of the control and draws a frame.
  void Hover(const Control& control) {
    int sx = 0;
    int sy = 0;
    control.ScreenPosition(sx, sy);
    MouseTo(sx + control.screen.width / 2, sy + control.screen.height / 2);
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
  // How often `part` stands in `text`.
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
      ++n;
    }
    return n;
  }
  bool HasText(const host::DisplayList& list, const std::string& text) const {
    for (const std::string& t : list.Texts()) {
      if (t == text) {
        return true;
      }
    }
    return false;
  }
  // A picture file of `w` by `h` opaque white pixels at "<name>.tga".
  void Picture(const std::string& name, int w, int h) {
    std::string tga(18, '\0');
    tga[2] = 2;  // uncompressed true colour
    tga[12] = static_cast<char>(w & 0xff);
    tga[13] = static_cast<char>(w >> 8);
    tga[14] = static_cast<char>(h & 0xff);
    tga[15] = static_cast<char>(h >> 8);
    tga[16] = 32;
    tga[17] = 8;
    tga.append(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, '\xff');
    Write(name + ".tga", tga);
  }
  // The pictures of that name a frame drew, in order.
  std::vector<host::PicCall> PicsOf(const host::DisplayList& list, const std::string& name) const {
    const int shader = engine_->shaders.Find(name);
    std::vector<host::PicCall> out;
    for (const host::PicCall& pic : list.Of<host::PicCall>()) {
      if (shader != 0 && pic.shader == shader) {
        out.push_back(pic);
      }
    }
    return out;
  }
  // The calls that drew exactly this text, in order.
  std::vector<host::TextCall> TextsOf(const host::DisplayList& list,
                                      const std::string& text) const {
    std::vector<host::TextCall> out;
    for (const host::TextCall& call : list.Of<host::TextCall>()) {
      if (call.text == text) {
        out.push_back(call);
      }
    }
    return out;
  }
  // Menus closed and the engine's screen of that size: the next page is
  // made for it.
  void NewScreen(int w, int h) {
    exports_->CloseMenus(1);
    Engine().screenWidth = w;
    Engine().screenHeight = h;
  }
  // The same, with the page kept 4:3 (`ui_keepaspect` 1) or stretched.
  void NewScreen(int w, int h, bool keepAspect) {
    NewScreen(w, h);
    Engine().RunLine(keepAspect ? "set ui_keepaspect 1" : "set ui_keepaspect 0");
  }
  // The page's time, as the engine's clock gives it.
  void At(int milliseconds) { engine_->milliseconds = milliseconds; }
  // Where a control sits on the screen.
  std::pair<int, int> Origin(const Control& control) const {
    int sx = 0;
    int sy = 0;
    control.ScreenPosition(sx, sy);
    return {sx, sy};
  }
};

}  // namespace menus
