// Detection's look at the desktop: one pass over the top-level windows finds
// the first row of the games table that one of them is captioned with, as a
// FindWindowA per row in table order would, at the cost of one.
#pragma once

#include <string_view>

#include "desktop/desktop.h"
#include "hider/games.h"

namespace hider {

// The first row of kGames with a window, or nullptr.
const GameRow* FindFirstRunningGame(desktop::Desktop& desktop);

// FindWindowA's comparison of captions: exact but for the case of letters.
bool SameCaption(std::string_view a, std::string_view b);

}  // namespace hider
