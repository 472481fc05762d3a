// tarnexmin: a tray program that hides a full-screen game and brings it back.
#include <windows.h>

#include <memory>
#include <string_view>
#include <vector>

#include "desktop/win32/win32_desktop.h"
#include "hider/command_line.h"
#include "hider/form_layout.h"
#include "hider/hidden_game.h"
#include "hider/quit_request.h"
#include "hider/subliminal_form.h"
#include "hider/win32/icon_set.h"
#include "hider/win32/resource_ids.h"
#include "hider/win32/shell.h"

namespace {

// Long enough for the exit's own message box to be answered.
constexpr DWORD kQuitWait = 10000;

class Win32RunningCopies final : public hider::RunningCopies {
 public:
  std::vector<desktop::Window> WindowsOfClass(const char* window_class) override {
    std::vector<desktop::Window> windows;
    HWND window = nullptr;
    while ((window = ::FindWindowExA(nullptr, window, window_class, nullptr)) != nullptr) {
      windows.push_back(reinterpret_cast<desktop::Window>(window));
    }
    return windows;
  }

  bool WaitForEnd(std::uint32_t process_id, std::uint32_t milliseconds) override {
    HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, process_id);
    // No such process any more; any other failure (not ours to watch) leaves
    // it running as far as we can tell.
    if (process == nullptr) return ::GetLastError() == ERROR_INVALID_PARAMETER;
    const DWORD result = ::WaitForSingleObject(process, milliseconds);
    ::CloseHandle(process);
    return result == WAIT_OBJECT_0;
  }
};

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
  const std::string_view arguments = command_line != nullptr ? command_line : "";
  if (WantsQuit(arguments) || WantsRestore(arguments)) {
    int status = 0;
    // Quit first: the running copy shows its own game as it exits, and the
    // restore then finds only what a copy that ended otherwise left hidden.
    if (WantsQuit(arguments)) {
      Win32RunningCopies copies;
      status = QuitExitStatus(AskRunningCopiesToQuit(desktop, copies, win32::kControlClass,
                                                     ::RegisterWindowMessageA(kQuitMessageName),
                                                     kQuitWait));
    }
    if (WantsRestore(arguments)) {
      SettingsStore settings(desktop);
      RescueHiddenGame(desktop, settings);
    }
    return status;
  }
  ::SetUnhandledExceptionFilter(RescueOnFault);
  const Dpi dpi{DpiX(desktop), DpiY(desktop)};
  win32::Shell shell;
  shell.desktop = &desktop;
  shell.main_skin = std::make_unique<win32::SkinnedForm>(instance, IDB_MAIN_SKIN, dpi);
  shell.settings_skin = std::make_unique<win32::SkinnedForm>(instance, IDB_SETTINGS_SKIN, dpi);
  shell.taskbar_created = ::RegisterWindowMessageA("TaskbarCreated");
  shell.quit_message = ::RegisterWindowMessageA(kQuitMessageName);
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
    MSG msg{};
    for (;;) {
      if (shell.quit_requested) {
        shell.quit_requested = false;
        frmSubliminal.OnMenuCommand(SubliminalForm::mPopExit);
      }
      if (::GetMessageA(&msg, nullptr, 0, 0) <= 0) break;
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
