// The Windows side of tarnexmin: the three windows of the forms, their
// controls, and the link from window messages to the form models.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "desktop/desktop.h"
#include "hider/subliminal_form.h"
#include "hider/win32/skinned_form.h"

namespace hider::win32 {

// The class of frmSubliminal's window, which "/quit" looks for.
inline constexpr const char* kControlClass = "TarnexMinimizerControl";

// Shown state of the controls, so unchanged values are not re-sent.
struct ShownState {
  int list_index = -2;
  int dyna = -1;
  bool dyna_enabled = true;
  int hide_on_start = -1;
  int start_on_boot = -1;
  bool transparent = false;
  std::string actual_game = "\n";
  std::string keys[4];
};

class Shell {
 public:
  SubliminalForm* model = nullptr;
  desktop::Desktop* desktop = nullptr;
  HWND subliminal = nullptr;
  HWND main = nullptr;
  HWND settings = nullptr;
  // frmMain's controls.
  HWND combo = nullptr;
  HWND chk_dyna = nullptr;
  HWND chk_hide = nullptr;
  HWND chk_boot = nullptr;
  HWND actual_game = nullptr;
  // frmSettings' four fields: hide modifier, hide letter, restore modifier,
  // restore letter.
  HWND fields[4] = {};
  UINT taskbar_created = 0;
  // The request of "/quit" (another copy, the installer): the message loop
  // runs the tray menu's Exit once it sees the flag.
  UINT quit_message = 0;
  bool quit_requested = false;
  // The pictures, regions, fonts and brushes of the two windows.
  std::unique_ptr<SkinnedForm> main_skin;
  std::unique_ptr<SkinnedForm> settings_skin;

  // Brings the controls in line with the models.
  void ShowModel();
  std::string* FieldText(int field);
  // The main window's check boxes draw no background of their own.
  [[nodiscard]] bool checks_transparent() const { return shown_.transparent; }

 private:
  void MakeCheckBoxesTransparent();

  ShownState shown_;
};

// Each window keeps its Shell in GWLP_USERDATA.
Shell* ShellOf(HWND window);
void AttachShell(HWND window, LPARAM create_params);

HWND CreateControlWindow(HINSTANCE instance, Shell* shell);
// Borderless, skinned and owned by the hidden control window, so they get no
// taskbar button.
HWND CreateMainWindow(HINSTANCE instance, HWND owner, Shell* shell);
HWND CreateSettingsWindow(HINSTANCE instance, HWND owner, Shell* shell);

}  // namespace hider::win32
