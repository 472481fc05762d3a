// The Desktop port: the Win32 calls the hiders make, one method per call, in
// their ANSI form. Logic written against it reads like the Win32 program it is
// and tests can check the exact calls on the fake desktop.
//
// Texts are byte strings in the ANSI code page (1252): captions, registry data
// and message texts go to Windows unconverted. Nullable C strings mirror the
// optional arguments of the calls (FindWindowA's class, for example).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace desktop {

// Handles are the numeric values Windows hands out; 0 is "none".
using Window = std::uintptr_t;
using IconHandle = std::uintptr_t;
using MenuHandle = std::uintptr_t;
using KernelHandle = std::uintptr_t;
using RegKey = std::uintptr_t;
using Atom = std::uint16_t;
// An opaque saved window procedure (the value SetWindowLongA returned).
using WindowProcRef = std::intptr_t;

inline constexpr Window kNoWindow = 0;

struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// NOTIFYICONDATAA in its first (88-byte) layout.
struct TrayIconData {
  std::uint32_t cbSize = 88;
  Window hWnd = kNoWindow;
  std::uint32_t uID = 0;
  std::uint32_t uFlags = 0;
  std::uint32_t uCallbackMessage = 0;
  IconHandle hIcon = 0;
  char szTip[64] = {};
};
#if UINTPTR_MAX == 0xffffffffu
static_assert(sizeof(TrayIconData) == 88, "NOTIFYICONDATAA v1 is 88 bytes on 32-bit Windows");
#endif

// The DEVMODEA fields the hiders read or set. ChangeDisplaySettingsA gets a
// DEVMODEA holding just these; Windows uses only the fields dmFields names.
struct DisplayMode {
  std::uint32_t dmFields = 0;
  std::uint32_t dmBitsPerPel = 0;
  std::uint32_t dmPelsWidth = 0;
  std::uint32_t dmPelsHeight = 0;
  std::uint32_t dmDisplayFlags = 0;
  std::uint32_t dmDisplayFrequency = 0;
};

// Win32 numbers the logic uses, under names that do not clash with windows.h.
inline constexpr int kSwHide = 0;
inline constexpr int kSwShowNormal = 1;
inline constexpr int kSwShow = 5;
inline constexpr int kSwMinimize = 6;
inline constexpr int kSwRestore = 9;
inline constexpr int kSwShowDefault = 10;

inline constexpr std::uint32_t kWmCommand = 0x0111;
inline constexpr std::uint32_t kWmTimer = 0x0113;
inline constexpr std::uint32_t kWmHotKey = 0x0312;
inline constexpr std::uint32_t kWmMouseMove = 0x0200;
inline constexpr std::uint32_t kWmLButtonDown = 0x0201;
inline constexpr std::uint32_t kWmLButtonUp = 0x0202;
inline constexpr std::uint32_t kWmLButtonDblClk = 0x0203;
inline constexpr std::uint32_t kWmRButtonUp = 0x0205;
inline constexpr std::uint32_t kWmNcLButtonDown = 0x00A1;
inline constexpr std::uintptr_t kHtCaption = 2;

inline constexpr std::uint32_t kModAlt = 1;
inline constexpr std::uint32_t kModControl = 2;
inline constexpr std::uint32_t kModShift = 4;

inline constexpr std::uint32_t kNimAdd = 0;
inline constexpr std::uint32_t kNimModify = 1;
inline constexpr std::uint32_t kNimDelete = 2;
inline constexpr std::uint32_t kNifMessage = 1;
inline constexpr std::uint32_t kNifIcon = 2;
inline constexpr std::uint32_t kNifTip = 4;

inline constexpr std::uint32_t kMbOk = 0x00;
inline constexpr std::uint32_t kMbYesNo = 0x04;
inline constexpr std::uint32_t kMbIconError = 0x10;
inline constexpr std::uint32_t kMbIconQuestion = 0x20;
inline constexpr std::uint32_t kMbIconWarning = 0x30;
inline constexpr std::uint32_t kMbIconInformation = 0x40;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

inline constexpr RegKey kHkeyCurrentUser = 0x80000001u;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorInvalidParameter = 87;
inline constexpr long kErrorMoreData = 234;
inline constexpr std::uint32_t kErrorAlreadyExists = 183;
inline constexpr std::uint32_t kErrorHotkeyAlreadyRegistered = 1409;

