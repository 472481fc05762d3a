#include "hider/app_names.h"
#include "hider/number_text.h"
#include "hider/resolution.h"
#include "hider/subliminal_form.h"

namespace hider {

void SubliminalForm::chkDynaScreenResMod_Click() {
  const desktop::Window game = FindGameWindow();
  // The warning's modal loop runs watch ticks, which may grey the box and so
  // run this handler again inside it: that run must not warn a second time.
  if (!dyna_warning_open_ && settings_.Read("DynaScreen").empty()) {
    dyna_warning_open_ = true;
    desktop_.MessageBoxA(desktop::kNoWindow,
                         "-=Warning=-\r\nUsing the Dynamic Screen Modifier may jumble your desktop "
                         "icons.  Use at your own risk!\r\n\r\nHappy Fragging!!! :D",
                         kAppTitle, desktop::kMbOk);
    dyna_warning_open_ = false;
  }
  // Read after the warning: a tick inside it may have changed the box.
  const int value = frmMain.chkDynaScreenResMod.value();
  if (game == desktop::kNoWindow && value != 0) {
    ReadScreenSize(desktop_, txtMainScreenWidth, txtMainScreenHeight);
    if (!CheckResolution(txtMainScreenWidth, txtMainScreenHeight, 1) &&
        !CheckResolution(txtMainScreenWidth, "0", 2)) {
      txtMainScreenWidth = WidthForHeight(txtMainScreenHeight);
    }
  }
  if (value == 0 && !txtGameScreenWidth.empty() && !txtGameScreenHeight.empty()) {
    ClearGameSize();
    chkScreenResCheck = 0;
  }
  settings_.Write("DynaScreen", NumberText(value));
}

}  // namespace hider
