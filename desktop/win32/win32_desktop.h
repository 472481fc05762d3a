// The Desktop port on Windows: each method is the Win32 call of its name.
#pragma once

#include <memory>
#include <vector>

#include "desktop/desktop.h"

namespace desktop {

// What the procedure of a subclassed window needs: its handler and the
// hotkeys waiting for it.
struct Win32Subclass;

// Handles pass through as plain integers, so callers need no Win32 types. The object's only state
// is the list of subclass records; everything else lives in Windows.
class Win32Desktop final : public Desktop {
 public:
  // Defined in the .cpp, like the destructor, because Win32Subclass is incomplete here and
  // unique_ptr needs the full type to delete it.
  Win32Desktop();
  // Frees all subclass records. Windows still subclassed point at them, so each must go through
  // RestoreWindowProc first.
  ~Win32Desktop() override;
  // Window properties point at records owned by one object, so it cannot be copied; declaring this
  // also rules out moving.
  Win32Desktop(const Win32Desktop&) = delete;
  Win32Desktop& operator=(const Win32Desktop&) = delete;

  Window FindWindowA(const char* class_name, const char* window_name) override;
  bool ShowWindow(Window window, int command) override;
  bool SetForegroundWindow(Window window) override;
  Window GetForegroundWindow() override;
  std::uint32_t GetWindowThreadProcessId(Window window, std::uint32_t* process_id) override;
  std::string GetWindowTextA(Window window) override;
  void EnumWindows(WindowVisitor& visitor) override;
  std::uint32_t GetCurrentThreadId() override;
  bool AttachThreadInput(std::uint32_t attach, std::uint32_t attach_to, bool on) override;
  bool GetWindowRect(Window window, Rect* rect) override;
  bool IsWindowVisible(Window window) override;
  bool IsIconic(Window window) override;
  bool DestroyWindow(Window window) override;
  bool ReleaseCapture() override;
  // A hotkey sent to a subclassed window that is already handling one returns 0 and is delivered
  // later.
  std::intptr_t SendMessageA(Window window, std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) override;
  bool PostMessageA(Window window, std::uint32_t message, std::uintptr_t wParam,
                    std::intptr_t lParam) override;
  // Handles what is queued for the calling thread and returns without waiting for more. Handlers
  // run inside this call, so the caller's state may change under it.
  void RunPendingMessages() override;
  // The handler is not owned and must live until the window is given back. Keep the result: it is
  // the only way to restore the window's own procedure.
  WindowProcRef SubclassWindow(Window window, MessageHandler* handler) override;
  void RestoreWindowProc(Window window, WindowProcRef previous) override;
  // Lets a handler pass on a message it does not want to answer itself; previous is what
  // SubclassWindow returned.
  std::intptr_t CallWindowProcA(WindowProcRef previous, Window window, std::uint32_t message,
                                std::uintptr_t wParam, std::intptr_t lParam) override;
  bool SetTimer(Window window, std::uintptr_t id, std::uint32_t milliseconds) override;
  bool KillTimer(Window window, std::uintptr_t id) override;
  bool RegisterHotKey(Window window, int id, std::uint32_t modifiers,
                      std::uint32_t virtual_key) override;
  bool UnregisterHotKey(Window window, int id) override;
  Atom GlobalAddAtomA(const char* name) override;
  Atom GlobalDeleteAtom(Atom atom) override;
  // Holds the calling thread's last error, so read it directly after the call that failed, before
  // another call changes it.
  std::uint32_t GetLastError() override;
  bool Shell_NotifyIconA(std::uint32_t message, const TrayIconData& data) override;
  MenuHandle GetMenu(Window window) override;
  MenuHandle GetSubMenu(MenuHandle menu, int position) override;
  MenuHandle CreatePopupMenu() override;
  bool AppendMenuA(MenuHandle menu, std::uint32_t flags, std::uintptr_t id,
                   const char* text) override;
  int EnableMenuItem(MenuHandle menu, std::uint32_t id, std::uint32_t enable) override;
  bool DestroyMenu(MenuHandle menu) override;
  // With the return-command flag the result is the chosen item's id, or 0 if nothing was chosen;
  // without it, only success or failure.
  int TrackPopupMenu(MenuHandle menu, std::uint32_t flags, int x, int y, Window owner) override;
  bool GetCursorPos(Point* point) override;
  int MessageBoxA(Window owner, const char* text, const char* caption, std::uint32_t type) override;
  // The key received must be handed to RegCloseKey, as must one from RegOpenKeyA.
  long RegCreateKeyA(RegKey root, const char* subkey, RegKey* result) override;
  long RegOpenKeyA(RegKey root, const char* subkey, RegKey* result) override;
  long RegSetValueExA(RegKey key, const char* value_name, std::uint32_t type,
                      const std::uint8_t* data, std::uint32_t size) override;
  // Both type and size may be null. Passing a size but no data asks only how many bytes the value
  // needs.
  long RegQueryValueExA(RegKey key, const char* value_name, std::uint32_t* type, std::uint8_t* data,
                        std::uint32_t* size) override;
  long RegDeleteValueA(RegKey key, const char* value_name) override;
  long RegCloseKey(RegKey key) override;
  bool EnumDisplaySettingsA(const char* device, std::uint32_t mode_number,
                            DisplayMode* mode) override;
  long ChangeDisplaySettingsA(const DisplayMode* mode, std::uint32_t flags) override;
  int GetSystemMetrics(int index) override;
  int GetDeviceCaps(Window window, int index) override;
  // Call this before ExitWindowsEx when shutting down or restarting, which Windows refuses to a
  // process without the privilege.
  bool EnableShutdownPrivilege() override;
  bool ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) override;
  KernelHandle CreateMutexA(const char* name) override;
  bool CloseHandle(KernelHandle handle) override;
  // Full path of the running program, or an empty string if Windows cannot supply it.
  std::string GetModuleFileNameA() override;

 private:
  // Kept until the end: a procedure may still be handing hotkeys over when
  // its window is given back its own.
  std::vector<std::unique_ptr<Win32Subclass>> subclasses_;
};

}  // namespace desktop
