/*
 * Carries out the Desktop interface with real Win32 calls, converting integer handles, structures
 * and BOOL results at the border. Most methods forward directly; the logic lies in window
 * subclassing, message pumping, enumeration and the calls that fill buffers. SubclassWindow
 * attaches a Win32Subclass record to a window as a property and installs Trampoline, which looks
 * the record up for each message and passes the message to its handler. Hotkeys arriving while one
 * is being handled are queued in the record and delivered afterwards. RestoreWindowProc undoes
 * this, while the desktop object keeps owning the records so that a Trampoline call still running
 * can finish with its own.
 */
#include "desktop/win32/win32_desktop.h"

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <cstring>
#include <deque>
#include <string_view>
#include <utility>

namespace desktop {

// State of one subclassing of one window. The window property holds a raw pointer to it, so its
// address must not change while the window uses it.
struct Win32Subclass {
  MessageHandler* handler = nullptr;  // null once the window has its own back
  // Set from the first hotkey until the queue has been drained; any hotkey arriving in between is
  // queued.
  bool in_hotkey = false;
  // Oldest first, at most kHeldHotKeyLimit entries.
  std::deque<std::pair<WPARAM, LPARAM>> held;
};

namespace {

HWND W(Window window) {
  return reinterpret_cast<HWND>(window);
}
Window H(HWND window) {
  return reinterpret_cast<Window>(window);
}
HMENU M(MenuHandle menu) {
  return reinterpret_cast<HMENU>(menu);
}
// The port's current-user constant is not a real handle and has to be swapped for the Windows one;
// any other value is taken as a handle obtained earlier from a create or open call.
HKEY K(RegKey key) {
  return key == kHkeyCurrentUser ? HKEY_CURRENT_USER : reinterpret_cast<HKEY>(key);
}

// The subclassed window keeps its record in a window property.
constexpr const char* kHandlerProp = "desktop.MessageHandler";

// Window procedure of every subclassed window. It can be re-entered: a handler that sends or pumps
// messages gets back here before its own call returns, which is why hotkeys are serialised.
LRESULT CALLBACK Trampoline(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* sub = static_cast<Win32Subclass*>(::GetPropA(hwnd, kHandlerProp));
  // Without a record or a handler, the message still gets the system's default treatment.
  if (sub == nullptr || sub->handler == nullptr) {
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
  }
  // Only hotkeys wait. A timer or paint message arriving during a hotkey goes straight to the
  // handler.
  if (message != WM_HOTKEY) return sub->handler->OnMessage(H(hwnd), message, wParam, lParam);
  if (sub->in_hotkey) {
    // When full, the oldest waiting hotkey makes room, so the newest presses are the ones kept.
    if (sub->held.size() == kHeldHotKeyLimit) sub->held.pop_front();
    sub->held.emplace_back(wParam, lParam);
    // The sender gets 0 at once; the handler's result for a queued hotkey is discarded later.
    return 0;
  }
  sub->in_hotkey = true;
  // The handler may call RestoreWindowProc in here. That clears sub->handler but leaves the record
  // alive, so it can still be read below.
  const LRESULT result = sub->handler->OnMessage(H(hwnd), message, wParam, lParam);
  // The handler is checked again on each turn, because any delivery may give the window back.
  // Hotkeys arriving during the drain join the end of the same queue, since in_hotkey is still
  // set.
  while (sub->handler != nullptr && !sub->held.empty()) {
    // Copied before the pop: a reference to the front would dangle after it.
    const auto [held_wparam, held_lparam] = sub->held.front();
    sub->held.pop_front();
    sub->handler->OnMessage(H(hwnd), message, held_wparam, held_lparam);
  }
  // Entries remain only if the handler went away during the drain, and those are dropped.
  sub->held.clear();
  sub->in_hotkey = false;
  return result;
}

}  // namespace

// The leading :: here and below picks the Win32 function; without it the name would resolve to the
// method itself.
Window Win32Desktop::FindWindowA(const char* class_name, const char* window_name) {
  return H(::FindWindowA(class_name, window_name));
}

// Returns whether the window was visible before, not whether the call succeeded.
bool Win32Desktop::ShowWindow(Window window, int command) {
  return ::ShowWindow(W(window), command) != 0;
}

bool Win32Desktop::SetForegroundWindow(Window window) {
  return ::SetForegroundWindow(W(window)) != 0;
}

Window Win32Desktop::GetForegroundWindow() {
  return H(::GetForegroundWindow());
}

std::uint32_t Win32Desktop::GetWindowThreadProcessId(Window window, std::uint32_t* process_id) {
  // Stays 0 if the window is invalid, so the caller gets a defined value instead of a stale one.
  DWORD pid = 0;
  const DWORD tid = ::GetWindowThreadProcessId(W(window), &pid);
  if (process_id != nullptr) *process_id = pid;
  return tid;
}

std::string Win32Desktop::GetWindowTextA(Window window) {
  // Room for 255 bytes and a terminator; longer captions are cut, as in EnumWindows.
  char text[256] = {};
  const int n = ::GetWindowTextA(W(window), text, sizeof text);
  return std::string(text, n > 0 ? static_cast<std::size_t>(n) : 0);
}

void Win32Desktop::EnumWindows(WindowVisitor& visitor) {
  // Win32 wants a plain function pointer, so the visitor travels as the LPARAM. Its address stays
  // good because the enumeration ends before this method returns.
  struct Pass {
    static BOOL CALLBACK Each(HWND hwnd, LPARAM param) {
      char text[256] = {};
      const int n = ::GetWindowTextA(hwnd, text, sizeof text);
      // Points into the local buffer, so a visitor that wants to keep the caption must copy it
      // before returning.
      const std::string_view caption(text, n > 0 ? static_cast<std::size_t>(n) : 0);
      return reinterpret_cast<WindowVisitor*>(param)->Visit(H(hwnd), caption) ? TRUE : FALSE;
    }
  };
  ::EnumWindows(Pass::Each, reinterpret_cast<LPARAM>(&visitor));
}

std::uint32_t Win32Desktop::GetCurrentThreadId() {
  return ::GetCurrentThreadId();
}

bool Win32Desktop::AttachThreadInput(std::uint32_t attach, std::uint32_t attach_to, bool on) {
  return ::AttachThreadInput(attach, attach_to, on ? TRUE : FALSE) != 0;
}

bool Win32Desktop::GetWindowRect(Window window, Rect* rect) {
  RECT r{};
  // On failure the caller's rectangle is left untouched.
  if (rect == nullptr || !::GetWindowRect(W(window), &r)) return false;
  *rect = {r.left, r.top, r.right, r.bottom};
  return true;
}

bool Win32Desktop::IsWindowVisible(Window window) {
  return ::IsWindowVisible(W(window)) != 0;
}

bool Win32Desktop::IsIconic(Window window) {
  return ::IsIconic(W(window)) != 0;
}

bool Win32Desktop::DestroyWindow(Window window) {
  return ::DestroyWindow(W(window)) != 0;
}

bool Win32Desktop::ReleaseCapture() {
  return ::ReleaseCapture() != 0;
}

std::intptr_t Win32Desktop::SendMessageA(Window window, std::uint32_t message,
                                         std::uintptr_t wParam, std::intptr_t lParam) {
  return ::SendMessageA(W(window), message, wParam, lParam);
}

bool Win32Desktop::PostMessageA(Window window, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  return ::PostMessageA(W(window), message, wParam, lParam) != 0;
}

void Win32Desktop::RunPendingMessages() {
  // Bounded: a window that never validates would keep WM_PAINT coming.
  constexpr int kMaxMessages = 512;
  MSG msg;
  // A null window takes messages for any window of the calling thread, as well as those posted to
  // the thread itself.
  for (int i = 0; i < kMaxMessages && ::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    // Removing WM_QUIT would swallow the request to exit, so it is posted again with the same exit
    // code and pumping stops; going on would only fetch it again.
    if (msg.message == WM_QUIT) {
      // The main loop must still see it.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

Win32Desktop::Win32Desktop() = default;
Win32Desktop::~Win32Desktop() = default;

// The property is set before the procedure is swapped, so Trampoline finds its record from the
// first message on. The return value is the replaced procedure, which RestoreWindowProc and
// CallWindowProcA need.
WindowProcRef Win32Desktop::SubclassWindow(Window window, MessageHandler* handler) {
  // A record left from an earlier subclassing loses its handler, so a hotkey drain still running
  // on it stops.
  if (auto* old = static_cast<Win32Subclass*>(::GetPropA(W(window), kHandlerProp))) {
    old->handler = nullptr;
  }
  auto sub = std::make_unique<Win32Subclass>();
  sub->handler = handler;
  ::SetPropA(W(window), kHandlerProp, sub.get());
  // Growing the vector moves the unique_ptrs but not the records, so pointers held in window
  // properties stay valid.
  subclasses_.push_back(std::move(sub));
  return static_cast<WindowProcRef>(
      ::SetWindowLongA(W(window), GWL_WNDPROC, reinterpret_cast<LONG>(&Trampoline)));
}

// The old procedure goes back before the property is removed; the other way round, Trampoline
// could run without a record and bypass that procedure.
void Win32Desktop::RestoreWindowProc(Window window, WindowProcRef previous) {
  ::SetWindowLongA(W(window), GWL_WNDPROC, static_cast<LONG>(previous));
  // Clearing the handler tells a Trampoline call still on the stack to deliver no more queued
  // hotkeys.
  if (auto* sub = static_cast<Win32Subclass*>(::RemovePropA(W(window), kHandlerProp))) {
    sub->handler = nullptr;
  }
}

std::intptr_t Win32Desktop::CallWindowProcA(WindowProcRef previous, Window window,
                                            std::uint32_t message, std::uintptr_t wParam,
                                            std::intptr_t lParam) {
  return ::CallWindowProcA(reinterpret_cast<WNDPROC>(previous), W(window), message, wParam, lParam);
}

bool Win32Desktop::SetTimer(Window window, std::uintptr_t id, std::uint32_t milliseconds) {
  // With no callback given, expiry arrives as WM_TIMER and so reaches the window's handler.
  return ::SetTimer(W(window), id, milliseconds, nullptr) != 0;
}

bool Win32Desktop::KillTimer(Window window, std::uintptr_t id) {
  return ::KillTimer(W(window), id) != 0;
}

bool Win32Desktop::RegisterHotKey(Window window, int id, std::uint32_t modifiers,
                                  std::uint32_t virtual_key) {
  return ::RegisterHotKey(W(window), id, modifiers, virtual_key) != 0;
}

bool Win32Desktop::UnregisterHotKey(Window window, int id) {
  return ::UnregisterHotKey(W(window), id) != 0;
}

Atom Win32Desktop::GlobalAddAtomA(const char* name) {
  return ::GlobalAddAtomA(name);
}

Atom Win32Desktop::GlobalDeleteAtom(Atom atom) {
  return ::GlobalDeleteAtom(atom);
}

std::uint32_t Win32Desktop::GetLastError() {
  return ::GetLastError();
}

bool Win32Desktop::Shell_NotifyIconA(std::uint32_t message, const TrayIconData& data) {
  // Zeroed first, so members the port has no counterpart for reach the shell as 0.
  NOTIFYICONDATAA nid{};
  nid.cbSize = data.cbSize;
  nid.hWnd = W(data.hWnd);
  nid.uID = data.uID;
  nid.uFlags = data.uFlags;
  nid.uCallbackMessage = data.uCallbackMessage;
  nid.hIcon = reinterpret_cast<HICON>(data.hIcon);
  // Copies the whole fixed array, terminator included, so the port's array must be no larger than
  // the one in NOTIFYICONDATAA.
  std::memcpy(nid.szTip, data.szTip, sizeof data.szTip);
  return ::Shell_NotifyIconA(message, &nid) != 0;
}

MenuHandle Win32Desktop::GetMenu(Window window) {
  return reinterpret_cast<MenuHandle>(::GetMenu(W(window)));
}

MenuHandle Win32Desktop::GetSubMenu(MenuHandle menu, int position) {
  return reinterpret_cast<MenuHandle>(::GetSubMenu(M(menu), position));
}

MenuHandle Win32Desktop::CreatePopupMenu() {
  return reinterpret_cast<MenuHandle>(::CreatePopupMenu());
}

bool Win32Desktop::AppendMenuA(MenuHandle menu, std::uint32_t flags, std::uintptr_t id,
                               const char* text) {
  return ::AppendMenuA(M(menu), flags, id, text) != 0;
}

int Win32Desktop::EnableMenuItem(MenuHandle menu, std::uint32_t id, std::uint32_t enable) {
  return ::EnableMenuItem(M(menu), id, enable);
}

bool Win32Desktop::DestroyMenu(MenuHandle menu) {
  return ::DestroyMenu(M(menu)) != 0;
}

int Win32Desktop::TrackPopupMenu(MenuHandle menu, std::uint32_t flags, int x, int y, Window owner) {
  return ::TrackPopupMenu(M(menu), flags, x, y, 0, W(owner), nullptr);
}

bool Win32Desktop::GetCursorPos(Point* point) {
  POINT p{};
  if (point == nullptr || !::GetCursorPos(&p)) return false;
  *point = {p.x, p.y};
  return true;
}

int Win32Desktop::MessageBoxA(Window owner, const char* text, const char* caption,
                              std::uint32_t type) {
  return ::MessageBoxA(W(owner), text, caption, type);
}

long Win32Desktop::RegCreateKeyA(RegKey root, const char* subkey, RegKey* result) {
  HKEY key = nullptr;
  const LONG status = ::RegCreateKeyA(K(root), subkey, &key);
  // Written whatever the status, so callers must check the status before using the key.
  if (result != nullptr) *result = reinterpret_cast<RegKey>(key);
  return status;
}

long Win32Desktop::RegOpenKeyA(RegKey root, const char* subkey, RegKey* result) {
  HKEY key = nullptr;
  const LONG status = ::RegOpenKeyA(K(root), subkey, &key);
  if (result != nullptr) *result = reinterpret_cast<RegKey>(key);
  return status;
}

long Win32Desktop::RegSetValueExA(RegKey key, const char* value_name, std::uint32_t type,
                                  const std::uint8_t* data, std::uint32_t size) {
  return ::RegSetValueExA(K(key), value_name, 0, type, data, size);
}

long Win32Desktop::RegQueryValueExA(RegKey key, const char* value_name, std::uint32_t* type,
                                    std::uint8_t* data, std::uint32_t* size) {
  DWORD t = 0;
  // Carries the buffer capacity in and the value's size out. It is written back on failure too, so
  // with a 2-byte buffer and a 4-byte value the caller sees 4 next to the more-data status.
  DWORD s = size == nullptr ? 0 : *size;
  const LONG status =
      ::RegQueryValueExA(K(key), value_name, nullptr, &t, data, size == nullptr ? nullptr : &s);
  if (type != nullptr) *type = t;
  if (size != nullptr) *size = s;
  return status;
}

long Win32Desktop::RegDeleteValueA(RegKey key, const char* value_name) {
  return ::RegDeleteValueA(K(key), value_name);
}

long Win32Desktop::RegCloseKey(RegKey key) {
  return ::RegCloseKey(K(key));
}

bool Win32Desktop::EnumDisplaySettingsA(const char* device, std::uint32_t mode_number,
                                        DisplayMode* mode) {
  DEVMODEA dm{};
  // Windows reads dmSize to learn which structure layout it was given, so it must be set before
  // the call.
  dm.dmSize = sizeof dm;
  if (mode == nullptr || !::EnumDisplaySettingsA(device, mode_number, &dm)) return false;
  mode->dmFields = dm.dmFields;
  mode->dmBitsPerPel = dm.dmBitsPerPel;
  mode->dmPelsWidth = dm.dmPelsWidth;
  mode->dmPelsHeight = dm.dmPelsHeight;
  mode->dmDisplayFlags = dm.dmDisplayFlags;
  mode->dmDisplayFrequency = dm.dmDisplayFrequency;
  return true;
}

long Win32Desktop::ChangeDisplaySettingsA(const DisplayMode* mode, std::uint32_t flags) {
  // Null is passed on as it is: it asks Windows to return to the mode stored in the registry.
  if (mode == nullptr) return ::ChangeDisplaySettingsA(nullptr, flags);
  DEVMODEA dm{};
  dm.dmSize = sizeof dm;
  dm.dmFields = mode->dmFields;
  dm.dmBitsPerPel = mode->dmBitsPerPel;
  dm.dmPelsWidth = mode->dmPelsWidth;
  dm.dmPelsHeight = mode->dmPelsHeight;
  dm.dmDisplayFlags = mode->dmDisplayFlags;
  dm.dmDisplayFrequency = mode->dmDisplayFrequency;
  return ::ChangeDisplaySettingsA(&dm, flags);
}

int Win32Desktop::GetSystemMetrics(int index) {
  return ::GetSystemMetrics(index);
}

int Win32Desktop::GetDeviceCaps(Window window, int index) {
  // The device context is borrowed and must be released on the same window. If none can be had the
  // result is 0.
  HDC dc = ::GetDC(W(window));
  if (dc == nullptr) return 0;
  const int value = ::GetDeviceCaps(dc, index);
  ::ReleaseDC(W(window), dc);
  return value;
}

bool Win32Desktop::EnableShutdownPrivilege() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    return false;
  }
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  // AdjustTokenPrivileges reports success even when the privilege was not granted, so the last
  // error decides. It is read before CloseHandle, which could overwrite it.
  bool ok = ::LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid) &&
            ::AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
            ::GetLastError() == ERROR_SUCCESS;
  ::CloseHandle(token);
  return ok;
}

bool Win32Desktop::ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
  return ::ExitWindowsEx(flags, reason) != 0;
}

KernelHandle Win32Desktop::CreateMutexA(const char* name) {
  // FALSE means the caller does not own the mutex at first. If the name already exists a handle
  // still comes back, and only GetLastError tells the two cases apart.
  return reinterpret_cast<KernelHandle>(::CreateMutexA(nullptr, FALSE, name));
}

bool Win32Desktop::CloseHandle(KernelHandle handle) {
  return ::CloseHandle(reinterpret_cast<HANDLE>(handle)) != 0;
}

std::string Win32Desktop::GetModuleFileNameA() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    // A result equal to the buffer size means the path was cut, so the buffer doubles, from 260 to
    // 520 and so on, until the path fits with its terminator.
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace desktop
