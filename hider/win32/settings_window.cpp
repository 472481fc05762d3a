// frmSettings as a plain window: the two key combinations and "Okay!". Its
// window procedure is later replaced by the hotkey procedure, which passes
// every other message on to this one.
#include "hider/settings_form.h"
#include "hider/win32/resource_ids.h"
#include "hider/win32/shell.h"

namespace hider::win32 {

namespace {

constexpr const char* kSettingsClass = "TarnexMinimizerSettings";
constexpr const char* kEditProcProp = "hider.EditProc";
enum : int { kField0 = 20, kOkay = 30 };

constexpr const char* kInstructions =
    "Click on a text field and then press the key combination you want.  The primary text fields "
    "will only accept Control, Alt, and/or Shift and the secondary fields will accept characters "
    "from A - Z. Once finished, click 'Okay!'!";

bool Held(int key) {
  return (::GetKeyState(key) & 0x8000) != 0;
}

// The four fields capture keys instead of taking typed text.
LRESULT CALLBACK FieldProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  auto previous = reinterpret_cast<WNDPROC>(::GetPropA(edit, kEditProcProp));
  Shell* shell = ShellOf(::GetParent(edit));
  const int field = ::GetDlgCtrlID(edit) - kField0;
  std::string* text = shell == nullptr ? nullptr : shell->FieldText(field);
  if (text != nullptr && shell->model != nullptr && !shell->model->done()) {
    switch (message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        *text = field % 2 == 0 ? ModifierFieldText(Held(VK_CONTROL), Held(VK_MENU), Held(VK_SHIFT))
                               : LetterFieldText(static_cast<unsigned>(wParam));
        shell->ShowModel();
        return 0;
      case WM_KEYUP:
      case WM_SYSKEYUP:
        FinishField(*text);
        shell->ShowModel();
        return 0;
      case WM_CHAR:
      case WM_SYSCHAR:
        return 0;
      default:
        break;
    }
  }
  return ::CallWindowProcA(previous, edit, message, wParam, lParam);
}

HWND Child(HWND parent, const char* cls, const char* text, DWORD style, int id, int x, int y, int w,
           int h) {
  HWND child = ::CreateWindowExA(
      cls[0] == 'E' ? WS_EX_CLIENTEDGE : 0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h,
      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
  ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                 TRUE);
  return child;
}

void CreateControls(HWND hwnd, Shell& shell) {
  Child(hwnd, "EDIT", kInstructions, ES_MULTILINE | ES_READONLY | ES_CENTER, 0, 10, 8, 553, 54);
  Child(hwnd, "STATIC", "To Hide:", SS_RIGHT, 0, 10, 74, 70, 20);
  Child(hwnd, "STATIC", "+", SS_CENTER, 0, 236, 74, 20, 20);
  Child(hwnd, "STATIC", "To Restore:", SS_RIGHT, 0, 10, 102, 70, 20);
  Child(hwnd, "STATIC", "+", SS_CENTER, 0, 236, 102, 20, 20);
  const int x[4] = {86, 260, 86, 260};
  const int y[4] = {72, 72, 100, 100};
  const int w[4] = {146, 40, 146, 40};
  for (int i = 0; i < 4; ++i) {
    HWND edit =
        Child(hwnd, "EDIT", "", ES_READONLY | WS_TABSTOP, kField0 + i, x[i], y[i], w[i], 22);
    shell.fields[i] = edit;
    auto previous = ::SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FieldProc));
    ::SetPropA(edit, kEditProcProp, reinterpret_cast<HANDLE>(previous));
  }
  Child(hwnd, "BUTTON", "Okay!", BS_DEFPUSHBUTTON | WS_TABSTOP, kOkay, 463, 84, 100, 28);
}

LRESULT CALLBACK SettingsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) AttachShell(hwnd, lParam);
  Shell* shell = ShellOf(hwnd);
  const bool live = shell != nullptr && shell->model != nullptr && !shell->model->done();
  switch (message) {
    case WM_CREATE:
      CreateControls(hwnd, *shell);
      return 0;
    case WM_COMMAND:
      if (live && LOWORD(wParam) == kOkay) shell->model->SettingsOkay();
      if (live && LOWORD(wParam) == IDCANCEL) shell->model->HideSettingsForm();
      return 0;
    case WM_CLOSE:
      if (live) shell->model->HideSettingsForm();
      return 0;
    default:
      return ::DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

std::string* Shell::FieldText(int field) {
  if (model == nullptr) return nullptr;
  SettingsForm& form = model->frmSettings;
  switch (field) {
    case 0:
      return &form.txtHideKeyz;
    case 1:
      return &form.txtHideChar;
    case 2:
      return &form.txtRestoreKeyz;
    case 3:
      return &form.txtRestoreChar;
    default:
      return nullptr;
  }
}

HWND CreateSettingsWindow(HINSTANCE instance, HWND owner, Shell* shell) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = SettingsProc;
  wc.hInstance = instance;
  wc.hIcon = ::LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROGRAM));
  wc.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kSettingsClass;
  if (!::RegisterClassA(&wc)) return nullptr;
  RECT r{0, 0, 573, 132};
  ::AdjustWindowRectEx(&r, WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_TOOLWINDOW);
  return ::CreateWindowExA(WS_EX_TOOLWINDOW, kSettingsClass, "Tarnex Minimizer Settings",
                           WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT, r.right - r.left,
                           r.bottom - r.top, owner, nullptr, instance, shell);
}

}  // namespace hider::win32
