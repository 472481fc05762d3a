/*
 * Holds at most one hotkey registration; registered_ keeps RegisterHotKey's result, so a refused
 * combination is never unregistered and a repeated Release makes no call.
 */
#include "single_hider/hot_key.h"

namespace vexamin {

bool HotKey::Register(desktop::Window window, int id, std::uint32_t modifiers,
                      std::uint32_t virtual_key) {
  Release();
  registered_ = desktop_.RegisterHotKey(window, id, modifiers, virtual_key);
  window_ = window;
  id_ = id;
  return registered_;
}

void HotKey::Release() {
  if (registered_) desktop_.UnregisterHotKey(window_, id_);
  registered_ = false;
}

}  // namespace vexamin
