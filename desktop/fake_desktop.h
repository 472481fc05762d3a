// A simulated desktop for tests: windows of several processes, a registry, a
// display with its modes, global hotkeys, the tray, message boxes with scripted
// answers and a log of every call.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/desktop.h"

namespace desktop {

class FakeDesktop final : public Desktop {
 public:
  // Calls counted even with the text log off (the counters never allocate).
  enum class Call : int {
    FindWindowA,
    EnumWindows,
    ShowWindow,
    SetForegroundWindow,
    RegisterHotKey,
    UnregisterHotKey,
    Shell_NotifyIconA,
    MessageBoxA,
    RegSetValueExA,
    RegQueryValueExA,
    RegDeleteValueA,
    EnumDisplaySettingsA,
    ChangeDisplaySettingsA,
    SetTimer,
    ExitWindowsEx,
    Other,
    kCount
  };

  static constexpr std::uint32_t kOwnProcess = 1;
  static constexpr std::uint32_t kOwnThread = 1;
  static constexpr std::uint32_t kOtherProcess = 2;

  struct FakeWindow {
    Window handle = kNoWindow;
    std::string caption;
    std::string class_name;
    bool visible = true;
    bool iconic = false;
    std::uint32_t process_id = kOtherProcess;
    std::uint32_t thread_id = kOtherProcess;
    Rect rect;
    MenuHandle menu = 0;
    MessageHandler* handler = nullptr;
    // Hotkeys that came while the handler was still handling one.
    bool in_hotkey = false;
    std::deque<std::pair<std::uintptr_t, std::intptr_t>> held_hotkeys;
    WindowProcRef base_proc = 0;
    // Messages that reached the window's own (original) procedure.
    std::vector<std::uint32_t> base_messages;
  };

  struct HotKey {
    Window window = kNoWindow;
    int id = 0;
    std::uint32_t modifiers = 0;
    std::uint32_t virtual_key = 0;
  };

  struct ShownBox {
    Window owner = kNoWindow;
    std::string text;
    std::string caption;
    std::uint32_t type = 0;
  };

  struct TrayCall {
    std::uint32_t message = 0;
    TrayIconData data;
  };

  struct MenuItem {
    std::uint32_t flags = 0;
    std::uintptr_t id = 0;
    std::string text;
  };

  struct PopupCall {
    MenuHandle menu = 0;
    std::uint32_t flags = 0;
    int x = 0;
    int y = 0;
    Window owner = kNoWindow;
    Window foreground = kNoWindow;  // foreground window when the menu opened
  };

  struct ModeChange {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t flags = 0;
    long result = 0;
  };

  FakeDesktop();

  // --- set-up and inspection ----------------------------------------------
  // Opens a top-level window; a window of this program when process_id is
  // kOwnProcess.
  Window AddWindow(std::string caption, std::uint32_t process_id = kOtherProcess,
                   std::string class_name = {}, bool visible = true);
  // The window's program closes it (its hotkeys go with it).
  void CloseWindow(Window window);
  FakeWindow* window(Window handle);
  const FakeWindow* window(Window handle) const;

  // Registry paths are "HKCU\sub\key"; names compare without regard to case.
  std::optional<std::string> RegistryValue(const std::string& path, const std::string& name) const;
  void SetRegistryValue(const std::string& path, const std::string& name, const std::string& data);
  bool RegistryKeyExists(const std::string& path) const;
  // A value of any type and content, as another program could leave it.
  void SetRegistryData(const std::string& path, const std::string& name, std::uint32_t type,
                       std::vector<std::uint8_t> data);
  std::optional<std::uint32_t> RegistryType(const std::string& path, const std::string& name) const;
  // Every RegSetValueExA answers with this error from now on (0 turns it off).
  void FailRegistryWrites(long error) { registry_write_error_ = error; }

  void SetDisplayModes(std::vector<DisplayMode> modes, std::size_t current);
  // ChangeDisplaySettingsA to this size answers `result` without switching.
  void RefuseMode(std::uint32_t width, std::uint32_t height, long result);
  void FailEnumDisplaySettings(bool fail) { fail_enum_ = fail; }
  // Another program (the game) switches the display; not in mode_changes().
  void SwitchModeElsewhere(std::uint32_t width, std::uint32_t height);
  DisplayMode current_mode() const { return current_mode_; }
  void SetDpi(int dpi) { dpi_ = dpi; }
  static DisplayMode Mode(std::uint32_t width, std::uint32_t height, std::uint32_t bits = 32,
                          std::uint32_t frequency = 60);

