// frmMain as a plain window: the game choice, the three options and "Okay!".
#include <string>

#include "hider/win32/resource_ids.h"
#include "hider/win32/shell.h"

namespace hider::win32 {

namespace {

constexpr const char* kMainClass = "TarnexMinimizerMain";
enum : int { kCombo = 10, kDyna, kHideOnStart, kStartOnBoot, kOkay };

constexpr const char* kAbout =
    "Tarnex Minimizer is a small program that will allow you to minimize nearly any Tarn based "
    "game anytime, in-game without having to suffer any pesky lag or loading times.\r\n"
    "To customize this program, right-click on the Tarn Logo icon in the Windows System tray and "
    "choose 'Settings'.\r\n\r\n"
    "To close this program, right-click on it's icon in the system tray and choose 'Exit'.  (The "
    "game will automatically restore if it's open.)\r\n\r\n"
    "Happy Fragging!!\r\n"
    "-- the Tarnex Minimizer team";

HWND Child(HWND parent, const char* cls, const char* text, DWORD style, int id, int x, int y, int w,
           int h) {
  HWND child = ::CreateWindowExA(
      0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
  ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                 TRUE);
  return child;
}

void CreateControls(HWND hwnd, Shell& shell) {
  Child(hwnd, "EDIT", kAbout, ES_MULTILINE | ES_READONLY | ES_CENTER | WS_VSCROLL, 0, 10, 10, 274,
        250);
  shell.combo = Child(hwnd, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, kCombo, 10,
                      270, 274, 300);
  for (std::string_view entry : kGamesListEntries) {
    const std::string text(entry);
    ::SendMessageA(shell.combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  shell.chk_dyna = Child(hwnd, "BUTTON", "Dynamic Screen Resolution Modifier",
                         BS_3STATE | WS_TABSTOP, kDyna, 10, 305, 274, 22);
  shell.chk_hide = Child(hwnd, "BUTTON", "Hide this Window on Program Start-up",
                         BS_CHECKBOX | WS_TABSTOP, kHideOnStart, 10, 330, 274, 22);
  shell.chk_boot = Child(hwnd, "BUTTON", "Open this Program on Windows Boot-up",
                         BS_CHECKBOX | WS_TABSTOP, kStartOnBoot, 10, 355, 274, 22);
  Child(hwnd, "BUTTON", "Okay!", BS_DEFPUSHBUTTON | WS_TABSTOP, kOkay, 97, 395, 100, 28);
}

void OnCommand(Shell& shell, int id, int code) {
  SubliminalForm& model = *shell.model;
  MainForm& form = model.frmMain;
  switch (id) {
    case kCombo:
      if (code == CBN_SELCHANGE) {
        const auto index = ::SendMessageA(shell.combo, CB_GETCURSEL, 0, 0);
        form.cmbGamesList.SetListIndex(static_cast<int>(index));
      }
      return;
    case kDyna:
      form.chkDynaScreenResMod.SetValue(form.chkDynaScreenResMod.value() == 0 ? 1 : 0);
      return;
    case kHideOnStart:
      form.chkShowWinCheck.SetValue(form.chkShowWinCheck.value() == 0 ? 1 : 0);
      return;
    case kStartOnBoot:
      form.chkRebootCheck.SetValue(form.chkRebootCheck.value() == 0 ? 1 : 0);
      return;
    case kOkay:
    case IDCANCEL:
      model.HideMainForm();
      return;
    default:
      return;
  }
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) AttachShell(hwnd, lParam);
  Shell* shell = ShellOf(hwnd);
  switch (message) {
    case WM_CREATE:
      CreateControls(hwnd, *shell);
      return 0;
    case WM_COMMAND:
      if (shell->model != nullptr && !shell->model->done()) {
        OnCommand(*shell, LOWORD(wParam), HIWORD(wParam));
      }
      return 0;
    case WM_CLOSE:
      // Closing only hides it, as "Okay!" does.
      if (shell->model != nullptr && !shell->model->done()) shell->model->HideMainForm();
      return 0;
    default:
      return ::DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

HWND CreateMainWindow(HINSTANCE instance, HWND owner, Shell* shell) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = MainProc;
  wc.hInstance = instance;
  wc.hIcon = ::LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROGRAM));
  wc.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kMainClass;
  if (!::RegisterClassA(&wc)) return nullptr;
  RECT r{0, 0, 299, 438};
  ::AdjustWindowRectEx(&r, WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_TOOLWINDOW);
  return ::CreateWindowExA(WS_EX_TOOLWINDOW, kMainClass, "Tarnex Minimizer Main",
                           WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT, r.right - r.left,
                           r.bottom - r.top, owner, nullptr, instance, shell);
}

}  // namespace hider::win32
