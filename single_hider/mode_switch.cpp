/*
 * Walks the display's modes from number 0 and tries only the first full match; if that one is
 * refused, later entries are not tried.
 */
#include "single_hider/mode_switch.h"

#include <cstdint>

namespace vexamin {

namespace {

// A negative value is turned away before the cast, which would make -1 into 4294967295.
bool Equal(std::uint32_t listed, int wanted) {
  return wanted >= 0 && listed == static_cast<std::uint32_t>(wanted);
}

}  // namespace

bool SwitchMode(desktop::Desktop& desktop, int width, int height, int bits, int frequency) {
  desktop::DisplayMode mode;
  for (std::uint32_t number = 0; desktop.EnumDisplaySettingsA(nullptr, number, &mode); ++number) {
    if (Equal(mode.dmPelsWidth, width) && Equal(mode.dmPelsHeight, height) &&
        Equal(mode.dmBitsPerPel, bits) && Equal(mode.dmDisplayFrequency, frequency)) {
      return desktop.ChangeDisplaySettingsA(&mode, 0) == desktop::kDispChangeSuccessful;
    }
  }
  return false;
}

}  // namespace vexamin