  // Another program owns this combination (RegisterHotKey fails with 1409).
  void HoldHotKeyElsewhere(std::uint32_t modifiers, std::uint32_t virtual_key);
  // The user presses a combination: WM_HOTKEY goes to its owner window.
  bool PressHotKey(std::uint32_t modifiers, std::uint32_t virtual_key);
  const std::vector<HotKey>& hotkeys() const { return hotkeys_; }

  // Explorer restarted: every icon is gone from the tray.
  void ClearTray() { tray_icons_.clear(); }
  bool TrayHasIcon(Window window, std::uint32_t id) const;
  const std::vector<TrayCall>& tray_calls() const { return tray_calls_; }
  std::optional<TrayIconData> last_tray_record() const;

  void QueueAnswer(int answer) { answers_.push_back(answer); }
  const std::vector<ShownBox>& boxes() const { return boxes_; }

  // Another process created this mutex already.
  void HoldMutexElsewhere(const std::string& name) { mutexes_[name] += 1; }
  bool MutexExists(const std::string& name) const;

  void SetTrackPopupAnswer(int command) { track_answer_ = command; }
  const std::vector<PopupCall>& popups() const { return popups_; }
  const std::vector<MenuItem>* menu_items(MenuHandle menu) const;
  bool MenuItemGrayed(MenuHandle menu, std::uintptr_t id) const;
  void SetCursor(Point point) { cursor_ = point; }

  // Runs inside RunPendingMessages (a queued timer tick, a closing game).
  std::function<void()> on_pending_messages;
  // Runs while a message box is up, as its modal loop dispatches messages.
  std::function<void()> on_message_box;
  // Runs once after a ChangeDisplaySettingsA that switched: the WM_DISPLAYCHANGE
  // broadcast waits on other programs, and messages they send come in meanwhile.
  std::function<void()> on_display_change;

  const std::vector<ModeChange>& mode_changes() const { return mode_changes_; }
  std::map<std::uintptr_t, std::uint32_t> timers(Window window) const;
  Window foreground() const { return foreground_; }
  void set_module_path(std::string path) { module_path_ = std::move(path); }
  bool shutdown_privilege() const { return shutdown_privilege_; }
  const std::vector<std::uint32_t>& exit_windows_calls() const { return exit_windows_calls_; }

  // The call log: one line per call, such as "ShowWindow(#3, 0)". Turning it
  // off also stops the tray and mode histories, so calls allocate nothing.
  void set_logging(bool on) { logging_ = on; }
  const std::vector<std::string>& log() const { return log_; }
  void clear_log() { log_.clear(); }
  int count(Call call) const { return counts_[static_cast<std::size_t>(call)]; }
  void reset_counts() { counts_.fill(0); }
  // A handle in log notation: "#<n>"; 0 is "#0".
  static std::string Handle(std::uintptr_t handle);

