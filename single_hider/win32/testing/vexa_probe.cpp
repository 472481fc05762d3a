// Reads and pokes window and display state for the vexamin Wine suites.
// Exit status 0 means yes (or done), 1 no, 2 bad use, 3 window not found; each
// answer is printed too ("yes", "no", "none", "sent"; "free" or "held" for
// hotkey-free), so a probe that printed nothing has failed.
//   window CAPTION          prints "visible=V iconic=I"
//   shown CAPTION | iconic CAPTION
//   mode                    prints WIDTHxHEIGHTxBITS@FREQUENCY
//   mode-is WIDTHxHEIGHT
//   modes                   prints every listed mode
//   tray CAPTION LPARAM     the tray's callback to the Picture1 window of CAPTION
//   tray-sync CAPTION LPARAM  the same, sent: no (1) when it is not handled within 3 s
//   command CAPTION ID      WM_COMMAND with a menu item id
//   popup                   prints the open popup menu's rectangle
//   menu-key VK             a key press into the open popup menu
//   taskbar                 prints the taskbar's rectangle
//   hotkey-free             Ctrl+Z can be registered (then it is let go again)
//   dpi                     prints LOGPIXELSX of the screen
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

HWND Find(const char* caption) {
  return FindWindowA(nullptr, caption);
}

int Say(int status, const char* answer) {
  std::printf("%s\n", answer);
  return status;
}

int YesNo(bool yes) {
  return yes ? Say(0, "yes") : Say(1, "no");
}

int NotFound() {
  return Say(3, "none");
}

int Sent(bool ok) {
  return ok ? Say(0, "sent") : Say(1, "no");
}

int PrintRect(HWND window) {
  RECT r{};
  if (window == nullptr || !GetWindowRect(window, &r)) return NotFound();
  std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
  return 0;
}

HWND OpenPopup() {
  HWND menu = FindWindowA("#32768", nullptr);
  return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const char* what = argv[1];
  auto arg = [&](int i) -> const char* { return i < argc ? argv[i] : nullptr; };

  if (std::strcmp(what, "window") == 0 || std::strcmp(what, "shown") == 0 ||
      std::strcmp(what, "iconic") == 0) {
    if (arg(2) == nullptr) return 2;
    HWND window = Find(arg(2));
    if (window == nullptr) return NotFound();
    const bool visible = IsWindowVisible(window) != FALSE;
    const bool iconic = IsIconic(window) != FALSE;
    if (what[0] == 'w') {
      std::printf("visible=%d iconic=%d\n", visible ? 1 : 0, iconic ? 1 : 0);
      return 0;
    }
    if (what[0] == 's') return YesNo(visible && !iconic);
    return YesNo(iconic);
  }
  if (std::strcmp(what, "mode") == 0 || std::strcmp(what, "mode-is") == 0) {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode)) return 1;
    if (what[4] == '\0') {
      std::printf("%lux%lux%lu@%lu\n", mode.dmPelsWidth, mode.dmPelsHeight, mode.dmBitsPerPel,
                  mode.dmDisplayFrequency);
      return 0;
    }
    unsigned width = 0, height = 0;
    if (arg(2) == nullptr || std::sscanf(arg(2), "%ux%u", &width, &height) != 2) return 2;
    return YesNo(mode.dmPelsWidth == width && mode.dmPelsHeight == height);
  }
  if (std::strcmp(what, "modes") == 0) {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    for (DWORD n = 0; EnumDisplaySettingsA(nullptr, n, &mode); ++n) {
      std::printf("%lux%lux%lu@%lu\n", mode.dmPelsWidth, mode.dmPelsHeight, mode.dmBitsPerPel,
                  mode.dmDisplayFrequency);
    }
    return 0;
  }
  if (std::strcmp(what, "tray") == 0 || std::strcmp(what, "tray-sync") == 0) {
    if (arg(3) == nullptr) return 2;
    HWND form = Find(arg(2));
    if (form == nullptr) return NotFound();
    HWND picture = FindWindowExA(form, nullptr, "VexaMinimizerPicture", nullptr);
    if (picture == nullptr) return NotFound();
    const LPARAM mouse = std::atol(arg(3));
    if (what[4] == '\0') return Sent(PostMessageA(picture, WM_LBUTTONDOWN, 9999, mouse) != FALSE);
    // An opened menu keeps the handler busy until the menu closes.
    DWORD_PTR result = 0;
    return Sent(
        SendMessageTimeoutA(picture, WM_LBUTTONDOWN, 9999, mouse, SMTO_NORMAL, 3000, &result) != 0);
  }
  if (std::strcmp(what, "command") == 0) {
    if (arg(3) == nullptr) return 2;
    HWND form = Find(arg(2));
    if (form == nullptr) return NotFound();
    return Sent(PostMessageA(form, WM_COMMAND, static_cast<WPARAM>(std::atol(arg(3))), 0) != FALSE);
  }
  if (std::strcmp(what, "popup") == 0) {
    return OpenPopup() == nullptr ? Say(1, "none") : PrintRect(OpenPopup());
  }
  if (std::strcmp(what, "menu-key") == 0) {
    HWND menu = OpenPopup();
    if (menu == nullptr || arg(2) == nullptr) return menu == nullptr ? NotFound() : 2;
    const auto key = static_cast<WPARAM>(std::strtol(arg(2), nullptr, 0));
    PostMessageA(menu, WM_KEYDOWN, key, 1);
    PostMessageA(menu, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    return Say(0, "sent");
  }
  if (std::strcmp(what, "taskbar") == 0) return PrintRect(FindWindowA("Shell_TrayWnd", nullptr));
  if (std::strcmp(what, "hotkey-free") == 0) {
    if (!RegisterHotKey(nullptr, 1, MOD_CONTROL, 'Z')) return Say(1, "held");
    UnregisterHotKey(nullptr, 1);
    return Say(0, "free");
  }
  if (std::strcmp(what, "dpi") == 0) {
    HDC screen = GetDC(nullptr);
    std::printf("%d\n", GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
    return 0;
  }
  return 2;
}
