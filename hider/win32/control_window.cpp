// frmSubliminal's window: timer, tray callback and the taskbar's return.
#include "hider/win32/resource_ids.h"
#include "hider/win32/shell.h"

namespace hider::win32 {

namespace {

LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) AttachShell(hwnd, lParam);
  Shell* shell = ShellOf(hwnd);
  if (shell != nullptr && shell->quit_message != 0 && message == shell->quit_message) {
    // Run by the message loop, not here: a box or the tray menu of ours may
    // be open, and the code that opened it must not find its windows gone.
    shell->quit_requested = true;
    ::EndMenu();
    return 0;
  }
  SubliminalForm* model = shell == nullptr ? nullptr : shell->model;
  if (model != nullptr && !model->done()) {
    if (message == WM_TIMER && wParam == SubliminalForm::kTimerId) {
      model->Tick();
      return 0;
    }
    if (message == SubliminalForm::kTrayCallback) {
      model->OnTrayMouse(lParam);
      // The menu closes properly only after a message reaches its owner.
      ::PostMessageA(hwnd, WM_NULL, 0, 0);
      return 0;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == 0) {
      // A tray-menu command that arrives as a message rather than as the
      // menu's return value.
      model->OnMenuCommand(LOWORD(wParam));
      return 0;
    }
    // The session ends: nothing may stay hidden or in the game's mode.
    if (message == WM_QUERYENDSESSION) {
      model->OnEndSession();
      return TRUE;
    }
    if (message == WM_ENDSESSION) {
      if (wParam != FALSE) model->OnEndSession();
      return 0;
    }
    if (shell->taskbar_created != 0 && message == shell->taskbar_created) {
      model->OnTaskbarCreated();
      return 0;
    }
  }
  switch (message) {
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) ::ShowWindow(hwnd, SW_HIDE);
      return 0;
    case WM_CLOSE:
      // Only the tray menu ends the program, so the game is restored first.
      return 0;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

Shell* ShellOf(HWND window) {
  return reinterpret_cast<Shell*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

void AttachShell(HWND window, LPARAM create_params) {
  const auto* create = reinterpret_cast<const CREATESTRUCTA*>(create_params);
  ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
}

HWND CreateControlWindow(HINSTANCE instance, Shell* shell) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ControlProc;
  wc.hInstance = instance;
  wc.hIcon = ::LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROGRAM));
  wc.lpszClassName = kControlClass;
  if (!::RegisterClassA(&wc)) return nullptr;
  return ::CreateWindowExA(WS_EX_TOOLWINDOW, kControlClass, "Tarnex Minimizer", WS_OVERLAPPED, 0, 0,
                           0, 0, nullptr, nullptr, instance, shell);
}

}  // namespace hider::win32
