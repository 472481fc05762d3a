// The 4:3 resolution table, its lookups and the display-mode switch.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "desktop/desktop.h"

namespace hider {

inline constexpr std::array<std::string_view, 11> kResolutionWidths = {
    "320", "400", "512", "640", "800", "960", "1024", "1152", "1280", "1600", "2048"};
inline constexpr std::array<std::string_view, 11> kResolutionHeights = {
    "240", "300", "384", "480", "600", "720", "768", "864", "1024", "1200", "1536"};

// Mode 1: the pair is a row of the table. Mode 2: the width is none of the
// table's heights. Other modes: false.
bool CheckResolution(std::string_view width, std::string_view height, int mode);

// The width of the row with this height, or "" when no row has it.
std::string_view WidthForHeight(std::string_view height);

// A recorded size whose width is one of the table's heights (a reading taken
// while the screen was turned) becomes that height's row.
void NormaliseSize(std::string& width, std::string& height);

// A decimal size text as a number; 0 for anything that is not a plain
// positive decimal number.
int SizeValue(std::string_view text);

// The screen's size in pixels, as decimal texts.
void ReadScreenSize(desktop::Desktop& desktop, std::string& width, std::string& height);

// Switches the display to w by h, saved for later starts; a switch that needs
// a restart asks for one.
bool ChangeResolution(desktop::Desktop& desktop, int width, int height);

void RestartWindows(desktop::Desktop& desktop);

}  // namespace hider
