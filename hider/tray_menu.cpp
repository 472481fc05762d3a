#include "hider/app_names.h"
#include "hider/resolution.h"
#include "hider/subliminal_form.h"

namespace hider {

void SubliminalForm::OnTrayMouse(std::intptr_t x) {
  if (done_) return;
  switch (x) {
    case desktop::kWmLButtonUp: {
      const desktop::Window game = FindGameWindow();
      if (game == desktop::kNoWindow) {
        ShowSettingsForm();
        return;
      }
      chkMinimized = 0;
      desktop_.ShowWindow(game, desktop::kSwRestore);
      desktop_.SetForegroundWindow(game);
      ForgetHiddenGameUnlessElsewhere(game);
      if (DynaOn() && CheckResolution(txtGameScreenWidth, txtGameScreenHeight, 1) &&
          chkScreenResCheck != 0) {
        SwitchToGameSize();
        chkScreenResCheck = 0;
        ClearGameSize();
      }
      return;
    }
    case desktop::kWmLButtonDblClk:
      ShowSettingsForm();
      return;
    case desktop::kWmRButtonUp: {
      // The menu only closes on a click elsewhere when its owner is in front.
      desktop_.SetForegroundWindow(windows_.subliminal);
      desktop::Point at;
      desktop_.GetCursorPos(&at);
      const int command =
          desktop_.TrackPopupMenu(mPopupSys, desktop::kTpmReturnCmd | desktop::kTpmBottomAlign,
                                  at.x, at.y, windows_.subliminal);
      if (command > 0) OnMenuCommand(static_cast<std::uint32_t>(command));
      return;
    }
    default:
      return;
  }
}

void SubliminalForm::OnMenuCommand(std::uint32_t command) {
  if (done_) return;
  if (command == mPopAbout) {
    ShowMainForm();
  } else if (command == mPopRestore) {
    ShowSettingsForm();
  } else if (command == mPopExit) {
    Exit();
  }
}

void SubliminalForm::Exit() {
  if (done_) return;
  const desktop::Window game = FindGameWindow();
  if (game != desktop::kNoWindow) {
    if (DynaOn()) {
      const std::string text =
          "The Dynamic Screen Modifier appears to have been active.  After you've quit " +
          std::string(frmMain.cmbGamesList.text()) +
          ", you might have to manually change your resolution back to " + txtMainScreenWidth +
          "x" + txtMainScreenHeight +
          ".\r\nI'm sorry I couldn't code Tarnex Minimizer to do it for you, but at this point, "
          "it seems impossible to do so. :P";
      desktop_.MessageBoxA(desktop::kNoWindow, text.c_str(), kAppTitle, desktop::kMbOk);
    }
    desktop_.ShowWindow(game, desktop::kSwRestore);
    desktop_.SetForegroundWindow(game);
    if (chkAutoDetectCheck == 1) {
      chkAutoDetectCheck = 0;
      frmMain.cmbGamesList.SelectText(kAutoDetectEntry);
    }
    if (DynaOn() && CheckResolution(txtGameScreenWidth, txtGameScreenHeight, 1) &&
        chkScreenResCheck != 0) {
      SwitchToGameSize();
      chkScreenResCheck = 0;
    }
  }

  // Shown above, or ended; or hidden before the choice changed: shown now.
  ShowHiddenGameElsewhere(game);
  desktop_.KillTimer(windows_.subliminal, kTimerId);
  if (tray_added_) desktop_.Shell_NotifyIconA(desktop::kNimDelete, TrayIconData);
  tray_added_ = false;
  tray_record_.Forget();
  if (chkKeysRegistered == 1) UnregisterGameKeys();
  chkKeysRegistered = 0;
  if (saved_settings_proc_ != 0)
    desktop_.RestoreWindowProc(windows_.settings, saved_settings_proc_);
  saved_settings_proc_ = 0;
  done_ = true;
  desktop_.DestroyWindow(windows_.subliminal);
  desktop_.DestroyWindow(windows_.main);
  desktop_.DestroyWindow(windows_.settings);
  instance_.Release();
}

}  // namespace hider
