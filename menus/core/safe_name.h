// Names from scripts or the console that end up in a file path or a console
// line. Refusing these keeps a script inside the game folder and stops it from
// smuggling extra commands into a line.
#pragma once

#include <string_view>

namespace menus {

// False for a name with ';', a double quote, a line break, a ".." part, a
// leading slash or backslash, or a drive letter.
bool IsSafeName(std::string_view name);

}  // namespace menus
