// The engine's key numbers the module acts on, named once: no other file of
// the module spells a key as a number.
#pragma once

#include "menus/core/engine.h"

namespace menus::key {

// Modifiers, read from the engine's key records while held.
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
// Held, the arrows step the cursor and Ctrl clicks.
inline constexpr int kAlt = 3;

inline constexpr int kTab = 9;
inline constexpr int kKeypadEnter = 10;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kBackspace = 127;
inline constexpr int kWheelUp = 137;
inline constexpr int kWheelDown = 139;
// Also the "select" code that Enter sends to the focused control.
inline constexpr int kMouse1 = 141;
// Starts dragging a page that can be dragged.
inline constexpr int kMouse2 = 142;
inline constexpr int kMouse3 = 143;
inline constexpr int kInsert = 161;
inline constexpr int kDelete = 162;
inline constexpr int kPageDown = 163;
inline constexpr int kPageUp = 164;
inline constexpr int kHome = 165;
inline constexpr int kEnd = 166;
inline constexpr int kUp = 170;
inline constexpr int kDown = 171;
inline constexpr int kLeft = 172;
inline constexpr int kRight = 173;
inline constexpr int kCapsLock = 174;

inline constexpr bool IsMouseButton(int k) {
  return k >= kMouse1 && k <= kMouse3;
}
inline constexpr bool IsArrow(int k) {
  return k >= kUp && k <= kRight;
}
inline constexpr bool IsEnter(int k) {
  return k == kEnter || k == kKeypadEnter;
}
// Keys that type a character of their own (US layout, unshifted).
inline constexpr bool IsPrintable(int k) {
  return k >= kSpace && k < kBackspace;
}

inline bool Held(int k) {
  const engine::KeyRecord* keys = engine::KeyStates();
  return keys != nullptr && k >= 0 && k < engine::kKeyCount && (keys[k].down & 0xff) != 0;
}

// A press of a key that was held already: the engine counts a held key's
// presses, 1 for the press itself and more for its repeats.
inline bool Repeated(int k) {
  const engine::KeyRecord* keys = engine::KeyStates();
  return keys != nullptr && k >= 0 && k < engine::kKeyCount && keys[k].repeats > 1;
}

}  // namespace menus::key
