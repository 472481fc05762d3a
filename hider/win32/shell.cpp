#include "hider/win32/shell.h"

#include "hider/win32/region.h"

namespace hider::win32 {

namespace {

int CheckState(int value) {
  return value == 2 ? BST_INDETERMINATE : value == 1 ? BST_CHECKED : BST_UNCHECKED;
}

}  // namespace

void Shell::MakeCheckBoxesTransparent() {
  // Cutting the face colour out of a box's region would also cut its clicks:
  // whatever lies behind the gaps would take them. So each box keeps its
  // whole rectangle and stops painting a background (the window's colour
  // answer turns transparent), which shows the skin and the shadow captions.
  for (HWND box : {chk_dyna, chk_hide, chk_boot}) MakeControlTransparent(box, false);
  ::RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Shell::ShowModel() {
  if (model == nullptr || model->done()) return;
  const MainForm& form = model->frmMain;
  if (form.cmbGamesList.list_index() != shown_.list_index) {
    shown_.list_index = form.cmbGamesList.list_index();
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(shown_.list_index), 0);
  }
  if (form.chkDynaScreenResMod.value() != shown_.dyna) {
    shown_.dyna = form.chkDynaScreenResMod.value();
    ::SendMessageA(chk_dyna, BM_SETCHECK, static_cast<WPARAM>(CheckState(shown_.dyna)), 0);
  }
  if (form.chkDynaScreenResMod.enabled() != shown_.dyna_enabled) {
    shown_.dyna_enabled = form.chkDynaScreenResMod.enabled();
    ::EnableWindow(chk_dyna, shown_.dyna_enabled ? TRUE : FALSE);
  }
  if (form.chkShowWinCheck.value() != shown_.hide_on_start) {
    shown_.hide_on_start = form.chkShowWinCheck.value();
    ::SendMessageA(chk_hide, BM_SETCHECK, static_cast<WPARAM>(CheckState(shown_.hide_on_start)), 0);
  }
  if (form.chkRebootCheck.value() != shown_.start_on_boot) {
    shown_.start_on_boot = form.chkRebootCheck.value();
    ::SendMessageA(chk_boot, BM_SETCHECK, static_cast<WPARAM>(CheckState(shown_.start_on_boot)), 0);
  }
  if (form.txtActualGame != shown_.actual_game) {
    shown_.actual_game = form.txtActualGame;
    ::SetWindowTextA(actual_game, shown_.actual_game.c_str());
  }
  for (int i = 0; i < 4; ++i) {
    const std::string* text = FieldText(i);
    if (text != nullptr && *text != shown_.keys[i]) {
      shown_.keys[i] = *text;
      ::SetWindowTextA(fields[i], text->c_str());
    }
  }
  if (model->chkTransCheck == 1 && !shown_.transparent) {
    shown_.transparent = true;  // before the repaint, which asks for the look
    MakeCheckBoxesTransparent();
  }
}

}  // namespace hider::win32
