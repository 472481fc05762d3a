// lblMouseRegion: the drag area of the borderless forms.
#pragma once

#include "desktop/desktop.h"

namespace hider {

// A mouse move over the drag area: with the left button held the form follows
// the mouse, as if its (missing) caption had been grabbed.
void lblMouseRegion_MouseMove(desktop::Desktop& desktop, desktop::Window form, bool left_button);

}  // namespace hider
