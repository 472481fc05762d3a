// Child window ids of the two forms: 100 plus the control's place in frmMain's
// layout, 200 plus its place in frmSettings'. The Wine suites find the
// controls by these numbers.
#pragma once

#include "hider/form_layout.h"

namespace hider::win32 {

inline constexpr int kMainIdBase = 100;
inline constexpr int kSettingsIdBase = 200;

constexpr int ControlId(MainControl control) {
  return kMainIdBase + static_cast<int>(control);
}
constexpr int ControlId(SettingsControl control) {
  return kSettingsIdBase + static_cast<int>(control);
}
// The control of a child id; kCount for ids that are none of the form's.
constexpr MainControl MainControlOf(int id) {
  const int index = id - kMainIdBase;
  return index >= 0 && index < static_cast<int>(MainControl::kCount)
             ? static_cast<MainControl>(index)
             : MainControl::kCount;
}
constexpr SettingsControl SettingsControlOf(int id) {
  const int index = id - kSettingsIdBase;
  return index >= 0 && index < static_cast<int>(SettingsControl::kCount)
             ? static_cast<SettingsControl>(index)
             : SettingsControl::kCount;
}

}  // namespace hider::win32
