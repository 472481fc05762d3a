#include "hider/settings_form.h"

namespace hider {

std::string ModifierFieldText(bool control, bool alt, bool shift) {
  std::string text;
  auto add = [&](const char* name) {
    if (!text.empty()) text += "+";
    text += name;
  };
  if (control) add("Control");
  if (alt) add("Alt");
  if (shift) add("Shift");
  return text;
}

std::string LetterFieldText(unsigned key_code) {
  if (key_code < 65 || key_code > 90) return {};
  return std::string(1, static_cast<char>(key_code));
}

void FinishField(std::string& field) {
  if (field.empty()) field = "None";
}

}  // namespace hider
