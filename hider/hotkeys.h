// The two game hotkeys: texts to RegisterHotKey arguments, and registration.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/desktop.h"

namespace hider {

inline constexpr int kHideKeyId = 0;
inline constexpr int kRestoreKeyId = 1;

// The RegisterHotKey flags of a modifier text; nullopt for texts outside the
// table (such as "None").
std::optional<std::uint32_t> ModifierFlags(std::string_view modifier);

// The virtual-key code of a letter text: its first character, a lower-case
// letter taken as its capital. nullopt for an empty text or a first character
// other than a digit or a letter.
std::optional<std::uint32_t> KeyCode(std::string_view letter);

struct KeyRegistration {
  bool hide = false;
  bool restore = false;
};

// Registers id 0 (hide) and id 1 (restore) on `owner` and reports each
// failure in a message box.
KeyRegistration RegisterGameKeys(desktop::Desktop& desktop, desktop::Window owner,
                                 const std::string& hide_modifier, const std::string& hide_letter,
                                 const std::string& restore_modifier,
                                 const std::string& restore_letter);

}  // namespace hider
