// Switches the display to a listed mode, for this run only.
#pragma once

#include "desktop/desktop.h"

namespace vexamin {

// Sets the first enumerated mode whose width, height, bit depth and frequency all match;
// returns false (nothing changed) when the display lists none or refuses it.
bool SwitchMode(desktop::Desktop& desktop, int width, int height, int bits, int frequency);

}  // namespace vexamin
