// frmSubliminal: the hidden control window. It owns the tray icon, the watch
// timer and the run-time state, and holds the two visible forms.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "desktop/desktop.h"
#include "hider/games.h"
#include "hider/hidden_game.h"
#include "hider/instance_lock.h"
#include "hider/main_form.h"
#include "hider/registry_hacker.h"
#include "hider/settings_form.h"
#include "hider/settings_store.h"
#include "hider/tray_record.h"

namespace hider {

// The run-time state; flags are 0/1, sizes decimal texts, "" = not recorded.
struct WatchState {
  int chkMinimized = 0;
  int chkKeysRegistered = 0;
  int chkGameOnCheck = 0;
  int chkScreenResCheck = 0;
  int chkAutoDetectCheck = 0;
  int chkTransCheck = 0;
  std::string txtMainScreenWidth;
  std::string txtMainScreenHeight;
  std::string txtGameScreenWidth;
  std::string txtGameScreenHeight;
};

// The windows the shell made for the three forms.
struct FormWindows {
  desktop::Window subliminal = desktop::kNoWindow;
  desktop::Window main = desktop::kNoWindow;
  desktop::Window settings = desktop::kNoWindow;
};

using PictureIcons = std::array<desktop::IconHandle, kPictureCount>;

class SubliminalForm : public WatchState, private desktop::MessageHandler {
 public:
  static constexpr std::uint32_t kTrayId = 1;
  static constexpr std::uint32_t kTrayCallback = desktop::kWmMouseMove;
  static constexpr std::uintptr_t kTimerId = 1;
  static constexpr std::uint32_t kFirstInterval = 500;
  static constexpr std::uint32_t kFastInterval = 150;
  // Commands of the tray menu mPopupSys.
  static constexpr std::uint32_t mPopAbout = 1;
  static constexpr std::uint32_t mPopRestore = 2;
  static constexpr std::uint32_t mPopExit = 3;

  SubliminalForm(desktop::Desktop& desktop, FormWindows windows, const PictureIcons& icons);
  ~SubliminalForm() override;
  SubliminalForm(const SubliminalForm&) = delete;
  SubliminalForm& operator=(const SubliminalForm&) = delete;

  // Start-up; false when another instance runs (the caller ends at once).
  bool Load();
  // One tmrMain event.
  void Tick();
  // The tray callback; x is the mouse message of the icon.
  void OnTrayMouse(std::intptr_t x);
  // A command of the tray menu.
  void OnMenuCommand(std::uint32_t command);
  // Explorer came back: the tray lost our icon.
  void OnTaskbarCreated();
  // The session ends (log-off or shutdown): a hidden game is shown and the
  // desktop's mode put back, as the exit would.
  void OnEndSession();
  // The exit sequence; afterwards the windows are gone and done() is true.
  void Exit();
  bool done() const { return done_; }

  // The replacement window procedure of frmSettings.
  std::intptr_t HotKeyWindowProc(desktop::Window window, std::uint32_t message,
                                 std::uintptr_t wParam, std::intptr_t lParam);
  void HandleHotKey(int id);

  // Handlers of frmMain's controls (they run on every change of the value).
  void cmbGamesList_Click();
  void chkDynaScreenResMod_Click();
  void chkShowWinCheck_Click();
  void chkRebootCheck_Click();
  // "Okay!" of frmSettings: false (and a message) when the keys are refused.
  bool SettingsOkay();

  void DetectGame();
  void UpdateTrayState(bool active);

  void ShowMainForm();
  void HideMainForm();
  void ShowSettingsForm();
  void HideSettingsForm();

  MainForm frmMain;
  SettingsForm frmSettings;
  desktop::TrayIconData TrayIconData;
  desktop::MenuHandle mPopupSys = 0;
  std::uint32_t tmrMainInterval = kFirstInterval;

 private:
  std::intptr_t OnMessage(desktop::Window window, std::uint32_t message, std::uintptr_t wParam,
                          std::intptr_t lParam) override {
    return HotKeyWindowProc(window, message, wParam, lParam);
  }

  // FindWindowA on txtActualGame; the blank caption of detection is no game.
  desktop::Window FindGameWindow();
  bool DynaOn() const { return frmMain.chkDynaScreenResMod.value() != 0; }
  void SwitchToGameSize();
  void ClearGameSize();
  void SetTrayIcon(Picture picture);
  void SetTip(std::string_view text, std::string_view suffix = {});
  // Hands TrayIconData to the tray when it changed since the tray took it.
  void ModifyTray() { tray_record_.Modify(desktop_, TrayIconData); }
  void UnregisterGameKeys();
  void RecordHiddenGame(desktop::Window game);
  void ForgetHiddenGame();
  // Forgets the record unless it names a game other than `chosen` that is
  // still hidden: a game hidden before the choice changed must stay found.
  void ForgetHiddenGameUnlessElsewhere(desktop::Window chosen);
  // Shows the recorded game when it is another than `chosen` and still hidden.
  void ShowHiddenGameElsewhere(desktop::Window chosen);
  void RegisterStoredKeys();
  std::string StartupPath();

  desktop::Desktop& desktop_;
  FormWindows windows_;
  PictureIcons icons_;
  SettingsStore settings_;
  Registryhacker registry_;
  HiddenGameRecord hidden_record_{settings_};
  // What the record in the settings holds, while it holds one.
  std::optional<HiddenGame> hidden_;
  InstanceLock instance_;
  desktop::WindowProcRef saved_settings_proc_ = 0;
  bool tray_added_ = false;
  TrayRecord tray_record_;
  bool ticking_ = false;
  bool dyna_warning_open_ = false;
  bool done_ = false;
};

}  // namespace hider
