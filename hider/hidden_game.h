// The record of a game the program has hidden, kept in the settings while the
// game is hidden, so that a later start, a fault or the end of the session
// gives the game back even when the program that hid it is gone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "desktop/desktop.h"
#include "hider/settings_store.h"

namespace hider {

// Value names in the settings key; all plain text.
inline constexpr const char* kHiddenWindowValue = "hiddengame_window";    // handle, decimal
inline constexpr const char* kHiddenCaptionValue = "hiddengame_caption";  // window caption
inline constexpr const char* kHiddenProcessValue = "hiddengame_process";  // process id, decimal
// "WIDTHxHEIGHT" of the desktop and of the game when the game was hidden;
// empty unless the resolution modifier was on.
inline constexpr const char* kHiddenDesktopModeValue = "hiddengame_desktopmode";
inline constexpr const char* kHiddenGameModeValue = "hiddengame_gamemode";

struct HiddenGame {
  desktop::Window window = desktop::kNoWindow;
  std::string caption;
  std::uint32_t process_id = 0;
  std::string desktop_mode;
  std::string game_mode;
};

// "1024x768" for two size texts; "" when either is empty.
std::string ModeText(const std::string& width, const std::string& height);

class HiddenGameRecord {
 public:
  explicit HiddenGameRecord(SettingsStore& settings) : settings_(settings) {}

  void Write(const HiddenGame& game);
  // The record; nullopt when there is none or it is damaged.
  std::optional<HiddenGame> Read();
  // Removes every value of the record, damaged ones included.
  void Forget();

 private:
  SettingsStore& settings_;
};

// True when `game`'s window still exists, is the one recorded (same caption
// and process: a handle can be reused once the game has ended) and is hidden.
bool StillHidden(desktop::Desktop& desktop, const HiddenGame& game);

// Shows the recorded game when its window still exists, is hidden and is the
// one recorded (same caption and process), puts the recorded desktop mode back
// when the display is in another one, and forgets the record. True when there
// was a record.
bool RescueHiddenGame(desktop::Desktop& desktop, SettingsStore& settings);

}  // namespace hider
