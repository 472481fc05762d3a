// Checks of what a script names: keys, pictures, configs and the menus and
// files of the console lines it binds. Each mistake is reported with the
// script's line, so that the author hears of it when the page is built.
#pragma once

#include <string>

namespace menus {

class ScriptReader;

// The engine's number of a key name, 0 for "any"; an unknown name is reported.
int ScriptKeyNumber(ScriptReader& reader, const std::string& name);

// Registers a picture a script names; a picture the data folder does not have
// is reported ("Unable to find").
int ScriptPicture(ScriptReader& reader, const std::string& name);

// Whether the engine's file system has the file: loaded and released, as
// the engine tells a file that is there only by its buffer.
bool DataFileExists(ScriptReader& reader, const std::string& path);

// Reports a config "menus/<name>.cfg" that does not exist.
void CheckConfig(ScriptReader& reader, const std::string& name);

// "did you mean `x`?" naming the menu ("menus/x.rmf") or HUD ("huds/x.hud")
// nearest to `name`, or empty; bounded by the reader's suggestions.
std::string NearestScriptFile(ScriptReader& reader, const std::string& name, bool isMenu);

// Reports the menus, configs and files that the console lines of `command`
// ("menu", "intermission", "exec", "confirm") name and the data folder lacks.
void CheckCommandFiles(ScriptReader& reader, const std::string& command);

}  // namespace menus
