// A window's messages routed to a handler; the saved procedure goes back when the owner goes.
#pragma once

#include <cstdint>

#include "desktop/desktop.h"

namespace vexamin {

class WindowSubclass {
 public:
  explicit WindowSubclass(desktop::Desktop& desktop) : desktop_(desktop) {}
  ~WindowSubclass() { Release(); }
  WindowSubclass(const WindowSubclass&) = delete;
  WindowSubclass& operator=(const WindowSubclass&) = delete;

  void Attach(desktop::Window window, desktop::MessageHandler* handler);
  void Release();
  // Hands a message on to the procedure the window had before.
  std::intptr_t CallSaved(desktop::Window window, std::uint32_t message, std::uintptr_t wParam,
                          std::intptr_t lParam);

  [[nodiscard]] bool attached() const { return attached_; }

 private:
  desktop::Desktop& desktop_;
  desktop::Window window_ = desktop::kNoWindow;
  desktop::WindowProcRef saved_ = 0;
  bool attached_ = false;
};

}  // namespace vexamin
