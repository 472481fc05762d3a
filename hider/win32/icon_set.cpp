/*
 * Loads the tray pictures at the system's small-icon size, picture i from resource
 * IDI_PICTURE_BASE + i, and destroys them with the set.
 */
#include "hider/win32/icon_set.h"

#include "hider/win32/resource_ids.h"

namespace hider::win32 {

IconSet::IconSet(HINSTANCE instance) {
  const int cx = ::GetSystemMetrics(SM_CXSMICON);
  const int cy = ::GetSystemMetrics(SM_CYSMICON);
  for (std::size_t i = 0; i < handles_.size(); ++i) {
    HANDLE icon = ::LoadImageA(instance, MAKEINTRESOURCEA(IDI_PICTURE_BASE + i), IMAGE_ICON, cx, cy,
                               LR_DEFAULTCOLOR);
    handles_[i] = reinterpret_cast<desktop::IconHandle>(icon);
  }
}

IconSet::~IconSet() {
  for (desktop::IconHandle icon : handles_) {
    // A picture that failed to load is 0 and is skipped.
    if (icon != 0) ::DestroyIcon(reinterpret_cast<HICON>(icon));
  }
}

}  // namespace hider::win32
