// The HUD system: the stack of HUD pages. Its pages, commands and drawing
// arrive with the HUD pages; until then the module never creates one and every
// HUD entry does nothing.
#pragma once

namespace menus {

class HudSystem {
 public:
  HudSystem() = default;
  HudSystem(const HudSystem&) = delete;
  HudSystem& operator=(const HudSystem&) = delete;
};

}  // namespace menus
