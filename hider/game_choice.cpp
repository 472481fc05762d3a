#include "hider/subliminal_form.h"

namespace hider {

void SubliminalForm::cmbGamesList_Click() {
  const std::string_view text = frmMain.cmbGamesList.text();
  if (text == kAutoDetectEntry) {
    frmMain.txtActualGame.assign(kAutoDetectCaption.data(), kAutoDetectCaption.size());
  } else if (const GameRow* row = GameByTitle(text)) {
    frmMain.txtActualGame.assign(row->caption.data(), row->caption.size());
  }
  settings_.Write("currentgame", frmMain.txtActualGame);
  settings_.Write("currentgame_display", std::string(text));
  chkAutoDetectCheck = 0;
}

void SubliminalForm::DetectGame() {
  for (const GameRow& row : kGames) {
    // The table's captions are literals, so data() ends in a NUL.
    if (desktop_.FindWindowA(nullptr, row.caption.data()) != desktop::kNoWindow) {
      frmMain.cmbGamesList.SelectText(row.title);
      chkAutoDetectCheck = 1;
      break;
    }
    SetTrayIcon(Picture::picTarnOff);
    SetTip("Tarnex Minimizer - Auto Game Detection Enabled");
  }
  desktop_.Shell_NotifyIconA(desktop::kNimModify, TrayIconData);
}

void SubliminalForm::UpdateTrayState(bool active) {
  if (const GameRow* row = GameByCaption(frmMain.txtActualGame)) {
    SetTrayIcon(active ? row->on : row->off);
  }
  SetTip(frmMain.cmbGamesList.text(), active ? " - ACTIVE" : " - INACTIVE");
  desktop_.Shell_NotifyIconA(desktop::kNimModify, TrayIconData);
}

}  // namespace hider
