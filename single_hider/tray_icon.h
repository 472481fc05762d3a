// The program's icon in the tray, removed again when its owner goes.
#pragma once

#include "desktop/desktop.h"

namespace vexamin {

inline constexpr std::uint32_t kTrayIconId = 9999;
// The tray reports mouse activity on the icon with this message number.
inline constexpr std::uint32_t kTrayCallbackMessage = desktop::kWmLButtonDown;
inline constexpr const char* kTrayTip = "Vexa Minimizer";

// The record NIM_ADD sends: tip padded with blanks, and always terminated.
desktop::TrayIconData MakeTrayRecord(desktop::Window owner, desktop::IconHandle icon);

class TrayIcon {
 public:
  explicit TrayIcon(desktop::Desktop& desktop) : desktop_(desktop) {}
  ~TrayIcon() { Remove(); }
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  bool Add(desktop::Window owner, desktop::IconHandle icon);
  void Remove();

 private:
  desktop::Desktop& desktop_;
  desktop::Window owner_ = desktop::kNoWindow;
  bool added_ = false;
};

}  // namespace vexamin
