#include "single_hider/tray_icon.h"

#include <cstring>

namespace vexamin {

desktop::TrayIconData MakeTrayRecord(desktop::Window owner, desktop::IconHandle icon) {
  desktop::TrayIconData data;
  data.cbSize = 88;
  data.hWnd = owner;
  data.uID = kTrayIconId;
  data.uFlags = desktop::kNifMessage | desktop::kNifIcon | desktop::kNifTip;
  data.uCallbackMessage = kTrayCallbackMessage;
  data.hIcon = icon;
  // Blanks up to the last byte, which stays the terminator the shell reads up to.
  std::memset(data.szTip, ' ', sizeof data.szTip - 1);
  std::memcpy(data.szTip, kTrayTip, std::strlen(kTrayTip));
  data.szTip[sizeof data.szTip - 1] = '\0';
  return data;
}

bool TrayIcon::Add(desktop::Window owner, desktop::IconHandle icon) {
  Remove();
  owner_ = owner;
  added_ = desktop_.Shell_NotifyIconA(desktop::kNimAdd, MakeTrayRecord(owner, icon));
  return added_;
}

void TrayIcon::Remove() {
  if (!added_) return;
  desktop::TrayIconData data;
  data.cbSize = 88;
  data.hWnd = owner_;
  data.uID = kTrayIconId;
  desktop_.Shell_NotifyIconA(desktop::kNimDelete, data);
  added_ = false;
}

}  // namespace vexamin
