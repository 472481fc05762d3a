// Where a key of the engine goes, decided in one place for a menu system:
// a control that captured the keyboard first; then a mouse button to the one
// control under the cursor, any other key to the top page's one focused
// control; then the hot keys of the blocks the page shows.
#pragma once

namespace menus {

class MenuPage;
class MenuSystem;

class Router {
 public:
  explicit Router(MenuSystem& menu) : menu_(&menu) {}

  // The engine's key event; whether the key was consumed.
  bool Key(int key, bool release, bool decline);

  // Who gets a key on the page besides the blocks' hot keys.
  enum class Target {
    kCursor,  // the control under the cursor (a mouse button)
    kFocus,   // the focused control
    kBlocks,  // no control: the focus moved instead
  };
  // Hands a key to one control of `page`, then to its blocks.
  void Deliver(MenuPage& page, int key, bool release, Target target);

 private:
  // The key as the engine's "send to the page" step of the top page.
  void Send(int key, bool release);
  void SendTo(int key, Target target);
  void Arrow(int key);
  void Wheel(float sign);

  MenuSystem* menu_;
};

}  // namespace menus
