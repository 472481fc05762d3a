#include "hider/hotkeys.h"
#include "hider/resolution.h"
#include "hider/subliminal_form.h"

namespace hider {

desktop::Window SubliminalForm::FindGameWindow() {
  const std::string& caption = frmMain.txtActualGame;
  // Detection's blank caption names no game; a stray window titled " " must
  // not be taken for one.
  if (caption.empty() || caption == kAutoDetectCaption) return desktop::kNoWindow;
  return desktop_.FindWindowA(nullptr, caption.c_str());
}

void SubliminalForm::UnregisterGameKeys() {
  desktop_.UnregisterHotKey(windows_.settings, kHideKeyId);
  desktop_.UnregisterHotKey(windows_.settings, kRestoreKeyId);
}

void SubliminalForm::ClearGameSize() {
  txtGameScreenWidth.clear();
  txtGameScreenHeight.clear();
}

void SubliminalForm::Tick() {
  // Message boxes of a tick dispatch timer messages: ticks must not nest.
  if (done_ || ticking_) return;
  ticking_ = true;
  struct Unset {
    bool& flag;
    ~Unset() { flag = false; }
  } unset{ticking_};

  if (chkTransCheck != 1 && frmMain.visible) {
    chkTransCheck = 1;
    tmrMainInterval = kFastInterval;
    desktop_.SetTimer(windows_.subliminal, kTimerId, tmrMainInterval);
  }

  CheckBox& dyna = frmMain.chkDynaScreenResMod;
  const desktop::Window game = FindGameWindow();
  if (game != desktop::kNoWindow) {
    // Shown by someone else (`/restore`, the user): hidden no more.
    if (chkMinimized == 1 && desktop_.IsWindowVisible(game)) {
      chkMinimized = 0;
      ForgetHiddenGameUnlessElsewhere(game);
    }
    UpdateTrayState(true);
    if (chkKeysRegistered != 1) {
      RegisterGameKeys(desktop_, windows_.settings, frmSettings.txtHideKeyz,
                       frmSettings.txtHideChar, frmSettings.txtRestoreKeyz,
                       frmSettings.txtRestoreChar);
      // Set even after a failure: its message comes once per game run.
      chkKeysRegistered = 1;
    }
    if (DynaOn() && !txtGameScreenWidth.empty() && !txtGameScreenHeight.empty()) {
      NormaliseSize(txtGameScreenWidth, txtGameScreenHeight);
    }
    if (dyna.value() == 1) {
      dyna.SetValue(2);
      dyna.SetEnabled(false);
    }
    chkGameOnCheck = 1;
    return;
  }

  if (chkKeysRegistered == 1) {
    UnregisterGameKeys();
    chkKeysRegistered = 0;
  }
  // A game that ended while hidden is hidden no more; left set, the flag would
  // swallow the first hide key of its next run.
  chkMinimized = 0;
  ForgetHiddenGameUnlessElsewhere(desktop::kNoWindow);
  if (DynaOn() && chkGameOnCheck != 0 && txtGameScreenWidth.empty() &&
      txtGameScreenHeight.empty()) {
    // The game went away while shown: give the desktop its size back.
    const int width = SizeValue(txtMainScreenWidth);
    const int height = SizeValue(txtMainScreenHeight);
    if (width > 0 && height > 0) ChangeResolution(desktop_, width, height);
    ClearGameSize();
    if (dyna.value() == 2) {
      dyna.SetValue(1);
      dyna.SetEnabled(true);
    }
  }
  if (chkAutoDetectCheck == 1) {
    chkAutoDetectCheck = 0;
    frmMain.cmbGamesList.SelectText(kAutoDetectEntry);
  }
  if (frmMain.cmbGamesList.text() != kAutoDetectEntry) {
    UpdateTrayState(false);
  } else {
    DetectGame();
  }
  chkGameOnCheck = 0;
}

}  // namespace hider
