// frmSettings: the two key combinations, and the owner of the hotkeys.
#pragma once

#include <string>

#include "desktop/desktop.h"

namespace hider {

struct SettingsForm {
  desktop::Window hwnd = desktop::kNoWindow;
  bool visible = false;
  std::string txtHideKeyz;
  std::string txtHideChar;
  std::string txtRestoreKeyz;
  std::string txtRestoreChar;
};

// Key capture in the four fields; every key is swallowed by the caller.
// A key down in a modifier field: the held modifiers as "Control+Alt+Shift",
// any subset in that order, "" for none.
std::string ModifierFieldText(bool control, bool alt, bool shift);
// A key down in a letter field: the capital for codes 65 to 90, else "".
std::string LetterFieldText(unsigned key_code);
// A key up in any field: an empty field reads "None".
void FinishField(std::string& field);

}  // namespace hider
