// vexamin's Windows shell: makes Form1's hidden window, Picture1, the tray icon and the
// menu, hands them to the form and runs the message loop.
#include <windows.h>

#include "desktop/win32/win32_desktop.h"
#include "single_hider/form1.h"
#include "single_hider/popup_menu.h"

namespace {

constexpr const char* kFormClass = "VexaMinimizerForm";
constexpr const char* kPictureClass = "VexaMinimizerPicture";
constexpr int kIconResource = 1;

vexamin::Form1* FormOf(HWND window) {
  return reinterpret_cast<vexamin::Form1*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// Form1's own procedure: the one the subclass hands every message on to.
LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  vexamin::Form1* form = FormOf(window);
  switch (message) {
    case WM_TIMER:
      if (form != nullptr && wParam == vexamin::kTimer1) form->Timer1_Timer();
      return 0;
    case WM_COMMAND:
      if (form != nullptr && HIWORD(wParam) == 0) {
        form->MenuCommand(LOWORD(wParam));
        if (!form->loaded()) DestroyWindow(window);
      }
      return 0;
    case WM_CLOSE:
      if (form != nullptr) form->Unload();
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == vexamin::kTrayCallbackMessage) {
    if (vexamin::Form1* form = FormOf(window)) form->Picture1_Message(message, lParam);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterClasses(HINSTANCE instance, HICON icon) {
  WNDCLASSA form{};
  form.lpfnWndProc = FormProc;
  form.hInstance = instance;
  form.hIcon = icon;
  form.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  form.lpszClassName = kFormClass;
  WNDCLASSA picture{};
  picture.lpfnWndProc = PictureProc;
  picture.hInstance = instance;
  picture.lpszClassName = kPictureClass;
  return RegisterClassA(&form) != 0 && RegisterClassA(&picture) != 0;
}

desktop::Window Handle(HWND window) {
  return reinterpret_cast<desktop::Window>(window);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  HICON icon = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(kIconResource), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON),
                                             GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  if (!RegisterClasses(instance, icon)) return 1;

  HWND form_window =
      CreateWindowExA(0, kFormClass, vexamin::kFormCaption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                      CW_USEDEFAULT, 240, 120, nullptr, nullptr, instance, nullptr);
  if (form_window == nullptr) return 1;
  HWND picture = CreateWindowExA(0, kPictureClass, "", WS_CHILD, 0, 0, 32, 32, form_window, nullptr,
                                 instance, nullptr);

  desktop::Win32Desktop desk;
  // The menu bar of a window that is never shown: only its submenu ever opens.
  HMENU bar = CreateMenu();
  const desktop::MenuHandle popup = vexamin::BuildPopupMenu(desk);
  AppendMenuA(bar, MF_POPUP, static_cast<UINT_PTR>(popup), vexamin::kMenuCaption);
  SetMenu(form_window, bar);

  vexamin::Form1Windows windows;
  windows.form = Handle(form_window);
  windows.picture1 = Handle(picture);
  windows.image1 = reinterpret_cast<desktop::IconHandle>(icon);
  windows.mnuPopup = popup;
  vexamin::Form1 form(desk, windows, vexamin::NowText);
  SetWindowLongPtrA(form_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&form));
  if (picture != nullptr)
    SetWindowLongPtrA(picture, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&form));
  form.Load();

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // The window is gone; nothing may reach the form any more.
  form.Unload();
  if (icon != nullptr) DestroyIcon(icon);
  return static_cast<int>(msg.wParam);
}
