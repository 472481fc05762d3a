// vexamin's Windows shell: makes Form1's hidden window, Picture1, the tray icon and the
// menu, hands them to the form and runs the message loop.
#include <windows.h>

#include <string_view>
#include <vector>

#include "desktop/win32/win32_desktop.h"
#include "single_hider/form1.h"
#include "single_hider/popup_menu.h"
#include "single_hider/quit_request.h"

namespace {

using vexamin::kFormClass;
constexpr const char* kPictureClass = "VexaMinimizerPicture";
constexpr int kIconResource = 1;
constexpr DWORD kQuitWait = 10000;

// What both windows reach through GWLP_USERDATA.
struct FormShell {
  vexamin::Form1* form = nullptr;
  UINT quit_message = 0;
  // Set by the request of "/quit"; the message loop then runs the menu's Exit.
  bool quit_requested = false;
};

FormShell* ShellOf(HWND window) {
  return reinterpret_cast<FormShell*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

vexamin::Form1* FormOf(HWND window) {
  FormShell* shell = ShellOf(window);
  return shell == nullptr ? nullptr : shell->form;
}

class Win32RunningCopies final : public vexamin::RunningCopies {
 public:
  std::vector<desktop::Window> WindowsOfClass(const char* window_class) override {
    std::vector<desktop::Window> windows;
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, window_class, nullptr)) != nullptr) {
      windows.push_back(reinterpret_cast<desktop::Window>(window));
    }
    return windows;
  }

  bool WaitForEnd(std::uint32_t process_id, std::uint32_t milliseconds) override {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, process_id);
    // Gone already; any other failure leaves it running as far as we know.
    if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
    const DWORD result = WaitForSingleObject(process, milliseconds);
    CloseHandle(process);
    return result == WAIT_OBJECT_0;
  }
};

// Form1's own procedure: the one the subclass hands every message on to.
LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  FormShell* shell = ShellOf(window);
  if (shell != nullptr && shell->quit_message != 0 && message == shell->quit_message) {
    // The popup menu's own loop may be running: close it and exit from the
    // message loop, once TrackPopupMenu has returned.
    shell->quit_requested = true;
    EndMenu();
    return 0;
  }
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

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int) {
  if (vexamin::WantsQuit(command_line != nullptr ? command_line : "")) {
    desktop::Win32Desktop desk;
    Win32RunningCopies copies;
    return vexamin::AskRunningCopiesToQuit(
               desk, copies, RegisterWindowMessageA(vexamin::kQuitMessageName), kQuitWait)
               ? 0
               : 1;
  }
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
  FormShell shell;
  shell.form = &form;
  shell.quit_message = RegisterWindowMessageA(vexamin::kQuitMessageName);
  SetWindowLongPtrA(form_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&shell));
  if (picture != nullptr)
    SetWindowLongPtrA(picture, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&shell));
  form.Load();

  MSG msg{};
  for (;;) {
    if (shell.quit_requested) {
      shell.quit_requested = false;
      // What the menu's Exit does.
      form.MenuCommand(vexamin::mnuExit);
      DestroyWindow(form_window);
    }
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) break;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // The window is gone; nothing may reach the form any more.
  form.Unload();
  if (icon != nullptr) DestroyIcon(icon);
  return static_cast<int>(msg.wParam);
}
