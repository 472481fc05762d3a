// frmSettings: the two key combinations and "Okay!" on its skin. Its window
// procedure is later replaced by the hotkey procedure, which passes every
// other message on to this one.
#include "hider/settings_form.h"
#include "hider/win32/control_ids.h"
#include "hider/win32/resource_ids.h"
#include "hider/win32/shell.h"

namespace hider::win32 {

namespace {

constexpr const char* kSettingsClass = "TarnexMinimizerSettings";
constexpr const char* kEditProcProp = "hider.EditProc";

constexpr const char* kInstructions =
    "Click on a text field and then press the key combination you want.  The primary text fields "
    "will only accept Control, Alt, and/or Shift and the secondary fields will accept characters "
    "from A - Z. Once finished, click 'Okay!'!";

// The four capture fields in the order of Shell::fields.
constexpr SettingsControl kFields[4] = {SettingsControl::txtHideKeyz, SettingsControl::txtHideChar,
                                        SettingsControl::txtRestoreKeyz,
                                        SettingsControl::txtRestoreChar};

int FieldOf(HWND edit) {
  const SettingsControl control = SettingsControlOf(::GetDlgCtrlID(edit));
  for (int i = 0; i < 4; ++i) {
    if (kFields[i] == control) return i;
  }
  return -1;
}

bool Held(int key) {
  return (::GetKeyState(key) & 0x8000) != 0;
}

// The four fields capture keys instead of taking typed text.
LRESULT CALLBACK FieldProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  auto previous = reinterpret_cast<WNDPROC>(::GetPropA(edit, kEditProcProp));
  Shell* shell = ShellOf(::GetParent(edit));
  const int field = FieldOf(edit);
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
  if (message == WM_NCDESTROY) ::RemovePropA(edit, kEditProcProp);
  return ::CallWindowProcA(previous, edit, message, wParam, lParam);
}

HWND Add(HWND hwnd, SkinnedForm& skin, SettingsControl control, const char* window_class,
         const char* text, DWORD style, bool bold = false, DWORD ex_style = 0) {
  const PlacedControl placed = PlaceControl(Twips(control), skin.dpi());
  return CreateChild(hwnd, window_class, text, style, ex_style, ControlId(control), placed,
                     skin.Font(placed.font_size, bold));
}

void CreateControls(HWND hwnd, Shell& shell) {
  SkinnedForm& skin = *shell.settings_skin;
  using enum SettingsControl;
  constexpr DWORD kTextStyle = ES_MULTILINE | ES_READONLY | ES_CENTER;
  InsetText(Add(hwnd, skin, txtInstructions, "EDIT", kInstructions, kTextStyle), 4, 1);
  InsetScrollingText(
      Add(hwnd, skin, txtInstructionsScroll, "EDIT", kInstructions, kTextStyle | WS_VSCROLL), 4, 1);
  const DWORD kLabel = SS_RIGHT | SS_NOPREFIX;
  HWND hide = Add(hwnd, skin, lblHide, "STATIC", "To Hide:", kLabel, true);
  HWND hide_shadow = Add(hwnd, skin, lblHideShadow, "STATIC", "To Hide:", kLabel, true);
  HWND restore = Add(hwnd, skin, lblRstore, "STATIC", "To Restore:", kLabel, true);
  HWND restore_shadow = Add(hwnd, skin, lblRestoreShadow, "STATIC", "To Restore:", kLabel, true);
  Add(hwnd, skin, lblPlus1, "STATIC", "+", SS_CENTER, true);
  Add(hwnd, skin, lblPlus2, "STATIC", "+", SS_CENTER, true);
  for (int i = 0; i < 4; ++i) {
    HWND edit = Add(hwnd, skin, kFields[i], "EDIT", "", ES_READONLY | ES_CENTER | WS_TABSTOP, false,
                    WS_EX_CLIENTEDGE);
    shell.fields[i] = edit;
    auto previous = ::SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FieldProc));
    ::SetPropA(edit, kEditProcProp, reinterpret_cast<HANDLE>(previous));
  }
  Add(hwnd, skin, btnOkay, "BUTTON", "Okay!", BS_DEFPUSHBUTTON | WS_TABSTOP, true);
  HWND drag = CreateDragArea(hwnd, ControlId(lblMouseRegion),
                             PlaceControl(Twips(lblMouseRegion), skin.dpi()));
  KeepAbove(hide_shadow, hide);
  KeepAbove(restore_shadow, restore);
  StackAtBottom({hide_shadow, restore_shadow, drag});
}

LRESULT ControlColour(Shell& shell, HDC dc, HWND control) {
  ControlLook look;
  switch (SettingsControlOf(::GetDlgCtrlID(control))) {
    case SettingsControl::txtInstructions:
    case SettingsControl::txtInstructionsScroll:
      look = kPanelLook;
      break;
    case SettingsControl::lblHide:
    case SettingsControl::lblRstore:
    case SettingsControl::lblPlus1:
    case SettingsControl::lblPlus2:
      look = kCaptionLook;
      break;
    case SettingsControl::lblHideShadow:
    case SettingsControl::lblRestoreShadow:
      look = kShadowLook;
      break;
    default:
      // The capture fields; the one taking keys stands out.
      look.text = RGB(16, 24, 40);
      look.back = ::GetFocus() == control ? RGB(255, 246, 214) : RGB(236, 241, 248);
      break;
  }
  return shell.settings_skin->Colour(dc, look);
}

LRESULT CALLBACK SettingsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) AttachShell(hwnd, lParam);
  Shell* shell = ShellOf(hwnd);
  const bool live = shell != nullptr && shell->model != nullptr && !shell->model->done();
  FollowScreen(hwnd, message, wParam);
  switch (message) {
    case WM_CREATE:
      CreateControls(hwnd, *shell);
      shell->settings_skin->Shape(hwnd);
      return 0;
    case WM_ERASEBKGND:
      shell->settings_skin->PaintBackground(reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      return ControlColour(*shell, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      if (code == EN_SETFOCUS || code == EN_KILLFOCUS) {
        ::InvalidateRect(reinterpret_cast<HWND>(lParam), nullptr, TRUE);
        return 0;
      }
      if (live && (id == ControlId(SettingsControl::btnOkay) || id == IDOK)) {
        shell->model->SettingsOkay();
      }
      if (live && id == IDCANCEL) shell->model->HideSettingsForm();
      return 0;
    }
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
  return CreateFormWindow(instance, owner, SettingsProc, kSettingsClass,
                          "Tarnex Minimizer Settings", kSettingsFormTwips,
                          shell->settings_skin->dpi(), shell);
}

}  // namespace hider::win32
