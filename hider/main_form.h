// frmMain: the game choice and the three options.
#pragma once

#include <string>

#include "desktop/desktop.h"
#include "hider/controls.h"
#include "hider/games.h"

namespace hider {

struct MainForm {
  desktop::Window hwnd = desktop::kNoWindow;
  bool visible = false;
  ListBox cmbGamesList{kGamesListEntries};
  CheckBox chkDynaScreenResMod;
  CheckBox chkShowWinCheck;
  CheckBox chkRebootCheck;
  // Caption of the chosen game; " " while detection is chosen.
  std::string txtActualGame;
};

}  // namespace hider
