#include "desktop/fake_desktop.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace desktop {

namespace {

std::string Text(const char* text) {
  return text == nullptr ? "null" : std::string(text);
}

// Windows compares captions and class names without regard to case, for the
// letters of code page 1252 as well as for ASCII.
unsigned char FoldCase(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10;  // S, OE, Z with marks
  if (c == 0x9F) return 0xFF;                                // Y with diaeresis
  return c;
}

bool SameIgnoringCase(const std::string& a, const char* b) {
  const std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::uint64_t TrayKey(Window window, std::uint32_t id) {
  return (static_cast<std::uint64_t>(window) << 32) | id;
}

}  // namespace

FakeDesktop::FakeDesktop() {
  SetDisplayModes({Mode(640, 480), Mode(800, 600), Mode(1024, 768), Mode(1280, 1024)}, 2);
}

DisplayMode FakeDesktop::Mode(std::uint32_t width, std::uint32_t height, std::uint32_t bits,
                              std::uint32_t frequency) {
  DisplayMode mode;
  mode.dmFields =
      kDmBitsPerPel | kDmPelsWidth | kDmPelsHeight | kDmDisplayFlags | kDmDisplayFrequency;
  mode.dmPelsWidth = width;
  mode.dmPelsHeight = height;
  mode.dmBitsPerPel = bits;
  mode.dmDisplayFrequency = frequency;
  return mode;
}

std::string FakeDesktop::Handle(std::uintptr_t handle) {
  return "#" + std::to_string(handle);
}

void FakeDesktop::Log(std::string line) {
  log_.push_back(std::move(line));
}

std::string FakeDesktop::Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// --- set-up ------------------------------------------------------------------

Window FakeDesktop::AddWindow(std::string caption, std::uint32_t process_id, std::string class_name,
                              bool visible) {
  const Window handle = next_handle_;
  next_handle_ += 4;
  FakeWindow w;
  w.handle = handle;
  w.caption = std::move(caption);
  w.class_name = std::move(class_name);
  w.visible = visible;
  w.process_id = process_id;
  w.thread_id = process_id;
  w.rect = {0, 0, 640, 480};
  w.base_proc = static_cast<WindowProcRef>(handle * 16 + 1);
  windows_.emplace(handle, std::move(w));
  z_order_.insert(z_order_.begin(), handle);
  return handle;
}

void FakeDesktop::CloseWindow(Window window) {
  std::erase_if(hotkeys_, [&](const HotKey& k) { return k.window == window; });
  windows_.erase(window);
  std::erase(z_order_, window);
  if (foreground_ == window) foreground_ = kNoWindow;
}

FakeDesktop::FakeWindow* FakeDesktop::window(Window handle) {
  auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : &it->second;
}

const FakeDesktop::FakeWindow* FakeDesktop::window(Window handle) const {
  auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : &it->second;
}

std::optional<std::string> FakeDesktop::RegistryValue(const std::string& path,
                                                      const std::string& name) const {
  auto key = registry_.find(Lower(path));
  if (key == registry_.end()) return std::nullopt;
  auto value = key->second.find(Lower(name));
  if (value == key->second.end()) return std::nullopt;
  const auto& data = value->second.data;
  std::string text(data.begin(), data.end());
  // REG_SZ data carries its terminator; the text ends at the first NUL.
  text.resize(std::strlen(text.c_str()));
  return text;
}

void FakeDesktop::SetRegistryValue(const std::string& path, const std::string& name,
                                   const std::string& data) {
  RegValue value;
  value.name = name;
  value.type = kRegSz;
  value.data.assign(data.begin(), data.end());
  value.data.push_back(0);
  // Parent keys exist as Windows would have them.
  for (std::size_t pos = path.find('\\'); pos != std::string::npos;
       pos = path.find('\\', pos + 1)) {
    registry_[Lower(path.substr(0, pos))];
  }
  registry_[Lower(path)][Lower(name)] = std::move(value);
}

void FakeDesktop::SetRegistryData(const std::string& path, const std::string& name,
                                  std::uint32_t type, std::vector<std::uint8_t> data) {
  SetRegistryValue(path, name, "");
  RegValue& value = registry_[Lower(path)][Lower(name)];
  value.type = type;
  value.data = std::move(data);
}

std::optional<std::uint32_t> FakeDesktop::RegistryType(const std::string& path,
                                                       const std::string& name) const {
  auto key = registry_.find(Lower(path));
  if (key == registry_.end()) return std::nullopt;
  auto value = key->second.find(Lower(name));
  if (value == key->second.end()) return std::nullopt;
  return value->second.type;
}

bool FakeDesktop::RegistryKeyExists(const std::string& path) const {
  return registry_.count(Lower(path)) != 0;
}

void FakeDesktop::SetDisplayModes(std::vector<DisplayMode> modes, std::size_t current) {
  modes_ = std::move(modes);
  current_mode_ = modes_.at(current);
}

void FakeDesktop::SwitchModeElsewhere(std::uint32_t width, std::uint32_t height) {
  for (const DisplayMode& m : modes_) {
    if (m.dmPelsWidth == width && m.dmPelsHeight == height) {
      current_mode_ = m;
      return;
    }
  }
}

void FakeDesktop::RefuseMode(std::uint32_t width, std::uint32_t height, long result) {
  refusals_.push_back({width, height, result});
}

void FakeDesktop::HoldHotKeyElsewhere(std::uint32_t modifiers, std::uint32_t virtual_key) {
  held_elsewhere_.push_back({kNoWindow, 0, modifiers, virtual_key});
}

bool FakeDesktop::PressHotKey(std::uint32_t modifiers, std::uint32_t virtual_key) {
  for (const HotKey& k : hotkeys_) {
    if (k.modifiers == modifiers && k.virtual_key == virtual_key) {
      const HotKey key = k;  // the handler may change the list
      SendMessageA(key.window, kWmHotKey, static_cast<std::uintptr_t>(key.id),
                   static_cast<std::intptr_t>((virtual_key << 16) | modifiers));
      return true;
    }
  }
  return false;
}

bool FakeDesktop::TrayHasIcon(Window window, std::uint32_t id) const {
  return tray_icons_.count(TrayKey(window, id)) != 0;
}

std::optional<TrayIconData> FakeDesktop::last_tray_record() const {
  if (tray_calls_.empty()) return std::nullopt;
  return tray_calls_.back().data;
}

bool FakeDesktop::MutexExists(const std::string& name) const {
  auto it = mutexes_.find(name);
  return it != mutexes_.end() && it->second > 0;
}

const std::vector<FakeDesktop::MenuItem>* FakeDesktop::menu_items(MenuHandle menu) const {
  auto it = menus_.find(menu);
  return it == menus_.end() ? nullptr : &it->second;
}

bool FakeDesktop::MenuItemGrayed(MenuHandle menu, std::uintptr_t id) const {
  const auto* items = menu_items(menu);
  if (items == nullptr) return false;
  for (const MenuItem& item : *items) {
    if (item.id == id) return (item.flags & (kMfGrayed | kMfDisabled)) != 0;
  }
  return false;
}

std::map<std::uintptr_t, std::uint32_t> FakeDesktop::timers(Window window) const {
  auto it = timers_.find(window);
  return it == timers_.end() ? std::map<std::uintptr_t, std::uint32_t>{} : it->second;
}

// --- windows -----------------------------------------------------------------

Window FakeDesktop::FindWindowA(const char* class_name, const char* window_name) {
  Count(Call::FindWindowA);
  if (logging_) Log("FindWindowA(" + Text(class_name) + ", " + Text(window_name) + ")");
  for (Window handle : z_order_) {
    const FakeWindow& w = windows_.at(handle);
    if (class_name != nullptr && !SameIgnoringCase(w.class_name, class_name)) continue;
    if (window_name != nullptr && !SameIgnoringCase(w.caption, window_name)) continue;
    return handle;
  }
  return kNoWindow;
}

bool FakeDesktop::ShowWindow(Window window, int command) {
  Count(Call::ShowWindow);
  if (logging_) Log("ShowWindow(" + Handle(window) + ", " + std::to_string(command) + ")");
  FakeWindow* w = this->window(window);
  if (w == nullptr) {
    last_error_ = 1400;
    return false;
  }
  const bool was_visible = w->visible;
  switch (command) {
    case kSwHide:
      w->visible = false;
      break;
    case kSwMinimize:
      w->visible = true;
      w->iconic = true;
      break;
    default:
      w->visible = true;
      w->iconic = false;
      break;
  }
  return was_visible;
}

bool FakeDesktop::SetForegroundWindow(Window window) {
  Count(Call::SetForegroundWindow);
  if (logging_) Log("SetForegroundWindow(" + Handle(window) + ")");
  if (!Alive(window)) return false;
  foreground_ = window;
  return true;
}

Window FakeDesktop::GetForegroundWindow() {
  Count(Call::Other);
  return foreground_;
}

std::uint32_t FakeDesktop::GetWindowThreadProcessId(Window window, std::uint32_t* process_id) {
  Count(Call::Other);
  const FakeWindow* w = this->window(window);
  if (process_id != nullptr) *process_id = w == nullptr ? 0 : w->process_id;
  return w == nullptr ? 0 : w->thread_id;
}

std::string FakeDesktop::GetWindowTextA(Window window) {
  Count(Call::Other);
  const FakeWindow* w = this->window(window);
  return w == nullptr ? std::string() : w->caption.substr(0, 255);
}

void FakeDesktop::EnumWindows(WindowVisitor& visitor) {
  Count(Call::EnumWindows);
  if (logging_) Log("EnumWindows()");
  // By place, not by iterator: a visitor may open or close windows.
  for (std::size_t i = 0; i < z_order_.size(); ++i) {
    const Window handle = z_order_[i];
    const std::string_view caption(windows_.at(handle).caption);
    if (!visitor.Visit(handle, caption.substr(0, 255))) return;
  }
}

std::uint32_t FakeDesktop::GetCurrentThreadId() {
  return kOwnThread;
}

bool FakeDesktop::AttachThreadInput(std::uint32_t attach, std::uint32_t attach_to, bool on) {
  Count(Call::Other);
  if (logging_) {
    Log("AttachThreadInput(" + std::to_string(attach) + ", " + std::to_string(attach_to) + ", " +
        (on ? "1" : "0") + ")");
  }
  return attach != attach_to;
}

bool FakeDesktop::GetWindowRect(Window window, Rect* rect) {
  Count(Call::Other);
  const FakeWindow* w = this->window(window);
  if (w == nullptr || rect == nullptr) return false;
  *rect = w->rect;
  return true;
}

bool FakeDesktop::IsWindowVisible(Window window) {
  const FakeWindow* w = this->window(window);
  return w != nullptr && w->visible;
}

bool FakeDesktop::IsIconic(Window window) {
  const FakeWindow* w = this->window(window);
  return w != nullptr && w->iconic;
}

bool FakeDesktop::DestroyWindow(Window window) {
  Count(Call::Other);
  if (logging_) Log("DestroyWindow(" + Handle(window) + ")");
  if (!Alive(window)) return false;
  CloseWindow(window);
  return true;
}

bool FakeDesktop::ReleaseCapture() {
  Count(Call::Other);
  if (logging_) Log("ReleaseCapture()");
  return true;
}

std::intptr_t FakeDesktop::SendMessageA(Window window, std::uint32_t message, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
  Count(Call::Other);
  if (logging_) {
    Log("SendMessageA(" + Handle(window) + ", " + std::to_string(message) + ", " +
        std::to_string(wParam) + ", " + std::to_string(lParam) + ")");
  }
  FakeWindow* w = this->window(window);
  if (w == nullptr) return 0;
  if (w->handler == nullptr) {
    w->base_messages.push_back(message);
    return 0;
  }
  if (message != kWmHotKey) return w->handler->OnMessage(window, message, wParam, lParam);
  if (w->in_hotkey) {
    if (w->held_hotkeys.size() == kHeldHotKeyLimit) w->held_hotkeys.pop_front();
    w->held_hotkeys.emplace_back(wParam, lParam);
    return 0;
  }
  w->in_hotkey = true;
  const std::intptr_t result = w->handler->OnMessage(window, message, wParam, lParam);
  // The handler may have closed the window or given up its subclass.
  while ((w = this->window(window)) != nullptr && w->handler != nullptr &&
         !w->held_hotkeys.empty()) {
    const auto [held_wparam, held_lparam] = w->held_hotkeys.front();
    w->held_hotkeys.pop_front();
    w->handler->OnMessage(window, message, held_wparam, held_lparam);
  }
  if (w != nullptr) {
    w->held_hotkeys.clear();
    w->in_hotkey = false;
  }
  return result;
}

bool FakeDesktop::PostMessageA(Window window, std::uint32_t message, std::uintptr_t wParam,
                               std::intptr_t lParam) {
  // Delivered at once: the fake has no queue of its own.
  if (!Alive(window)) return false;
  SendMessageA(window, message, wParam, lParam);
  return true;
}

void FakeDesktop::RunPendingMessages() {
  Count(Call::Other);
  if (logging_) Log("RunPendingMessages()");
  if (on_pending_messages) {
    auto run = std::move(on_pending_messages);  // runs once per queue
    on_pending_messages = nullptr;
    run();
  }
}

WindowProcRef FakeDesktop::SubclassWindow(Window window, MessageHandler* handler) {
  Count(Call::Other);
  if (logging_) Log("SetWindowLongA(" + Handle(window) + ", GWL_WNDPROC)");
  FakeWindow* w = this->window(window);
  if (w == nullptr) return 0;
  w->handler = handler;
  return w->base_proc;
}

void FakeDesktop::RestoreWindowProc(Window window, WindowProcRef previous) {
  Count(Call::Other);
  if (logging_) Log("SetWindowLongA(" + Handle(window) + ", GWL_WNDPROC, saved)");
  FakeWindow* w = this->window(window);
  if (w != nullptr && previous == w->base_proc) w->handler = nullptr;
}

std::intptr_t FakeDesktop::CallWindowProcA(WindowProcRef previous, Window window,
                                           std::uint32_t message, std::uintptr_t, std::intptr_t) {
  Count(Call::Other);
  FakeWindow* w = this->window(window);
  if (w == nullptr || previous != w->base_proc) return 0;
  w->base_messages.push_back(message);
  return 0;
}

bool FakeDesktop::SetTimer(Window window, std::uintptr_t id, std::uint32_t milliseconds) {
  Count(Call::SetTimer);
  if (logging_) {
    Log("SetTimer(" + Handle(window) + ", " + std::to_string(id) + ", " +
        std::to_string(milliseconds) + ")");
  }
  if (!Alive(window)) return false;
  timers_[window][id] = milliseconds;
  return true;
}

bool FakeDesktop::KillTimer(Window window, std::uintptr_t id) {
  Count(Call::Other);
  if (logging_) Log("KillTimer(" + Handle(window) + ", " + std::to_string(id) + ")");
  return timers_[window].erase(id) != 0;
}

// --- hotkeys and atoms ---------------------------------------------------------

bool FakeDesktop::RegisterHotKey(Window window, int id, std::uint32_t modifiers,
                                 std::uint32_t virtual_key) {
  Count(Call::RegisterHotKey);
  if (logging_) {
    Log("RegisterHotKey(" + Handle(window) + ", " + std::to_string(id) + ", " +
        std::to_string(modifiers) + ", " + std::to_string(virtual_key) + ")");
  }
  if (window != kNoWindow && !Alive(window)) {
    last_error_ = 1400;
    return false;
  }
  auto same = [&](const HotKey& k) {
    return k.modifiers == modifiers && k.virtual_key == virtual_key;
  };
  if (std::any_of(held_elsewhere_.begin(), held_elsewhere_.end(), same) ||
      std::any_of(hotkeys_.begin(), hotkeys_.end(), same)) {
    last_error_ = kErrorHotkeyAlreadyRegistered;
    return false;
  }
  hotkeys_.push_back({window, id, modifiers, virtual_key});
  return true;
}

bool FakeDesktop::UnregisterHotKey(Window window, int id) {
  Count(Call::UnregisterHotKey);
  if (logging_) Log("UnregisterHotKey(" + Handle(window) + ", " + std::to_string(id) + ")");
  auto it = std::find_if(hotkeys_.begin(), hotkeys_.end(),
                         [&](const HotKey& k) { return k.window == window && k.id == id; });
  if (it == hotkeys_.end()) {
    last_error_ = 1419;  // ERROR_HOTKEY_NOT_REGISTERED
    return false;
  }
  hotkeys_.erase(it);
  return true;
}

Atom FakeDesktop::GlobalAddAtomA(const char* name) {
  Count(Call::Other);
  if (logging_) Log("GlobalAddAtomA(" + Text(name) + ")");
  if (name == nullptr) return 0;
  auto it = atoms_.find(name);
  if (it != atoms_.end()) return it->second;
  const Atom atom = next_atom_++;
  atoms_.emplace(name, atom);
  return atom;
}

Atom FakeDesktop::GlobalDeleteAtom(Atom atom) {
  Count(Call::Other);
  if (logging_) Log("GlobalDeleteAtom(" + std::to_string(atom) + ")");
  for (auto it = atoms_.begin(); it != atoms_.end(); ++it) {
    if (it->second == atom) {
      atoms_.erase(it);
      return 0;
    }
  }
  return atom;
}

std::uint32_t FakeDesktop::GetLastError() {
  return last_error_;
}

// --- tray ------------------------------------------------------------------------

bool FakeDesktop::Shell_NotifyIconA(std::uint32_t message, const TrayIconData& data) {
  Count(Call::Shell_NotifyIconA);
  if (logging_) {
    Log("Shell_NotifyIconA(" + std::to_string(message) + ", " + Handle(data.hWnd) + ", " +
        std::to_string(data.uID) + ", icon " + Handle(data.hIcon) + ")");
  }
  if (logging_) tray_calls_.push_back({message, data});
  if (data.cbSize != 88) return false;
  const std::uint64_t key = TrayKey(data.hWnd, data.uID);
  const bool present = tray_icons_.count(key) != 0;
  switch (message) {
    case kNimAdd:
      if (present) return false;
      tray_icons_[key] = data;
      return true;
    case kNimModify:
      if (!present) return false;
      tray_icons_[key] = data;
      return true;
    case kNimDelete:
      return tray_icons_.erase(key) != 0;
    default:
      return false;
  }
}

// --- menus -----------------------------------------------------------------------

MenuHandle FakeDesktop::GetMenu(Window window) {
  const FakeWindow* w = this->window(window);
  return w == nullptr ? 0 : w->menu;
}

MenuHandle FakeDesktop::GetSubMenu(MenuHandle menu, int position) {
  const auto* items = menu_items(menu);
  if (items == nullptr || position < 0 || static_cast<std::size_t>(position) >= items->size()) {
    return 0;
  }
  const MenuItem& item = (*items)[static_cast<std::size_t>(position)];
  return (item.flags & kMfPopup) != 0 ? static_cast<MenuHandle>(item.id) : 0;
}

MenuHandle FakeDesktop::CreatePopupMenu() {
  const MenuHandle menu = next_menu_++;
  menus_[menu];
  return menu;
}

bool FakeDesktop::AppendMenuA(MenuHandle menu, std::uint32_t flags, std::uintptr_t id,
                              const char* text) {
  auto it = menus_.find(menu);
  if (it == menus_.end()) return false;
  it->second.push_back({flags, id, text == nullptr ? std::string() : std::string(text)});
  return true;
}

int FakeDesktop::EnableMenuItem(MenuHandle menu, std::uint32_t id, std::uint32_t enable) {
  Count(Call::Other);
  if (logging_) {
    Log("EnableMenuItem(" + Handle(menu) + ", " + std::to_string(id) + ", " +
        std::to_string(enable) + ")");
  }
  auto it = menus_.find(menu);
  if (it == menus_.end()) return -1;
  for (MenuItem& item : it->second) {
    if (item.id != id) continue;
    const int previous = static_cast<int>(item.flags & (kMfGrayed | kMfDisabled));
    item.flags = (item.flags & ~(kMfGrayed | kMfDisabled)) | (enable & (kMfGrayed | kMfDisabled));
    return previous;
  }
  return -1;
}

bool FakeDesktop::DestroyMenu(MenuHandle menu) {
  return menus_.erase(menu) != 0;
}

int FakeDesktop::TrackPopupMenu(MenuHandle menu, std::uint32_t flags, int x, int y, Window owner) {
  Count(Call::Other);
  if (logging_) {
    Log("TrackPopupMenu(" + Handle(menu) + ", " + std::to_string(flags) + ", " + std::to_string(x) +
        ", " + std::to_string(y) + ", " + Handle(owner) + ")");
  }
  popups_.push_back({menu, flags, x, y, owner, foreground_});
  if (menus_.count(menu) == 0) return 0;
  if ((flags & kTpmReturnCmd) != 0) return track_answer_;
  if (track_answer_ != 0) {
    SendMessageA(owner, kWmCommand, static_cast<std::uintptr_t>(track_answer_), 0);
  }
  return 1;
}

bool FakeDesktop::GetCursorPos(Point* point) {
  if (point == nullptr) return false;
  *point = cursor_;
  return true;
}

// --- message boxes ---------------------------------------------------------------

int FakeDesktop::MessageBoxA(Window owner, const char* text, const char* caption,
                             std::uint32_t type) {
  Count(Call::MessageBoxA);
  if (logging_) Log("MessageBoxA(" + Text(text) + ")");
  boxes_.push_back({owner, Text(text), Text(caption), type});
  if (on_message_box) on_message_box();
  if (!answers_.empty()) {
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  return (type & 0x0F) == kMbYesNo ? kIdNo : kIdOk;
}

// --- registry --------------------------------------------------------------------

std::string FakeDesktop::JoinKey(RegKey root, const char* subkey) {
  std::string path;
  if (root == kHkeyCurrentUser) {
    path = "HKCU";
  } else if (const std::string* parent = KeyPath(root)) {
    path = *parent;
  } else {
    return {};
  }
  if (subkey != nullptr && *subkey != '\0') path += "\\" + std::string(subkey);
  return path;
}

std::string* FakeDesktop::KeyPath(RegKey key) {
  auto it = open_keys_.find(key);
  return it == open_keys_.end() ? nullptr : &it->second;
}

long FakeDesktop::RegCreateKeyA(RegKey root, const char* subkey, RegKey* result) {
  Count(Call::Other);
  if (logging_) Log("RegCreateKeyA(" + Handle(root) + ", " + Text(subkey) + ")");
  const std::string path = JoinKey(root, subkey);
  if (path.empty() || result == nullptr) return 6;  // ERROR_INVALID_HANDLE
  for (std::size_t pos = path.find('\\'); pos != std::string::npos;
       pos = path.find('\\', pos + 1)) {
    registry_[Lower(path.substr(0, pos))];
  }
  registry_[Lower(path)];
  *result = next_key_++;
  open_keys_[*result] = path;
  return kErrorSuccess;
}

long FakeDesktop::RegOpenKeyA(RegKey root, const char* subkey, RegKey* result) {
  Count(Call::Other);
  if (logging_) Log("RegOpenKeyA(" + Handle(root) + ", " + Text(subkey) + ")");
  const std::string path = JoinKey(root, subkey);
  if (path.empty() || result == nullptr) return 6;
  if (registry_.count(Lower(path)) == 0) return kErrorFileNotFound;
  *result = next_key_++;
  open_keys_[*result] = path;
  return kErrorSuccess;
}

long FakeDesktop::RegSetValueExA(RegKey key, const char* value_name, std::uint32_t type,
                                 const std::uint8_t* data, std::uint32_t size) {
  Count(Call::RegSetValueExA);
  const std::string* path = KeyPath(key);
  if (logging_) {
    std::string shown =
        data == nullptr ? "null" : std::string(reinterpret_cast<const char*>(data), size);
    if (!shown.empty() && shown.back() == '\0') shown.pop_back();
    Log("RegSetValueExA(" + (path ? *path : std::string("?")) + ", " + Text(value_name) + ", " +
        shown + ")");
  }
  if (path == nullptr) return 6;
  if (registry_write_error_ != 0) return registry_write_error_;
  RegValue value;
  value.name = value_name == nullptr ? "" : value_name;
  value.type = type;
  if (data != nullptr) value.data.assign(data, data + size);
  registry_[Lower(*path)][Lower(value.name)] = std::move(value);
  return kErrorSuccess;
}

long FakeDesktop::RegQueryValueExA(RegKey key, const char* value_name, std::uint32_t* type,
                                   std::uint8_t* data, std::uint32_t* size) {
  Count(Call::RegQueryValueExA);
  const std::string* path = KeyPath(key);
  if (path == nullptr) return 6;
  auto values = registry_.find(Lower(*path));
  if (values == registry_.end()) return kErrorFileNotFound;
  auto it = values->second.find(Lower(value_name == nullptr ? "" : value_name));
  if (it == values->second.end()) return kErrorFileNotFound;
  const RegValue& value = it->second;
  if (type != nullptr) *type = value.type;
  const auto needed = static_cast<std::uint32_t>(value.data.size());
  if (data == nullptr) {
    if (size != nullptr) *size = needed;
    return kErrorSuccess;
  }
  if (size == nullptr) return kErrorInvalidParameter;
  if (*size < needed) {
    *size = needed;
    return kErrorMoreData;
  }
  std::copy(value.data.begin(), value.data.end(), data);
  *size = needed;
  return kErrorSuccess;
}

long FakeDesktop::RegDeleteValueA(RegKey key, const char* value_name) {
  Count(Call::RegDeleteValueA);
  const std::string* path = KeyPath(key);
  if (logging_) {
    Log("RegDeleteValueA(" + (path ? *path : std::string("?")) + ", " + Text(value_name) + ")");
  }
  if (path == nullptr) return 6;
  auto values = registry_.find(Lower(*path));
  if (values == registry_.end()) return kErrorFileNotFound;
  return values->second.erase(Lower(value_name == nullptr ? "" : value_name)) != 0
             ? kErrorSuccess
             : kErrorFileNotFound;
}

long FakeDesktop::RegCloseKey(RegKey key) {
  return open_keys_.erase(key) != 0 ? kErrorSuccess : 6;
}

// --- display ---------------------------------------------------------------------

bool FakeDesktop::EnumDisplaySettingsA(const char*, std::uint32_t mode_number, DisplayMode* mode) {
  Count(Call::EnumDisplaySettingsA);
  if (fail_enum_ || mode == nullptr) return false;
  if (mode_number == kEnumCurrentSettings) {
    *mode = current_mode_;
    return true;
  }
  if (mode_number >= modes_.size()) return false;
  *mode = modes_[mode_number];
  return true;
}

long FakeDesktop::ChangeDisplaySettingsA(const DisplayMode* mode, std::uint32_t flags) {
  Count(Call::ChangeDisplaySettingsA);
  if (mode == nullptr) return kDispChangeSuccessful;  // back to the stored mode: nothing here
  DisplayMode wanted = current_mode_;
  if (mode->dmFields & kDmPelsWidth) wanted.dmPelsWidth = mode->dmPelsWidth;
  if (mode->dmFields & kDmPelsHeight) wanted.dmPelsHeight = mode->dmPelsHeight;
  if (mode->dmFields & kDmBitsPerPel) wanted.dmBitsPerPel = mode->dmBitsPerPel;
  if (mode->dmFields & kDmDisplayFrequency) wanted.dmDisplayFrequency = mode->dmDisplayFrequency;
  if (logging_) {
    Log("ChangeDisplaySettingsA(" + std::to_string(wanted.dmPelsWidth) + "x" +
        std::to_string(wanted.dmPelsHeight) + ", " + std::to_string(flags) + ")");
  }
  long result = kDispChangeBadMode;
  auto refusal = std::find_if(refusals_.begin(), refusals_.end(), [&](const Refusal& r) {
    return r.width == wanted.dmPelsWidth && r.height == wanted.dmPelsHeight;
  });
  if (refusal != refusals_.end()) {
    result = refusal->result;
  } else {
    for (const DisplayMode& m : modes_) {
      if (m.dmPelsWidth == wanted.dmPelsWidth && m.dmPelsHeight == wanted.dmPelsHeight &&
          m.dmBitsPerPel == wanted.dmBitsPerPel &&
          m.dmDisplayFrequency == wanted.dmDisplayFrequency) {
        current_mode_ = m;
        result = kDispChangeSuccessful;
        break;
      }
    }
  }
  if (logging_) mode_changes_.push_back({wanted.dmPelsWidth, wanted.dmPelsHeight, flags, result});
  if (result == kDispChangeSuccessful && on_display_change) {
    auto run = std::move(on_display_change);
    on_display_change = nullptr;
    run();
  }
  return result;
}

int FakeDesktop::GetSystemMetrics(int index) {
  if (index == kSmCxScreen) return static_cast<int>(current_mode_.dmPelsWidth);
  if (index == kSmCyScreen) return static_cast<int>(current_mode_.dmPelsHeight);
  return 0;
}

int FakeDesktop::GetDeviceCaps(Window, int index) {
  switch (index) {
    case kHorzRes:
      return static_cast<int>(current_mode_.dmPelsWidth);
    case kVertRes:
      return static_cast<int>(current_mode_.dmPelsHeight);
    case kBitsPixel:
      return static_cast<int>(current_mode_.dmBitsPerPel);
    case kVRefresh:
      return static_cast<int>(current_mode_.dmDisplayFrequency);
    case kLogPixelsX:
    case kLogPixelsY:
      return dpi_;
    default:
      return 0;
  }
}

// --- system ----------------------------------------------------------------------

bool FakeDesktop::EnableShutdownPrivilege() {
  Count(Call::Other);
  if (logging_) Log("EnableShutdownPrivilege()");
  shutdown_privilege_ = true;
  return true;
}

bool FakeDesktop::ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
  Count(Call::ExitWindowsEx);
  if (logging_) Log("ExitWindowsEx(" + std::to_string(flags) + ", " + std::to_string(reason) + ")");
  exit_windows_calls_.push_back(flags);
  return shutdown_privilege_;
}

KernelHandle FakeDesktop::CreateMutexA(const char* name) {
  Count(Call::Other);
  if (logging_) Log("CreateMutexA(" + Text(name) + ")");
  const std::string key = name == nullptr ? std::string() : std::string(name);
  int& users = mutexes_[key];
  last_error_ = users > 0 ? kErrorAlreadyExists : 0;
  users += 1;
  const KernelHandle handle = next_kernel_handle_;
  next_kernel_handle_ += 4;
  mutex_handles_[handle] = key;
  return handle;
}

bool FakeDesktop::CloseHandle(KernelHandle handle) {
  auto it = mutex_handles_.find(handle);
  if (it == mutex_handles_.end()) return false;
  mutexes_[it->second] -= 1;
  mutex_handles_.erase(it);
  return true;
}

std::string FakeDesktop::GetModuleFileNameA() {
  return module_path_;
}

}  // namespace desktop