  // --- Desktop -------------------------------------------------------------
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
  std::intptr_t SendMessageA(Window window, std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) override;
  bool PostMessageA(Window window, std::uint32_t message, std::uintptr_t wParam,
                    std::intptr_t lParam) override;
  void RunPendingMessages() override;
  WindowProcRef SubclassWindow(Window window, MessageHandler* handler) override;
  void RestoreWindowProc(Window window, WindowProcRef previous) override;
  std::intptr_t CallWindowProcA(WindowProcRef previous, Window window, std::uint32_t message,
                                std::uintptr_t wParam, std::intptr_t lParam) override;
  bool SetTimer(Window window, std::uintptr_t id, std::uint32_t milliseconds) override;
  bool KillTimer(Window window, std::uintptr_t id) override;
  bool RegisterHotKey(Window window, int id, std::uint32_t modifiers,
                      std::uint32_t virtual_key) override;
  bool UnregisterHotKey(Window window, int id) override;
  Atom GlobalAddAtomA(const char* name) override;
  Atom GlobalDeleteAtom(Atom atom) override;
  std::uint32_t GetLastError() override;
  bool Shell_NotifyIconA(std::uint32_t message, const TrayIconData& data) override;
  MenuHandle GetMenu(Window window) override;
  MenuHandle GetSubMenu(MenuHandle menu, int position) override;
  MenuHandle CreatePopupMenu() override;
  bool AppendMenuA(MenuHandle menu, std::uint32_t flags, std::uintptr_t id,
                   const char* text) override;
  int EnableMenuItem(MenuHandle menu, std::uint32_t id, std::uint32_t enable) override;
  bool DestroyMenu(MenuHandle menu) override;
  int TrackPopupMenu(MenuHandle menu, std::uint32_t flags, int x, int y, Window owner) override;
  bool GetCursorPos(Point* point) override;
  int MessageBoxA(Window owner, const char* text, const char* caption, std::uint32_t type) override;
  long RegCreateKeyA(RegKey root, const char* subkey, RegKey* result) override;
  long RegOpenKeyA(RegKey root, const char* subkey, RegKey* result) override;
  long RegSetValueExA(RegKey key, const char* value_name, std::uint32_t type,
                      const std::uint8_t* data, std::uint32_t size) override;
  long RegQueryValueExA(RegKey key, const char* value_name, std::uint32_t* type, std::uint8_t* data,
                        std::uint32_t* size) override;
  long RegDeleteValueA(RegKey key, const char* value_name) override;
  long RegCloseKey(RegKey key) override;
  bool EnumDisplaySettingsA(const char* device, std::uint32_t mode_number,
                            DisplayMode* mode) override;
  long ChangeDisplaySettingsA(const DisplayMode* mode, std::uint32_t flags) override;
  int GetSystemMetrics(int index) override;
  int GetDeviceCaps(Window window, int index) override;
  bool EnableShutdownPrivilege() override;
  bool ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) override;
  KernelHandle CreateMutexA(const char* name) override;
  bool CloseHandle(KernelHandle handle) override;
  std::string GetModuleFileNameA() override;

 private:
  struct RegValue {
    std::string name;  // as first written
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
  };
  using RegKeyValues = std::map<std::string, RegValue>;  // by lower-case name

  void Count(Call call) { counts_[static_cast<std::size_t>(call)] += 1; }
  void Log(std::string line);
  bool Alive(Window window) const { return window != kNoWindow && windows_.count(window) != 0; }
  std::string* KeyPath(RegKey key);
  static std::string Lower(std::string text);
  std::string JoinKey(RegKey root, const char* subkey);

  std::map<Window, FakeWindow> windows_;
  std::vector<Window> z_order_;  // top first
  Window next_handle_ = 0x100;
  Window foreground_ = kNoWindow;

  std::map<std::string, RegKeyValues> registry_;  // by lower-case path
  std::map<RegKey, std::string> open_keys_;
  RegKey next_key_ = 0x1000;
  long registry_write_error_ = 0;

  std::vector<DisplayMode> modes_;
  DisplayMode current_mode_;
  struct Refusal {
    std::uint32_t width;
    std::uint32_t height;
    long result;
  };
  std::vector<Refusal> refusals_;
  std::vector<ModeChange> mode_changes_;
  bool fail_enum_ = false;
  int dpi_ = 96;

  std::vector<HotKey> hotkeys_;
  std::vector<HotKey> held_elsewhere_;
  std::uint32_t last_error_ = 0;

  std::map<std::uint64_t, TrayIconData> tray_icons_;  // by window and uID
  std::vector<TrayCall> tray_calls_;

  std::deque<int> answers_;
  std::vector<ShownBox> boxes_;

  std::map<std::string, int> mutexes_;
  std::map<KernelHandle, std::string> mutex_handles_;
  KernelHandle next_kernel_handle_ = 0x40;

  std::map<std::string, Atom> atoms_;
  Atom next_atom_ = 0xC000;

  std::map<MenuHandle, std::vector<MenuItem>> menus_;
  MenuHandle next_menu_ = 0x2000;
  int track_answer_ = 0;
  std::vector<PopupCall> popups_;
  Point cursor_;

  std::map<Window, std::map<std::uintptr_t, std::uint32_t>> timers_;
  std::string module_path_ = "C:\\Games\\Tarnex\\tarnexmin.exe";
  bool shutdown_privilege_ = false;
  std::vector<std::uint32_t> exit_windows_calls_;

  bool logging_ = true;
  std::vector<std::string> log_;
  std::array<int, static_cast<std::size_t>(Call::kCount)> counts_{};
};

}  // namespace desktop