inline constexpr std::uint32_t kEnumCurrentSettings = 0xFFFFFFFFu;
inline constexpr std::uint32_t kDmBitsPerPel = 0x00040000;
inline constexpr std::uint32_t kDmPelsWidth = 0x00080000;
inline constexpr std::uint32_t kDmPelsHeight = 0x00100000;
inline constexpr std::uint32_t kDmDisplayFlags = 0x00200000;
inline constexpr std::uint32_t kDmDisplayFrequency = 0x00400000;
inline constexpr std::uint32_t kCdsUpdateRegistry = 1;
inline constexpr long kDispChangeSuccessful = 0;
inline constexpr long kDispChangeRestart = 1;
inline constexpr long kDispChangeFailed = -1;
inline constexpr long kDispChangeBadMode = -2;

inline constexpr int kSmCxScreen = 0;
inline constexpr int kSmCyScreen = 1;
inline constexpr int kHorzRes = 8;
inline constexpr int kVertRes = 10;
inline constexpr int kBitsPixel = 12;
inline constexpr int kLogPixelsX = 88;
inline constexpr int kLogPixelsY = 90;
inline constexpr int kVRefresh = 116;

inline constexpr std::uint32_t kEwxReboot = 0x02;

inline constexpr std::uint32_t kMfString = 0x0000;
inline constexpr std::uint32_t kMfGrayed = 0x0001;
inline constexpr std::uint32_t kMfDisabled = 0x0002;
// A menu bar entry that opens a submenu; the id argument is the submenu.
inline constexpr std::uint32_t kMfPopup = 0x0010;
inline constexpr std::uint32_t kMfSeparator = 0x0800;
inline constexpr std::uint32_t kMfByCommand = 0x0000;
inline constexpr std::uint32_t kMfEnabled = 0x0000;
inline constexpr std::uint32_t kTpmRightAlign = 0x0008;
inline constexpr std::uint32_t kTpmBottomAlign = 0x0020;
inline constexpr std::uint32_t kTpmReturnCmd = 0x0100;

inline constexpr std::size_t kHeldHotKeyLimit = 256;

// Receives the messages of a window subclassed through SetWindowLongA.
class MessageHandler {
 public:
  virtual ~MessageHandler() = default;
  virtual std::intptr_t OnMessage(Window window, std::uint32_t message, std::uintptr_t wParam,
                                  std::intptr_t lParam) = 0;
};

// Receives the top-level windows of EnumWindows, each with its caption.
class WindowVisitor {
 public:
  virtual ~WindowVisitor() = default;
  // False ends the enumeration.
  virtual bool Visit(Window window, std::string_view caption) = 0;
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  // --- windows -------------------------------------------------------------
  // Top-level window by exact class and caption; a null argument matches any.
  virtual Window FindWindowA(const char* class_name, const char* window_name) = 0;
  virtual bool ShowWindow(Window window, int command) = 0;
  virtual bool SetForegroundWindow(Window window) = 0;
  virtual Window GetForegroundWindow() = 0;
  // Thread id of the window's creator; *process_id (when given) its process.
  virtual std::uint32_t GetWindowThreadProcessId(Window window, std::uint32_t* process_id) = 0;
  // The window's caption ("" for no window); GetWindowTextA with a 256-byte buffer.
  virtual std::string GetWindowTextA(Window window) = 0;
  // EnumWindows: every top-level window in Z order, each with what
  // GetWindowTextA gives for it, until the visitor says stop. One pass costs
  // about what one FindWindowA does.
  virtual void EnumWindows(WindowVisitor& visitor) = 0;
  virtual std::uint32_t GetCurrentThreadId() = 0;
  virtual bool AttachThreadInput(std::uint32_t attach, std::uint32_t attach_to, bool on) = 0;
  virtual bool GetWindowRect(Window window, Rect* rect) = 0;
  virtual bool IsWindowVisible(Window window) = 0;
  virtual bool IsIconic(Window window) = 0;
  virtual bool DestroyWindow(Window window) = 0;
  virtual bool ReleaseCapture() = 0;
  virtual std::intptr_t SendMessageA(Window window, std::uint32_t message, std::uintptr_t wParam,
                                     std::intptr_t lParam) = 0;
  virtual bool PostMessageA(Window window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) = 0;
  // Lets the messages already queued for this thread run once.
  virtual void RunPendingMessages() = 0;

