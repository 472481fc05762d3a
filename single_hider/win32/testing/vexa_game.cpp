// Stands in for the game: a window titled "vexa mp" that, like a full-screen game, may
// set its own display mode when it starts. Runs until its window is closed.
//   vexa_game [--mode WIDTHxHEIGHT] [--minimized]
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

LRESULT CALLBACK GameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool SetMode(unsigned width, unsigned height) {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  for (DWORD n = 0; EnumDisplaySettingsA(nullptr, n, &mode); ++n) {
    if (mode.dmPelsWidth == width && mode.dmPelsHeight == height && mode.dmBitsPerPel == 32) {
      return ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
    }
  }
  return false;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  int show = SW_SHOWNORMAL;
  for (int i = 1; i < __argc; ++i) {
    unsigned width = 0, height = 0;
    if (std::strcmp(__argv[i], "--mode") == 0 && i + 1 < __argc &&
        std::sscanf(__argv[++i], "%ux%u", &width, &height) == 2) {
      if (!SetMode(width, height)) return 2;
    } else if (std::strcmp(__argv[i], "--minimized") == 0) {
      show = SW_SHOWMINNOACTIVE;
    }
  }
  WNDCLASSA wc{};
  wc.lpfnWndProc = GameProc;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
  wc.lpszClassName = "VexaGameStandIn";
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, wc.lpszClassName, "vexa mp", WS_OVERLAPPEDWINDOW, 40, 40, 320,
                                240, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  ShowWindow(window, show);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
