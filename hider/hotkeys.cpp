/*
 * Turns the stored key texts into numbers and registers the hide and restore hotkeys with them.
 * Each text pair passes through ModifierFlags and KeyCode; if either gives nothing, the desktop is
 * not called and the key counts as failed. Failures of both kinds are reported with the same
 * message, and one key failing does not stop the other.
 */
#include "hider/hotkeys.h"

#include <array>
#include <utility>

#include "hider/app_names.h"

namespace hider {

namespace {

// Each value is the sum of Alt 1, Control 2 and Shift 4, so "Control+Alt+Shift" is 2+1+4 = 7.
// Texts are compared whole, so the order of rows does not matter, but "Shift+Control" matches
// none.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 7> kModifierTable = {{
    {"Control+Alt+Shift", 7},
    {"Control+Alt", 3},
    {"Control", 2},
    {"Alt+Shift", 5},
    {"Alt", 1},
    {"Shift", 4},
    {"Control+Shift", 6},
}};

bool Register(desktop::Desktop& desktop, desktop::Window owner, int id, const std::string& modifier,
              const std::string& letter) {
  const auto flags = ModifierFlags(modifier);
  const auto code = KeyCode(letter);
  if (!flags || !code) return false;
  return desktop.RegisterHotKey(owner, id, *flags, *code);
}

void ReportFailure(desktop::Desktop& desktop, const std::string& modifier,
                   const std::string& letter, const char* action) {
  const std::string text = "Could not register '" + modifier + "+" + letter + "' to " + action +
                           " the game. Another program may already be using that key "
                           "combination. Please enter in a different key combination for it.";
  desktop.MessageBoxA(desktop::kNoWindow, text.c_str(), kAppTitle, desktop::kMbIconError);
}

}  // namespace

std::optional<std::uint32_t> ModifierFlags(std::string_view modifier) {
  for (const auto& [text, flags] : kModifierTable) {
    if (text == modifier) return flags;
  }
  return std::nullopt;
}

std::optional<std::uint32_t> KeyCode(std::string_view letter) {
  if (letter.empty()) return std::nullopt;
  // Unsigned, so that a byte such as 0xE9 becomes 233 and not a negative number.
  auto c = static_cast<unsigned char>(letter.front());
  // A hand-edited "z" would otherwise be code 122, the F11 key.
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  // Only digits and capitals are their own key codes; any other character
  // would name an unrelated key (mouse buttons, End, the Windows key, ...).
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return c;
  return std::nullopt;
}

KeyRegistration RegisterGameKeys(desktop::Desktop& desktop, desktop::Window owner,
                                 const std::string& hide_modifier, const std::string& hide_letter,
                                 const std::string& restore_modifier,
                                 const std::string& restore_letter) {
  KeyRegistration result;
  result.hide = Register(desktop, owner, kHideKeyId, hide_modifier, hide_letter);
  result.restore = Register(desktop, owner, kRestoreKeyId, restore_modifier, restore_letter);
  // Both registrations are tried before the first box opens, so a key that works is already in
  // force while the user reads about the other.
  if (!result.hide) ReportFailure(desktop, hide_modifier, hide_letter, "hide");
  if (!result.restore) ReportFailure(desktop, restore_modifier, restore_letter, "show");
  return result;
}

}  // namespace hider
