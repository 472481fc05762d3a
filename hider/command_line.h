// What the program's command line asks for.
#pragma once

#include <string_view>

namespace hider {

// True when one of the words is "/restore" (or "-restore"), in any case: show
// every recorded hidden game, put the desktop's mode back, and end.
bool WantsRestore(std::string_view command_line);

}  // namespace hider
