// Inventory items and the selections that take them: which of the six
// selection types an item's class bits make it.
#pragma once

#include <cstdint>

namespace menus {

// The selection type of an inventory item's class bits (the masks of the
// inventory listings): 0 rifle, 1 pistol, 2 item, 3 ammo, 4 misc, 5 grenade;
// misc when no bit of a type is set.
constexpr int SelectionType(std::uint32_t classBits) {
  // Bits of the inventory listings, in the order of the selection types.
  constexpr int kBits[] = {25, 26, 30, 27, 29, 28};
  for (int type = 0; type < 6; ++type) {
    if ((classBits >> kBits[type] & 1u) != 0) {
      return type;
    }
  }
  return 4;
}

}  // namespace menus
