#include "hider/resolution.h"

#include "hider/number_text.h"

namespace hider {

bool CheckResolution(std::string_view width, std::string_view height, int mode) {
  if (mode == 1) {
    for (std::size_t i = 0; i < kResolutionWidths.size(); ++i) {
      if (kResolutionWidths[i] == width && kResolutionHeights[i] == height) return true;
    }
    return false;
  }
  if (mode == 2) {
    for (std::string_view h : kResolutionHeights) {
      if (h == width) return false;
    }
    return true;
  }
  return false;
}

std::string_view WidthForHeight(std::string_view height) {
  for (std::size_t i = 0; i < kResolutionHeights.size(); ++i) {
    if (kResolutionHeights[i] == height) return kResolutionWidths[i];
  }
  return {};
}

void NormaliseSize(std::string& width, std::string& height) {
  if (CheckResolution(width, height, 1) || CheckResolution(width, "0", 2)) return;
  const std::string_view new_width = WidthForHeight(width);
  height = width;
  width = new_width;
}

int SizeValue(std::string_view text) {
  const auto value = ParseNumber(text);
  return value && *value > 0 ? *value : 0;
}

void ReadScreenSize(desktop::Desktop& desktop, std::string& width, std::string& height) {
  SetNumberText(width, desktop.GetSystemMetrics(desktop::kSmCxScreen));
  SetNumberText(height, desktop.GetSystemMetrics(desktop::kSmCyScreen));
}

bool ChangeResolution(desktop::Desktop& desktop, int width, int height) {
  desktop::DisplayMode mode;
  if (!desktop.EnumDisplaySettingsA(nullptr, 0, &mode)) return false;
  mode.dmFields = desktop::kDmPelsWidth | desktop::kDmPelsHeight;
  mode.dmPelsWidth = static_cast<std::uint32_t>(width);
  mode.dmPelsHeight = static_cast<std::uint32_t>(height);
  const long result = desktop.ChangeDisplaySettingsA(&mode, desktop::kCdsUpdateRegistry);
  if (result == desktop::kDispChangeSuccessful) return true;
  if (result != desktop::kDispChangeRestart) return false;
  const int answer = desktop.MessageBoxA(
      desktop::kNoWindow,
      "You must restart your computer to apply these changes.\r\n\r\nRestart now?",
      "Screen Resolution Changed", desktop::kMbYesNo | desktop::kMbIconInformation);
  if (answer != desktop::kIdYes) return false;
  RestartWindows(desktop);
  return true;
}

void RestartWindows(desktop::Desktop& desktop) {
  // Without the privilege a reboot request is refused.
  desktop.EnableShutdownPrivilege();
  desktop.ExitWindowsEx(desktop::kEwxReboot, 0);
}

}  // namespace hider
