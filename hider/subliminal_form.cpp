#include "hider/subliminal_form.h"

#include <algorithm>
#include <cstring>

#include "hider/app_names.h"
#include "hider/number_text.h"
#include "hider/resolution.h"

namespace hider {

SubliminalForm::SubliminalForm(desktop::Desktop& desktop, FormWindows windows,
                               const PictureIcons& icons)
    : desktop_(desktop),
      windows_(windows),
      icons_(icons),
      settings_(desktop),
      registry_(desktop),
      instance_(desktop) {
  frmMain.hwnd = windows.main;
  frmSettings.hwnd = windows.settings;
  frmMain.cmbGamesList.on_click = [this] { cmbGamesList_Click(); };
  frmMain.chkDynaScreenResMod.on_click = [this] { chkDynaScreenResMod_Click(); };
  frmMain.chkShowWinCheck.on_click = [this] { chkShowWinCheck_Click(); };
  frmMain.chkRebootCheck.on_click = [this] { chkRebootCheck_Click(); };
  mPopupSys = desktop_.CreatePopupMenu();
  desktop_.AppendMenuA(mPopupSys, desktop::kMfString, mPopAbout, "&Main...");
  desktop_.AppendMenuA(mPopupSys, desktop::kMfString, mPopRestore, "&Settings...");
  desktop_.AppendMenuA(mPopupSys, desktop::kMfString, mPopExit, "&Exit");
}

SubliminalForm::~SubliminalForm() {
  // Ended without the exit sequence: at least leave no icon, keys or hook.
  if (tray_added_) desktop_.Shell_NotifyIconA(desktop::kNimDelete, TrayIconData);
  if (chkKeysRegistered == 1) UnregisterGameKeys();
  if (saved_settings_proc_ != 0)
    desktop_.RestoreWindowProc(windows_.settings, saved_settings_proc_);
  if (mPopupSys != 0) desktop_.DestroyMenu(mPopupSys);
}

bool SubliminalForm::Load() {
  if (!instance_.Acquire(kInstanceMutex)) {
    desktop_.MessageBoxA(desktop::kNoWindow, "Tarnex Minimizer is already open!", kAppTitle,
                         desktop::kMbIconWarning);
    return false;
  }
  // A game hidden by an earlier run that ended without giving it back.
  RescueHiddenGame(desktop_, settings_);
  desktop_.ShowWindow(windows_.subliminal, desktop::kSwHide);

  TrayIconData = {};
  TrayIconData.cbSize = 88;
  TrayIconData.hWnd = windows_.subliminal;
  TrayIconData.uID = kTrayId;
  TrayIconData.uFlags = desktop::kNifMessage | desktop::kNifIcon | desktop::kNifTip;
  TrayIconData.uCallbackMessage = kTrayCallback;
  SetTrayIcon(Picture::picTarnOff);
  SetTip("Tarnex Minimizer: INACTIVE");
  tray_added_ = tray_record_.Add(desktop_, TrayIconData);

  frmSettings.txtHideKeyz = settings_.ReadOrDefault("HideTarnFunc", "Control");
  frmSettings.txtRestoreKeyz = settings_.ReadOrDefault("ShowTarnFunc", "Control+Shift");
  frmSettings.txtHideChar = settings_.ReadOrDefault("HideTarnKey", "Z");
  frmSettings.txtRestoreChar = settings_.ReadOrDefault("ShowTarnKey", "Z");
  const std::string display =
      settings_.ReadOrDefault("currentgame_display", std::string(kAutoDetectEntry).c_str());
  ListBox& list = frmMain.cmbGamesList;
  // A stored entry the list lacks finds nothing selected yet: fall back to
  // detection rather than run with an empty choice.
  if (!list.SelectText(display) && list.list_index() == ListBox::kNone) {
    list.SelectText(kAutoDetectEntry);
  }
  frmMain.txtActualGame = settings_.ReadOrDefault("currentgame", "Tarn 3: Ringfall");
  const std::string hide_on_start = settings_.ReadOrDefault("hidewinonstart", "0");
  frmMain.chkShowWinCheck.SetValue(ParseNumber(hide_on_start) == 1 ? 1 : 0);
  const std::string start_on_boot = settings_.ReadOrDefault("startonboot", "0");
  frmMain.chkRebootCheck.SetValue(ParseNumber(start_on_boot) == 1 ? 1 : 0);
  // Anything but "0" or "1" in a box's value is rewritten as what the box shows.
  if (hide_on_start != "0" && hide_on_start != "1") {
    settings_.Write("hidewinonstart", NumberText(frmMain.chkShowWinCheck.value()));
  }
  if (start_on_boot != "0" && start_on_boot != "1") {
    settings_.Write("startonboot", NumberText(frmMain.chkRebootCheck.value()));
  }

  if (ParseNumber(hide_on_start) != 1) ShowMainForm();

  saved_settings_proc_ = desktop_.SubclassWindow(windows_.settings, this);

  const std::string dyna = settings_.Read("DynaScreen");
  if (const auto value = ParseNumber(dyna)) {
    // The box has three states; any other number counts as on.
    frmMain.chkDynaScreenResMod.SetValue(*value >= 0 && *value <= 2 ? *value : 1);
  } else if (settings_.Exists("DynaScreen")) {
    // No number: back to its default, never stored (so the warning comes once).
    settings_.Delete("DynaScreen");
  }

  ReadScreenSize(desktop_, txtMainScreenWidth, txtMainScreenHeight);
  if (txtMainScreenWidth == txtMainScreenHeight || txtMainScreenWidth.empty()) {
    txtMainScreenWidth = WidthForHeight(txtMainScreenHeight);
  }

  tmrMainInterval = kFirstInterval;
  desktop_.SetTimer(windows_.subliminal, kTimerId, tmrMainInterval);
  return true;
}

void SubliminalForm::ShowMainForm() {
  desktop_.ShowWindow(windows_.main, desktop::kSwShowNormal);
  desktop_.SetForegroundWindow(windows_.main);
  frmMain.visible = true;
}

void SubliminalForm::ShowSettingsForm() {
  desktop_.ShowWindow(windows_.settings, desktop::kSwShowNormal);
  desktop_.SetForegroundWindow(windows_.settings);
  frmSettings.visible = true;
}

void SubliminalForm::HideMainForm() {
  desktop_.ShowWindow(windows_.main, desktop::kSwHide);
  frmMain.visible = false;
}

void SubliminalForm::HideSettingsForm() {
  desktop_.ShowWindow(windows_.settings, desktop::kSwHide);
  frmSettings.visible = false;
}

void SubliminalForm::chkShowWinCheck_Click() {
  settings_.Write("hidewinonstart", NumberText(frmMain.chkShowWinCheck.value()));
}

void SubliminalForm::chkRebootCheck_Click() {
  settings_.Write("startonboot", NumberText(frmMain.chkRebootCheck.value()));
  if (frmMain.chkRebootCheck.value() == 1) {
    registry_.AddStartupEntry(kAppTitle, StartupPath());
  } else {
    registry_.RemoveStartupEntry(kAppTitle);
  }
}

std::string SubliminalForm::StartupPath() {
  const std::string module = desktop_.GetModuleFileNameA();
  const std::size_t slash = module.find_last_of('\\');
  std::string folder = slash == std::string::npos ? std::string() : module.substr(0, slash);
  std::string base = slash == std::string::npos ? module : module.substr(slash + 1);
  const std::size_t dot = base.find_last_of('.');
  if (dot != std::string::npos) base.resize(dot);
  std::string path = folder;
  if (!path.empty() && path.back() != '\\') path += '\\';
  path += base + ".EXE";
  // Quoted, so a folder with blanks does not start another program.
  return "\"" + path + "\"";
}

void SubliminalForm::SetTrayIcon(Picture picture) {
  TrayIconData.hIcon = icons_[static_cast<std::size_t>(picture)];
}

void SubliminalForm::SetTip(std::string_view text, std::string_view suffix) {
  char* tip = TrayIconData.szTip;
  constexpr std::size_t kRoom = sizeof TrayIconData.szTip - 1;
  const std::size_t first = std::min(text.size(), kRoom);
  // An empty view may hold no pointer at all.
  if (first > 0) std::memcpy(tip, text.data(), first);
  const std::size_t second = std::min(suffix.size(), kRoom - first);
  if (second > 0) std::memcpy(tip + first, suffix.data(), second);
  const std::size_t end = first + second;
  tip[end] = '\0';
  std::memset(tip + end + 1, ' ', sizeof TrayIconData.szTip - end - 1);
}

void SubliminalForm::RecordHiddenGame(desktop::Window game) {
  // One record: a game hidden before under another choice comes back rather
  // than being lost behind this one.
  ShowHiddenGameElsewhere(game);
  HiddenGame record;
  record.window = game;
  record.caption = desktop_.GetWindowTextA(game);
  desktop_.GetWindowThreadProcessId(game, &record.process_id);
  if (DynaOn()) {
    record.desktop_mode = ModeText(txtMainScreenWidth, txtMainScreenHeight);
    record.game_mode = ModeText(txtGameScreenWidth, txtGameScreenHeight);
  }
  hidden_record_.Write(record);
  hidden_ = std::move(record);
}

void SubliminalForm::ForgetHiddenGame() {
  if (!hidden_) return;
  hidden_record_.Forget();
  hidden_.reset();
}

void SubliminalForm::ForgetHiddenGameUnlessElsewhere(desktop::Window chosen) {
  if (hidden_ && (hidden_->window == chosen || !StillHidden(desktop_, *hidden_))) {
    ForgetHiddenGame();
  }
}

void SubliminalForm::ShowHiddenGameElsewhere(desktop::Window chosen) {
  if (hidden_ && hidden_->window != chosen && StillHidden(desktop_, *hidden_)) {
    desktop_.ShowWindow(hidden_->window, desktop::kSwRestore);
    desktop_.SetForegroundWindow(hidden_->window);
  }
  ForgetHiddenGame();
}

void SubliminalForm::OnEndSession() {
  if (done_) return;
  if (hidden_ || chkMinimized == 1) {
    RescueHiddenGame(desktop_, settings_);
    hidden_.reset();
    chkMinimized = 0;
    chkScreenResCheck = 0;
    ClearGameSize();
  }
}

void SubliminalForm::OnTaskbarCreated() {
  if (done_) return;
  tray_added_ = tray_record_.Add(desktop_, TrayIconData) || tray_added_;
}

}  // namespace hider
