/*
 * Hides and restores the game on hot keys and takes new keys from the settings form.
 * HotKeyWindowProc picks the hot-key messages out of the window's traffic and hands them to
 * HandleHotKey, which switches the display and the window together. SettingsOkay checks the chosen
 * keys and stores them.
 */
#include "hider/app_names.h"
#include "hider/hotkeys.h"
#include "hider/resolution.h"
#include "hider/subliminal_form.h"

namespace hider {

std::intptr_t SubliminalForm::HotKeyWindowProc(desktop::Window window, std::uint32_t message,
                                               std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == desktop::kWmHotKey) {
    HandleHotKey(static_cast<int>(wParam & 0xFF));
    return 1;
  }
  // Everything else goes to the procedure saved earlier, so the window keeps its normal behaviour.
  return desktop_.CallWindowProcA(saved_settings_proc_, window, message, wParam, lParam);
}

void SubliminalForm::SwitchToGameSize() {
  ChangeResolution(desktop_, SizeValue(txtGameScreenWidth), SizeValue(txtGameScreenHeight));
}

void SubliminalForm::HandleHotKey(int id) {
  if (done_) return;
  const desktop::Window game = FindGameWindow();
  desktop_.RunPendingMessages();
  // An exit among those messages has shown the game for good.
  if (done_) return;
  if (id == kHideKeyId) {
    // A second hide would read the desktop's size over the game's size, and restoring would then
    // use the wrong mode.
    if (chkMinimized == 1 || game == desktop::kNoWindow) return;
    if (DynaOn()) {
      // Must come before the resolution changes, while the screen still has the size the game runs
      // in.
      ReadScreenSize(desktop_, txtGameScreenWidth, txtGameScreenHeight);
      NormaliseSize(txtGameScreenWidth, txtGameScreenHeight);
    }
    if (DynaOn() && !txtMainScreenWidth.empty() && !txtMainScreenHeight.empty()) {
      chkScreenResCheck = 1;
      if (CheckResolution(txtMainScreenWidth, txtMainScreenHeight, 1)) {
        ChangeResolution(desktop_, SizeValue(txtMainScreenWidth), SizeValue(txtMainScreenHeight));
      }
    }
    // Recorded first: should the program die now, the next start shows it.
    RecordHiddenGame(game);
    desktop_.ShowWindow(game, desktop::kSwHide);
    desktop_.SetForegroundWindow(windows_.settings);
    chkMinimized = 1;
  } else if (id == kRestoreKeyId) {
    if (game != desktop::kNoWindow) {
      desktop_.ShowWindow(game, desktop::kSwRestore);
      desktop_.SetForegroundWindow(game);
      if (DynaOn()) {
        // SwitchToGameSize reads the size texts, so it has to run before ClearGameSize.
        if (CheckResolution(txtGameScreenWidth, txtGameScreenHeight, 1)) SwitchToGameSize();
        chkScreenResCheck = 0;
        ClearGameSize();
      }
    }
    // Cleared even when no game window was found, so that the next hide key is not ignored.
    chkMinimized = 0;
    ForgetHiddenGameUnlessElsewhere(game);
  }
}

void SubliminalForm::RegisterStoredKeys() {
  RegisterGameKeys(desktop_, windows_.settings, settings_.ReadOr("HideTarnFunc", "Control"),
                   settings_.ReadOr("HideTarnKey", "Z"),
                   settings_.ReadOr("ShowTarnFunc", "Control+Shift"),
                   settings_.ReadOr("ShowTarnKey", "Z"));
}

bool SubliminalForm::SettingsOkay() {
  UnregisterGameKeys();
  const char* refusal = nullptr;
  if (frmSettings.txtHideChar == "None" || frmSettings.txtHideKeyz == "None") {
    refusal = "Error: Please enter something into the Hot Key field to Hide the game!";
  } else if (frmSettings.txtRestoreChar == "None" || frmSettings.txtRestoreKeyz == "None") {
    refusal = "Error: Please enter something into the Hot Key field to Restore the game!";
  } else if (frmSettings.txtHideChar == frmSettings.txtRestoreChar &&
             frmSettings.txtHideKeyz == frmSettings.txtRestoreKeyz) {
    refusal =
        "Error: You cannot assign the same key commands to both show and hide the game! Bad! "
        "Smite! Evil!";
  }
  if (refusal != nullptr) {
    desktop_.MessageBoxA(desktop::kNoWindow, refusal, kAppTitle, desktop::kMbIconError);
    // The keys in force stay in force: without them a hidden game would come
    // back only from the tray for the rest of the game run.
    if (chkKeysRegistered == 1) RegisterStoredKeys();
    return false;
  }
  // The Keyz texts are the modifiers and go to the Func values; the Char texts are the keys
  // themselves. RegisterStoredKeys reads them back under the same names.
  settings_.Write("HideTarnFunc", frmSettings.txtHideKeyz);
  settings_.Write("ShowTarnFunc", frmSettings.txtRestoreKeyz);
  settings_.Write("HideTarnKey", frmSettings.txtHideChar);
  settings_.Write("ShowTarnKey", frmSettings.txtRestoreChar);
  // Matches the keys having been unregistered at the top; the new ones are stored here but not
  // registered.
  chkKeysRegistered = 0;
  HideSettingsForm();
  return true;
}

}  // namespace hider
