#include "hider/mouse_region.h"

namespace hider {

void lblMouseRegion_MouseMove(desktop::Desktop& desktop, desktop::Window form, bool left_button) {
  if (!left_button) return;
  // The label holds the capture while the button is down; the system's move
  // loop only starts once it is released.
  desktop.ReleaseCapture();
  desktop.SendMessageA(form, desktop::kWmNcLButtonDown, desktop::kHtCaption, 0);
}

}  // namespace hider
