#include "single_hider/window_subclass.h"

namespace vexamin {

void WindowSubclass::Attach(desktop::Window window, desktop::MessageHandler* handler) {
  Release();
  window_ = window;
  saved_ = desktop_.SubclassWindow(window, handler);
  attached_ = true;
}

void WindowSubclass::Release() {
  if (attached_) desktop_.RestoreWindowProc(window_, saved_);
  attached_ = false;
}

std::intptr_t WindowSubclass::CallSaved(desktop::Window window, std::uint32_t message,
                                        std::uintptr_t wParam, std::intptr_t lParam) {
  return desktop_.CallWindowProcA(saved_, window, message, wParam, lParam);
}

}  // namespace vexamin
