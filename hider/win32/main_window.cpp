// frmMain: the about text, the game choice, the three options and "Okay!" on
// its skin.
#include <string>

#include "hider/win32/control_ids.h"
#include "hider/win32/resource_ids.h"
#include "hider/win32/shell.h"

namespace hider::win32 {

namespace {

constexpr const char* kMainClass = "TarnexMinimizerMain";

constexpr const char* kAbout =
    "Tarnex Minimizer is a small program that will allow you to minimize nearly any Tarn based "
    "game anytime, in-game without having to suffer any pesky lag or loading times.\r\n"
    "To customize this program, right-click on the Tarn Logo icon in the Windows System tray and "
    "choose 'Settings'.\r\n\r\n"
    "To close this program, right-click on it's icon in the system tray and choose 'Exit'.  (The "
    "game will automatically restore if it's open.)\r\n\r\n"
    "Happy Fragging!!\r\n"
    "-- the Tarnex Minimizer team";

// Each caption is used twice, for the check box and for the shadow label behind it, so both must
// show the same text.
constexpr const char* kDynaCaption = "Dynamic Screen Resolution Modifier";
constexpr const char* kHideCaption = "Hide this Window on Program Start-up";
constexpr const char* kBootCaption = "Open this Program on Windows Boot-up";

PlacedControl Place(const SkinnedForm& skin, MainControl control) {
  return PlaceControl(Twips(control), skin.dpi());
}

// Creates one child at its layout place, scaled to the skin's dpi. Its id comes from ControlId,
// which lets ControlColour and OnCommand map a message back to the control with MainControlOf.
HWND Add(HWND hwnd, SkinnedForm& skin, MainControl control, const char* window_class,
         const char* text, DWORD style, bool bold = false, DWORD ex_style = 0) {
  const PlacedControl placed = Place(skin, control);
  return CreateChild(hwnd, window_class, text, style, ex_style, ControlId(control), placed,
                     skin.Font(placed.font_size, bold));
}

// Runs inside WM_CREATE, before CreateMainWindow returns and before a model exists. It fills in
// the handles in Shell that other code reaches the controls by, so the skin must already be in
// place.
void CreateControls(HWND hwnd, Shell& shell) {
  SkinnedForm& skin = *shell.main_skin;
  using enum MainControl;
  constexpr DWORD kAboutStyle = ES_MULTILINE | ES_READONLY | ES_CENTER;
  HWND about = Add(hwnd, skin, txtAbout, "EDIT", kAbout, kAboutStyle);
  // Both boxes hold the same text; only this one has a scroll bar.
  HWND about_scroll = Add(hwnd, skin, txtAboutScroll, "EDIT", kAbout, kAboutStyle | WS_VSCROLL);
  InsetText(about, 5, 6);
  InsetScrollingText(about_scroll, 5, 6);
  shell.combo =
      Add(hwnd, skin, cmbGamesList, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
  // The entries go in unsorted, in table order, because OnCommand passes the combo's index
  // straight to the model as the list index. A sorting style would make the two disagree.
  for (std::string_view entry : kGamesListEntries) {
    // CB_ADDSTRING needs a terminated string, which a string_view does not promise.
    const std::string text(entry);
    ::SendMessageA(shell.combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  // Taller than the list's own height: the drop-down part.
  RECT r{};
  ::GetWindowRect(shell.combo, &r);
  ::SetWindowPos(shell.combo, nullptr, 0, 0, r.right - r.left, 300,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Three states, as the model greys this box with the value 2 while a game runs. The styles here
  // are not the automatic ones: OnCommand works out the new value in the model.
  shell.chk_dyna =
      Add(hwnd, skin, chkDynaScreenResMod, kCheckBoxClass, kDynaCaption, BS_3STATE | WS_TABSTOP);
  shell.chk_hide =
      Add(hwnd, skin, chkShowWinCheck, kCheckBoxClass, kHideCaption, BS_CHECKBOX | WS_TABSTOP);
  shell.chk_boot =
      Add(hwnd, skin, chkRebootCheck, kCheckBoxClass, kBootCaption, BS_CHECKBOX | WS_TABSTOP);
  Add(hwnd, skin, btnOkay, "BUTTON", "Okay!", BS_DEFPUSHBUTTON | WS_TABSTOP, true);
  // Once the boxes are transparent, the shadows show through their gaps.
  HWND shadows[3] = {Add(hwnd, skin, lblDynaScreenMod, "STATIC", kDynaCaption, SS_LEFT),
                     Add(hwnd, skin, lblHideOnStartUp, "STATIC", kHideCaption, SS_LEFT),
                     Add(hwnd, skin, lblOpenOnStartUp, "STATIC", kBootCaption, SS_LEFT)};
  KeepAbove(shadows[0], shell.chk_dyna);
  KeepAbove(shadows[1], shell.chk_hide);
  KeepAbove(shadows[2], shell.chk_boot);
  shell.actual_game = Add(hwnd, skin, txtActualGame, "EDIT", "", ES_READONLY | ES_AUTOHSCROLL);
  HWND drag = CreateDragArea(hwnd, ControlId(lblMouseRegion), Place(skin, lblMouseRegion));
  StackAtBottom({shadows[0], shadows[1], shadows[2], drag});
}

// The shadow caption behind a check box.
MainControl ShadowOf(MainControl box) {
  // Called only for the three check boxes, so the default case stands for chkRebootCheck.
  switch (box) {
    case MainControl::chkDynaScreenResMod:
      return MainControl::lblDynaScreenMod;
    case MainControl::chkShowWinCheck:
      return MainControl::lblHideOnStartUp;
    default:
      return MainControl::lblOpenOnStartUp;
  }
}

// A transparent box's background is what lies behind it: the skin and its
// shadow caption, drawn into the box's own DC before it draws its mark and
// caption. So every repaint looks the same, where text drawn over its own
// last picture would thicken.
void PaintBehind(Shell& shell, HDC dc, HWND box, MainControl which) {
  // Shifts the origin so that main-window coordinates can be used in the box's DC. For a box at
  // 40,300 the origin moves by -40,-300, and the skin's pixel at 40,300 lands on the box's 0,0.
  POINT at{0, 0};
  ::MapWindowPoints(box, shell.main, &at, 1);
  // The old origin is restored at the end, since the box goes on drawing its mark and caption in
  // this DC.
  POINT previous{};
  ::OffsetViewportOrgEx(dc, -at.x, -at.y, &previous);
  shell.main_skin->PaintBackground(dc);
  HWND shadow = ::GetDlgItem(shell.main, ControlId(ShadowOf(which)));
  if (shadow != nullptr && ::IsWindowVisible(shadow)) {
    // The shadow draws itself from its own 0,0, so its place is added to the shift: at 42,302
    // behind a box at 40,300 it starts at 2,2.
    POINT from{0, 0};
    ::MapWindowPoints(shadow, shell.main, &from, 1);
    ::OffsetViewportOrgEx(dc, from.x, from.y, nullptr);
    ::SendMessageA(shadow, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  }
  ::SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

// Answers the WM_CTLCOLOR messages: chooses a look by the child's id and lets the skin apply it to
// the DC and supply the result. For a transparent check box it also paints the background, so it
// has to run on each repaint of the box.
LRESULT ControlColour(Shell& shell, HDC dc, HWND control) {
  SkinnedForm& skin = *shell.main_skin;
  ControlLook look;
  switch (MainControlOf(::GetDlgCtrlID(control))) {
    case MainControl::txtAbout:
    case MainControl::txtAboutScroll:
      look = kPanelLook;
      break;
    case MainControl::chkDynaScreenResMod:
    case MainControl::chkShowWinCheck:
    case MainControl::chkRebootCheck:
      // The face colour until the first tick sees the window, then the skin.
      look = shell.checks_transparent() ? kCaptionLook : ControlLook{RGB(255, 255, 255)};
      look.button_face = !shell.checks_transparent();
      if (shell.checks_transparent()) {
        PaintBehind(shell, dc, control, MainControlOf(::GetDlgCtrlID(control)));
      }
      break;
    case MainControl::lblDynaScreenMod:
    case MainControl::lblHideOnStartUp:
    case MainControl::lblOpenOnStartUp:
      look = kShadowLook;
      break;
    // Reached by txtActualGame, and by ids outside the form, which MainControlOf turns into
    // kCount.
    default:
      look.text = ::GetSysColor(COLOR_WINDOWTEXT);
      look.back = ::GetSysColor(COLOR_WINDOW);
      break;
  }
  return skin.Colour(dc, look);
}

// Passes the user's action on to the model. It uses shell.model unchecked, so MainProc calls it
// only while the model is live.
void OnCommand(Shell& shell, int id, int code) {
  SubliminalForm& model = *shell.model;
  MainForm& form = model.frmMain;
  // Enter and Escape arrive through IsDialogMessageA as IDOK and IDCANCEL. Those are 1 and 2,
  // below kMainIdBase, so they cannot be taken for a control's id.
  if (id == IDOK || id == IDCANCEL || id == ControlId(MainControl::btnOkay)) {
    model.HideMainForm();
    return;
  }
  switch (MainControlOf(id)) {
    case MainControl::cmbGamesList:
      // A combo box also reports events such as opening and closing its list; only a changed
      // selection matters here.
      if (code == CBN_SELCHANGE) {
        const auto index = ::SendMessageA(shell.combo, CB_GETCURSEL, 0, 0);
        form.cmbGamesList.SetListIndex(static_cast<int>(index));
      }
      return;
    case MainControl::chkDynaScreenResMod:
      // Toggles between 0 and 1; a value of 2 would also go to 0.
      form.chkDynaScreenResMod.SetValue(form.chkDynaScreenResMod.value() == 0 ? 1 : 0);
      return;
    case MainControl::chkShowWinCheck:
      form.chkShowWinCheck.SetValue(form.chkShowWinCheck.value() == 0 ? 1 : 0);
      return;
    case MainControl::chkRebootCheck:
      form.chkRebootCheck.SetValue(form.chkRebootCheck.value() == 0 ? 1 : 0);
      return;
    default:
      return;
  }
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE comes before WM_CREATE, which already needs the shell.
  if (message == WM_NCCREATE) AttachShell(hwnd, lParam);
  Shell* shell = ShellOf(hwnd);
  // False while the window is being created, once the model is done, and after WinMain has cleared
  // the pointer. Commands and closing are then swallowed, while painting, which needs only the
  // skin, goes on.
  const bool live = shell != nullptr && shell->model != nullptr && !shell->model->done();
  FollowScreen(hwnd, message, wParam);
  switch (message) {
    case WM_CREATE:
      CreateControls(hwnd, *shell);
      shell->main_skin->Shape(hwnd);
      return 0;
    case WM_ERASEBKGND:
      shell->main_skin->PaintBackground(reinterpret_cast<HDC>(wParam));
      // Nonzero tells Windows that the background is already erased.
      return 1;
    // Read-only edit boxes ask for their colours with this message rather than WM_CTLCOLOREDIT, so
    // the about texts come through here.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      return ControlColour(*shell, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_COMMAND:
      if (live) OnCommand(*shell, LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CLOSE:
      // Closing only hides it, as "Okay!" does.
      if (live) shell->model->HideMainForm();
      return 0;
    default:
      return ::DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

// The shell travels as the creation parameter that AttachShell stores. Its main_skin must be set
// beforehand, because the dpi is read here and the controls are built during this call.
HWND CreateMainWindow(HINSTANCE instance, HWND owner, Shell* shell) {
  return CreateFormWindow(instance, owner, MainProc, kMainClass, "Tarnex Minimizer Main",
                          kMainFormTwips, shell->main_skin->dpi(), shell);
}

}  // namespace hider::win32
