// The menu system: exists while at least one menu is up. Its page stack, cursor
// and input routing arrive with the menu pages; until then the module never
// creates one and every entry behaves as with no menu up.
#pragma once

namespace menus {

class MenuSystem {
 public:
  MenuSystem() = default;
  MenuSystem(const MenuSystem&) = delete;
  MenuSystem& operator=(const MenuSystem&) = delete;
};

}  // namespace menus
