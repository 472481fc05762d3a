// What the program's command line asks for.
#pragma once

#include <string_view>

namespace hider {

// True when one of the words is "/restore" (or "-restore"), in any case: show
// every recorded hidden game, put the desktop's mode back, and end.
bool WantsRestore(std::string_view command_line);

// True when one of the words is "/quit" (or "-quit"), in any case: ask the
// running copy to exit as its tray menu's Exit does, wait for it, and end.
bool WantsQuit(std::string_view command_line);

}  // namespace hider
