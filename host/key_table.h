// The engine's 320 keys: held state, names and bindings.
//
// Key numbers the module knows:
//   1 SHIFT, 2 CTRL, 3 ALT (the three modifiers), 9 TAB, 10 KP_ENTER,
//   13 ENTER, 27 ESCAPE, 32 SPACE, 127 BACKSPACE, 137 MWHEELUP,
//   139 MWHEELDOWN, 141 MOUSE1, 142 MOUSE2, 143 MOUSE3, 145-156 F1-F12,
//   170 UPARROW, 171 DOWNARROW, 172 LEFTARROW, 173 RIGHTARROW.
// Printable characters 33-126 are their own keys, named by the character
// (letters in lower case). Every other key is named "KEY<number>".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "menus/core/engine_api.h"

namespace host {

class KeyTable {
 public:
  KeyTable();
  KeyTable(const KeyTable&) = delete;
  KeyTable& operator=(const KeyTable&) = delete;

  engine::KeyRecord* Records() { return records_.data(); }
  // No key held, bound or localised; the records stay where they are.
  void Reset();
  // A press counts in `repeats`: 1 for the press, more for each press again
  // while held (key repeat); a release sets 0.
  void SetDown(int key, bool down);

  // -1 for an unknown name.
  int NameToNumber(std::string_view name) const;
  // Empty for a number outside the table.
  const char* NumberToName(int key) const;
  // Null (or empty) clears the binding.
  void Bind(int key, const char* command);
  // Null when unbound or outside the table.
  const char* Binding(int key) const;
  // The next key at or after `first` bound to `command`; 0 when none.
  int FindKeyForCommand(int first, std::string_view command) const;
  bool IsLocalised(int key) const;
  void SetLocalised(int key, bool localised);

 private:
  static bool Valid(int key) { return key >= 0 && key < engine::kKeyCount; }

  std::array<engine::KeyRecord, engine::kKeyCount> records_{};
  std::array<std::string, engine::kKeyCount> names_;
  std::array<std::string, engine::kKeyCount> bindings_;
  std::array<bool, engine::kKeyCount> localised_{};
};

}  // namespace host
