/*
 * Keeps the chosen game, its stored settings and the tray in step. A pick from the list or a
 * detected window sets the choice, and the tray picture is then looked up by caption.
 */
#include "hider/game_scan.h"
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
  const GameRow* found = FindFirstRunningGame(desktop_);
  // The idle look, unless the very first row is the one found.
  if (found != &kGames.front()) {
    SetTrayIcon(Picture::picTarnOff);
    SetTip("Tarnex Minimizer - Auto Game Detection Enabled");
  }
  if (found != nullptr) {
    frmMain.cmbGamesList.SelectText(found->title);
    // Set after the selection because cmbGamesList_Click clears this flag.
    chkAutoDetectCheck = 1;
  }
  ModifyTray();
}

void SubliminalForm::UpdateTrayState(bool active) {
  // The detection caption " " has no row, so the tray picture then stays as it was.
  if (const GameRow* row = GameByCaption(frmMain.txtActualGame)) {
    SetTrayIcon(active ? row->on : row->off);
  }
  SetTip(frmMain.cmbGamesList.text(), active ? " - ACTIVE" : " - INACTIVE");
  ModifyTray();
}

}  // namespace hider
