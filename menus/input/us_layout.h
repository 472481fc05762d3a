// What a printable key types on a US keyboard: the key's own character, or
// with Shift the capital or the symbol above it. Caps Lock turns letters
// (only) to capitals, and Shift then back.
#pragma once

#include "menus/input/keys.h"

namespace menus::key {

inline constexpr char ShiftedSymbol(char c) {
  constexpr const char* kPlain = "`1234567890-=[]\\;',./";
  constexpr const char* kShifted = "~!@#$%^&*()_+{}|:\"<>?";
  for (int i = 0; kPlain[i] != '\0'; ++i) {
    if (kPlain[i] == c) {
      return kShifted[i];
    }
  }
  return c;
}

// The character typed by `k`; 0 for a key that types none.
inline constexpr char Typed(int k, bool shift, bool capsLock) {
  if (!IsPrintable(k)) {
    return 0;
  }
  const char c = static_cast<char>(k);
  if (c >= 'a' && c <= 'z') {
    return shift != capsLock ? static_cast<char>(c - 'a' + 'A') : c;
  }
  if (c >= 'A' && c <= 'Z') {
    return shift != capsLock ? c : static_cast<char>(c - 'A' + 'a');
  }
  return shift ? ShiftedSymbol(c) : c;
}

}  // namespace menus::key
