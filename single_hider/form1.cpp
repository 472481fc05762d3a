/*
 * Toggles one game window between minimised and shown on behalf of a hidden form, and changes the
 * display mode along with it. Load sets up the tray icon, the hotkey and a timer and reads the
 * desktop's mode; the first tick that finds the game reads the game's mode. The hotkey, through
 * OnMessage, and the tray menu, through MenuCommand, both end in Minimize, which picks its
 * direction from State. Unload gives back what Load took.
 */
#include "single_hider/form1.h"

#include <ctime>
#include <utility>

#include "single_hider/mode_switch.h"
#include "single_hider/popup_menu.h"

namespace vexamin {

Form1::Form1(desktop::Desktop& desktop, Form1Windows windows, std::function<std::string()> now_text)
    : desktop_(desktop),
      windows_(windows),
      now_text_(std::move(now_text)),
      tray_(desktop),
      atom_(desktop),
      subclass_(desktop),
      hotkey_(desktop) {}

// After mnuExit this runs Unload a second time; the atom and the hotkey are by then marked as
// given up, so no second call is made for them.
Form1::~Form1() {
  Unload();
}

desktop::Window Form1::FindGame() {
  game_window_ = desktop_.FindWindowA(nullptr, kGameCaption);
  return game_window_;
}

// Keeps the form's own flag and the real menu item in step; any id but mnuRestore sets the flag of
// mnuMinimize.
void Form1::SetMenuEnabled(std::uint32_t item, bool enabled) {
  (item == mnuRestore ? restore_enabled_ : minimize_enabled_) = enabled;
  desktop_.EnableMenuItem(
      windows_.mnuPopup, item,
      desktop::kMfByCommand | (enabled ? desktop::kMfEnabled : desktop::kMfGrayed));
}

bool Form1::menu_enabled(std::uint32_t item) const {
  return item == mnuRestore ? restore_enabled_ : minimize_enabled_;
}

void Form1::Load() {
  tray_.Add(windows_.picture1, windows_.image1);

  // The atom only has to be unique on this desktop, hence the time of day as its name.
  const std::string name = now_text_();
  hotkey_id_ = atom_.Add(name.c_str());
  // The atom supplies the hotkey's id, and the handler is in place before the hotkey exists, so
  // that the first press finds OnMessage.
  subclass_.Attach(windows_.form, this);
  hotkey_.Register(windows_.form, hotkey_id_, kToggleModifiers, kToggleKey);

  if (FindGame() == desktop::kNoWindow) {
    SetMenuEnabled(mnuMinimize, false);
    SetMenuEnabled(mnuRestore, false);
  } else if (State) {
    desktop_.ShowWindow(game_window_, desktop::kSwMinimize);
    State = false;
    SetMenuEnabled(mnuMinimize, false);
    SetMenuEnabled(mnuRestore, true);
  } else {
    // State starts out false, so a game already running at start-up is restored and counted as
    // shown.
    desktop_.ShowWindow(game_window_, desktop::kSwRestore);
    State = true;
    SetMenuEnabled(mnuRestore, false);
    SetMenuEnabled(mnuMinimize, true);
  }

  w = desktop_.GetDeviceCaps(windows_.form, desktop::kHorzRes);
  h = desktop_.GetDeviceCaps(windows_.form, desktop::kVertRes);
  colordepth = desktop_.GetDeviceCaps(windows_.form, desktop::kBitsPixel);
  freq = desktop_.GetDeviceCaps(windows_.form, desktop::kVRefresh);

  desktop_.ShowWindow(windows_.form, desktop::kSwHide);
  // If no timer could be set, Timer1_Timer returns at once and the game's mode stays 0x0.
  timer1_enabled_ = desktop_.SetTimer(windows_.form, kTimer1, kTimer1Interval);
  loaded_ = true;
}

void Form1::Timer1_Timer() {
  if (!timer1_enabled_ || FindGame() == desktop::kNoWindow) return;
  // The game has set its own mode by now; that is the one to come back to.
  gamew = desktop_.GetDeviceCaps(windows_.form, desktop::kHorzRes);
  gameh = desktop_.GetDeviceCaps(windows_.form, desktop::kVertRes);
  gamecolordepth = desktop_.GetDeviceCaps(windows_.form, desktop::kBitsPixel);
  State = true;
  SetMenuEnabled(mnuMinimize, true);
  desktop_.KillTimer(windows_.form, kTimer1);
  timer1_enabled_ = false;
}

void Form1::Minimize() {
  // Looked up afresh for each toggle, so a game restarted under a new window handle is still
  // found.
  if (FindGame() == desktop::kNoWindow) return;
  if (State) {
    desktop_.ShowWindow(game_window_, desktop::kSwMinimize);
    State = false;
    SetMenuEnabled(mnuMinimize, false);
    SetMenuEnabled(mnuRestore, true);
    // The result is not used: State and the menu change even when no listed mode matches.
    SwitchMode(desktop_, w, h, colordepth, freq);
  } else {
    // The game's frequency is never recorded; the desktop's stands in for it.
    SwitchMode(desktop_, gamew, gameh, gamecolordepth, freq);
    desktop_.ShowWindow(game_window_, desktop::kSwShowDefault);
    State = true;
    SetMenuEnabled(mnuRestore, false);
    SetMenuEnabled(mnuMinimize, true);
  }
}

void Form1::MyPopupmenu() {
  const desktop::MenuHandle popup = desktop_.GetSubMenu(desktop_.GetMenu(windows_.form), 0);
  const desktop::Window taskbar = desktop_.FindWindowA("Shell_TrayWnd", nullptr);
  if (taskbar == desktop::kNoWindow) return;
  desktop::Rect corner;
  if (!desktop_.GetWindowRect(taskbar, &corner)) return;
  // The menu's right edge is put at the taskbar's right edge; the form, as owner, gets the choice
  // as WM_COMMAND.
  desktop_.TrackPopupMenu(popup, desktop::kTpmRightAlign, corner.right, corner.bottom,
                          windows_.form);
}

bool OpensTrayMenu(std::intptr_t mouse_message) {
  return mouse_message == desktop::kWmLButtonUp || mouse_message == desktop::kWmRButtonUp;
}

void Form1::Picture1_Message(std::uint32_t message, std::intptr_t lParam) {
  // The tray puts the mouse message into lParam. It is compared as it is, not as a
  // coordinate: converted to twips it would only match at 96 dpi.
  if (message == kTrayCallbackMessage && OpensTrayMenu(lParam)) MyPopupmenu();
}

void Form1::MenuCommand(std::uint32_t id) {
  switch (id) {
    case mnuRestore:
    case mnuMinimize:
      Minimize();
      break;
    case mnuExit:
      Unload();
      break;
    default:
      break;
  }
}

void Form1::Unload() {
  atom_.Release();
  hotkey_.Release();
  subclass_.Release();
  tray_.Remove();
  if (timer1_enabled_) desktop_.KillTimer(windows_.form, kTimer1);
  timer1_enabled_ = false;
  loaded_ = false;
}

std::intptr_t Form1::OnMessage(desktop::Window window, std::uint32_t message, std::uintptr_t wParam,
                               std::intptr_t lParam) {
  if (message == desktop::kWmHotKey && window == windows_.form) Minimize();
  return subclass_.CallSaved(window, message, wParam, lParam);
}

std::string NowText() {
  const std::time_t now = std::time(nullptr);
  char text[32] = {};
  // If localtime fails, the zeroed buffer yields an empty string; a full text needs 19 characters
  // and a terminator, 20 of the 32.
  if (const std::tm* local = std::localtime(&now)) {
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", local);
  }
  return text;
}

}  // namespace vexamin
