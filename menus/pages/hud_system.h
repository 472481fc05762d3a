// The HUD system: the stack of HUD pages. Its pages, commands and drawing
// arrive with the HUD pages; until then the module never creates one and every
// HUD entry does nothing.
#pragma once

namespace menus {

class hud_system {
 public:
  hud_system() = default;
  hud_system(const hud_system&) = delete;
  hud_system& operator=(const hud_system&) = delete;
};

}  // namespace menus
