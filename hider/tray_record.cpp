#include "hider/tray_record.h"

#include <cstring>

namespace hider {

bool SameTrayRecord(const desktop::TrayIconData& a, const desktop::TrayIconData& b) {
  return a.cbSize == b.cbSize && a.hWnd == b.hWnd && a.uID == b.uID && a.uFlags == b.uFlags &&
         a.uCallbackMessage == b.uCallbackMessage && a.hIcon == b.hIcon &&
         std::memcmp(a.szTip, b.szTip, sizeof a.szTip) == 0;
}

bool TrayRecord::Add(desktop::Desktop& desktop, const desktop::TrayIconData& data) {
  const bool added = desktop.Shell_NotifyIconA(desktop::kNimAdd, data);
  if (added) {
    taken_ = data;
  } else {
    taken_.reset();
  }
  return added;
}

void TrayRecord::Modify(desktop::Desktop& desktop, const desktop::TrayIconData& data) {
  if (taken_ && SameTrayRecord(*taken_, data)) return;
  if (desktop.Shell_NotifyIconA(desktop::kNimModify, data)) {
    taken_ = data;
  } else {
    taken_.reset();
  }
}

}  // namespace hider
