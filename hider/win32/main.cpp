// tarnexmin: a tray program that hides a full-screen game and brings it back.
#include <windows.h>

#include <memory>

#include "desktop/win32/win32_desktop.h"
#include "hider/command_line.h"
#include "hider/form_layout.h"
#include "hider/hidden_game.h"
#include "hider/subliminal_form.h"
#include "hider/win32/icon_set.h"
#include "hider/win32/resource_ids.h"
#include "hider/win32/shell.h"

namespace {

// The last thing a crashing run does: give the hidden game back. It works from
// the record in the settings, not from the run's own (maybe broken) state.
LONG WINAPI RescueOnFault(EXCEPTION_POINTERS*) {
  desktop::Win32Desktop desktop;
  hider::SettingsStore settings(desktop);
  hider::RescueHiddenGame(desktop, settings);
  return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int) {
  using namespace hider;
  desktop::Win32Desktop desktop;
  if (WantsRestore(command_line != nullptr ? command_line : "")) {
    SettingsStore settings(desktop);
    RescueHiddenGame(desktop, settings);
    return 0;
  }
  ::SetUnhandledExceptionFilter(RescueOnFault);
  const Dpi dpi{DpiX(desktop), DpiY(desktop)};
  win32::Shell shell;
  shell.desktop = &desktop;
  shell.main_skin = std::make_unique<win32::SkinnedForm>(instance, IDB_MAIN_SKIN, dpi);
  shell.settings_skin = std::make_unique<win32::SkinnedForm>(instance, IDB_SETTINGS_SKIN, dpi);
  shell.taskbar_created = ::RegisterWindowMessageA("TaskbarCreated");
  win32::RegisterDragArea(instance);
  win32::RegisterCheckBox(instance);
  shell.subliminal = win32::CreateControlWindow(instance, &shell);
  shell.main = win32::CreateMainWindow(instance, shell.subliminal, &shell);
  shell.settings = win32::CreateSettingsWindow(instance, shell.subliminal, &shell);
  if (shell.subliminal == nullptr || shell.main == nullptr || shell.settings == nullptr) return 1;

  win32::IconSet icons(instance);
  const FormWindows windows{reinterpret_cast<desktop::Window>(shell.subliminal),
                            reinterpret_cast<desktop::Window>(shell.main),
                            reinterpret_cast<desktop::Window>(shell.settings)};
  SubliminalForm frmSubliminal(desktop, windows, icons.handles());
  shell.model = &frmSubliminal;
  int status = 0;
  if (frmSubliminal.Load()) {
    shell.ShowModel();
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
      // The main window's "Okay!" answers Enter and Escape, and Tab moves
      // between its controls. The settings window takes every key itself.
      if (!::IsDialogMessageA(shell.main, &msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
      shell.ShowModel();
    }
    status = static_cast<int>(msg.wParam);
  }
  // Windows that outlive the model must not reach it any more.
  shell.model = nullptr;
  for (HWND window : {shell.settings, shell.main, shell.subliminal}) {
    if (::IsWindow(window)) ::DestroyWindow(window);
  }
  return status;
}
