// The tray pictures loaded from the resources, released with the set.
#pragma once

#include <windows.h>

#include "hider/subliminal_form.h"

namespace hider::win32 {

class IconSet {
 public:
  explicit IconSet(HINSTANCE instance);
  ~IconSet();
  IconSet(const IconSet&) = delete;
  IconSet& operator=(const IconSet&) = delete;

  const PictureIcons& handles() const { return handles_; }

 private:
  PictureIcons handles_{};
};

}  // namespace hider::win32
