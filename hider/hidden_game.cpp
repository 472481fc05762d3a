/*
 * Stores which game window is hidden and gives it back later. Write saves the window's identity
 * and the display modes, Read accepts them only if the numbers parse, and RescueHiddenGame checks
 * the window with StillHidden before showing it, then forgets the record.
 */
#include "hider/hidden_game.h"

#include <charconv>
#include <string_view>

#include "hider/number_text.h"
#include "hider/resolution.h"

namespace hider {

namespace {

template <typename Number>
std::optional<Number> ParseUnsigned(std::string_view text) {
  Number value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number in range: "12a" stops at the "a", and "4294967296" overflows
  // 32 bits, so both give nullopt.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The two sizes of "WIDTHxHEIGHT", both table texts; false for anything else.
bool SplitMode(const std::string& mode, std::string& width, std::string& height) {
  // "1024x768" splits into "1024" and "768"; an empty mode has no "x" and fails here.
  const std::size_t x = mode.find('x');
  if (x == std::string::npos) return false;
  width = mode.substr(0, x);
  height = mode.substr(x + 1);
  return CheckResolution(width, height, 1);
}

}  // namespace

std::string ModeText(const std::string& width, const std::string& height) {
  if (width.empty() || height.empty()) return {};
  return width + "x" + height;
}

void HiddenGameRecord::Write(const HiddenGame& game) {
  settings_.Write(kHiddenCaptionValue, game.caption);
  settings_.Write(kHiddenProcessValue, std::to_string(game.process_id));
  settings_.Write(kHiddenDesktopModeValue, game.desktop_mode);
  settings_.Write(kHiddenGameModeValue, game.game_mode);
  // The handle last: a record is whole once it is there.
  settings_.Write(kHiddenWindowValue, std::to_string(game.window));
}

std::optional<HiddenGame> HiddenGameRecord::Read() {
  const std::string window = settings_.Read(kHiddenWindowValue);
  if (window.empty()) return std::nullopt;
  HiddenGame game;
  const auto handle = ParseUnsigned<desktop::Window>(window);
  const auto process = ParseUnsigned<std::uint32_t>(settings_.Read(kHiddenProcessValue));
  game.caption = settings_.Read(kHiddenCaptionValue);
  if (!handle || *handle == desktop::kNoWindow || !process) return std::nullopt;
  game.window = *handle;
  game.process_id = *process;
  game.desktop_mode = settings_.Read(kHiddenDesktopModeValue);
  game.game_mode = settings_.Read(kHiddenGameModeValue);
  return game;
}

void HiddenGameRecord::Forget() {
  // The handle goes first, so a removal cut short leaves something Read already treats as no
  // record.
  for (const char* name : {kHiddenWindowValue, kHiddenCaptionValue, kHiddenProcessValue,
                           kHiddenDesktopModeValue, kHiddenGameModeValue}) {
    if (settings_.Exists(name)) settings_.Delete(name);
  }
}

bool StillHidden(desktop::Desktop& desktop, const HiddenGame& game) {
  std::uint32_t process = 0;
  // A result of 0 means the window no longer exists.
  const bool alive = desktop.GetWindowThreadProcessId(game.window, &process) != 0;
  return alive && process == game.process_id &&
         desktop.GetWindowTextA(game.window) == game.caption &&
         !desktop.IsWindowVisible(game.window);
}

bool RescueHiddenGame(desktop::Desktop& desktop, SettingsStore& settings) {
  HiddenGameRecord record(settings);
  const std::optional<HiddenGame> game = record.Read();
  if (!game) {
    // A damaged or partial record names no window to trust; it must not stay.
    record.Forget();
    return false;
  }
  // A window that is gone, reused or already visible is left alone, but the display mode is still
  // put back below.
  if (StillHidden(desktop, *game)) {
    desktop.ShowWindow(game->window, desktop::kSwRestore);
    desktop.SetForegroundWindow(game->window);
  }
  std::string width;
  std::string height;
  if (SplitMode(game->desktop_mode, width, height)) {
    std::string now_width;
    std::string now_height;
    ReadScreenSize(desktop, now_width, now_height);
    // The mode is changed only when it differs, so a display already at the desktop size is not
    // switched again.
    if (now_width != width || now_height != height) {
      ChangeResolution(desktop, SizeValue(width), SizeValue(height));
    }
  }
  record.Forget();
  return true;
}

}  // namespace hider