  // Subclassing: SetWindowLongA(GWL_WNDPROC) with a procedure that hands the
  // messages to `handler`; returns the previous procedure. Hotkeys reach the
  // handler one at a time: a WM_HOTKEY that comes while it still handles one
  // (through pending messages it lets run, or a message box's own loop) waits
  // and is handed over after it, in the order they came. Of more than
  // kHeldHotKeyLimit waiting, the oldest are let go.
  virtual WindowProcRef SubclassWindow(Window window, MessageHandler* handler) = 0;
  // SetWindowLongA(GWL_WNDPROC) putting a saved procedure back.
  virtual void RestoreWindowProc(Window window, WindowProcRef previous) = 0;
  virtual std::intptr_t CallWindowProcA(WindowProcRef previous, Window window,
                                        std::uint32_t message, std::uintptr_t wParam,
                                        std::intptr_t lParam) = 0;

  // --- timers (WM_TIMER to the window) -------------------------------------
  virtual bool SetTimer(Window window, std::uintptr_t id, std::uint32_t milliseconds) = 0;
  virtual bool KillTimer(Window window, std::uintptr_t id) = 0;

  // --- hotkeys and atoms ---------------------------------------------------
  virtual bool RegisterHotKey(Window window, int id, std::uint32_t modifiers,
                              std::uint32_t virtual_key) = 0;
  virtual bool UnregisterHotKey(Window window, int id) = 0;
  virtual Atom GlobalAddAtomA(const char* name) = 0;
  virtual Atom GlobalDeleteAtom(Atom atom) = 0;
  virtual std::uint32_t GetLastError() = 0;

  // --- tray ------------------------------------------------------------------
  virtual bool Shell_NotifyIconA(std::uint32_t message, const TrayIconData& data) = 0;

  // --- popup menus -----------------------------------------------------------
  virtual MenuHandle GetMenu(Window window) = 0;
  virtual MenuHandle GetSubMenu(MenuHandle menu, int position) = 0;
  virtual MenuHandle CreatePopupMenu() = 0;
  virtual bool AppendMenuA(MenuHandle menu, std::uint32_t flags, std::uintptr_t id,
                           const char* text) = 0;
  // Returns the previous state (MF_ENABLED/MF_GRAYED), -1 for no such item.
  virtual int EnableMenuItem(MenuHandle menu, std::uint32_t id, std::uint32_t enable) = 0;
  virtual bool DestroyMenu(MenuHandle menu) = 0;
  // With kTpmReturnCmd the chosen command (0 for none), else success.
  virtual int TrackPopupMenu(MenuHandle menu, std::uint32_t flags, int x, int y, Window owner) = 0;
  virtual bool GetCursorPos(Point* point) = 0;

  // --- message boxes ---------------------------------------------------------
  virtual int MessageBoxA(Window owner, const char* text, const char* caption,
                          std::uint32_t type) = 0;

  // --- registry --------------------------------------------------------------
  virtual long RegCreateKeyA(RegKey root, const char* subkey, RegKey* result) = 0;
  virtual long RegOpenKeyA(RegKey root, const char* subkey, RegKey* result) = 0;
  virtual long RegSetValueExA(RegKey key, const char* value_name, std::uint32_t type,
                              const std::uint8_t* data, std::uint32_t size) = 0;
  // As Windows: data may be null to ask for the size; ERROR_MORE_DATA when
  // *size is too small (then *size holds the size needed).
  virtual long RegQueryValueExA(RegKey key, const char* value_name, std::uint32_t* type,
                                std::uint8_t* data, std::uint32_t* size) = 0;
  virtual long RegDeleteValueA(RegKey key, const char* value_name) = 0;
  virtual long RegCloseKey(RegKey key) = 0;

  // --- display ---------------------------------------------------------------
  virtual bool EnumDisplaySettingsA(const char* device, std::uint32_t mode_number,
                                    DisplayMode* mode) = 0;
  virtual long ChangeDisplaySettingsA(const DisplayMode* mode, std::uint32_t flags) = 0;
  virtual int GetSystemMetrics(int index) = 0;
  // GetDeviceCaps on the window's device context (kNoWindow: the screen's).
  virtual int GetDeviceCaps(Window window, int index) = 0;

  // --- system ----------------------------------------------------------------
  // Turns on SE_SHUTDOWN_NAME in the process token (needed before a restart).
  virtual bool EnableShutdownPrivilege() = 0;
  virtual bool ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) = 0;
  // CreateMutexA(no security, not owned, name); GetLastError tells whether it
  // existed already.
  virtual KernelHandle CreateMutexA(const char* name) = 0;
  virtual bool CloseHandle(KernelHandle handle) = 0;
  // Full path of the running program file.
  virtual std::string GetModuleFileNameA() = 0;
};

}  // namespace desktop
