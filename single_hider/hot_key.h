// A global hotkey registered on a window and unregistered when its owner goes.
#pragma once

#include <cstdint>

#include "desktop/desktop.h"

namespace vexamin {

class HotKey {
 public:
  explicit HotKey(desktop::Desktop& desktop) : desktop_(desktop) {}
  ~HotKey() { Release(); }
  HotKey(const HotKey&) = delete;
  HotKey& operator=(const HotKey&) = delete;

  // RegisterHotKey; false when the combination is taken (nothing to release then).
  bool Register(desktop::Window window, int id, std::uint32_t modifiers, std::uint32_t virtual_key);
  void Release();

  [[nodiscard]] bool registered() const { return registered_; }

 private:
  desktop::Desktop& desktop_;
  desktop::Window window_ = desktop::kNoWindow;
  int id_ = 0;
  bool registered_ = false;
};

}  // namespace vexamin
