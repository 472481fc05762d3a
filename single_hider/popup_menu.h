// The tray's popup menu: its items and how to build it.
#pragma once

#include <cstdint>

#include "desktop/desktop.h"

namespace vexamin {

inline constexpr std::uint32_t mnuRestore = 101;
inline constexpr std::uint32_t mnuMinimize = 102;
inline constexpr std::uint32_t mnuExit = 104;

inline constexpr const char* kMenuCaption = "Popup";
inline constexpr const char* kRestoreCaption = "Restore Vexa     Ctrl+Z";
inline constexpr const char* kMinimizeCaption = "Minimize Vexa     Ctrl+Z";
inline constexpr const char* kExitCaption = "Exit";

// A popup menu holding the four items of mnuPopup; the caller hangs it into the menu bar.
desktop::MenuHandle BuildPopupMenu(desktop::Desktop& desktop);

}  // namespace vexamin
