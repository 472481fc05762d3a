// Names from scripts or the console that end up in a file path or a console
// line. Refusing these keeps a script inside the game folder and stops it from
// smuggling extra commands into a line.
#pragma once

#include <string_view>

namespace menus {

// False for a name with ';', a double quote, a line break, a ".." part, a
// leading slash or backslash, or a drive letter.
bool IsSafeName(std::string_view name);

// A word that goes into a console line as one word (a cvar or alias name):
// no ';', double quote, white space, line break or zero byte.
bool IsCommandWord(std::string_view word);

// Whether `text` would end the console command it is put into: a ';' (only
// outside quotes, so not when `quoted`), a double quote, a line break or a
// zero byte.
bool EndsCommand(std::string_view text, bool quoted);

}  // namespace menus
