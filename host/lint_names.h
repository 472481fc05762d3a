// What the lint knows only from the whole data folder: the control names that
// `select` finds, the frames that blocks define, and the commands and cvars
// that key binders and controls name. The module builds one page at a time
// and cannot tell a name that no page has from one on a page not open yet.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/data_folder.h"
#include "host/host_run.h"

namespace host {

// The engine's commands and cvars, one name a line, '#' starting a comment,
// in the data folder's top level. Without it the lint does not check the
// commands of key binders nor the cvars of controls.
inline constexpr const char* kEngineNamesFile = "engine_names.txt";

// The names of a names list: lines without comments and blanks at either end.
std::vector<std::string> ReadNamesList(std::string_view text);

// A name a script uses, where it stands ("menus/x.rmf:12").
struct NameUse {
  std::string name;
  std::string place;
  std::string keyword;  // the script keyword it stands in; empty in a config
  std::string line;     // the console line it stands in, for `select`
};

struct FolderNames {
  std::vector<NameUse> selects;              // `select NAME` in console lines
  std::vector<NameUse> binders;              // the first word of a `setkey` command
  std::vector<NameUse> cvars;                // the `cvar` word of controls
  std::unordered_set<std::string> controls;  // `name` words, exact
  // Commands and cvars (lower-case) that scripts and configs set, bind,
  // alias or run.
  std::unordered_set<std::string> made;
  // Where each frame is defined, first definition first.
  std::unordered_map<std::string, std::vector<std::string>> frames;
};

// Reads every script (menus/*.rmf, huds/*.hud) and config (*.cfg in the top
// level, menus/ and huds/) of the folder. Linear in their size.
FolderNames ScanFolder(const DataFolder& files);

// Warns of `select` names no page has and, when `engine` holds the engine's
// names, of binders and control cvars that neither the engine, the module
// (`module`: its commands and cvars) nor the folder knows. The nearest known
// name is suggested a bounded number of times.
void CheckFolderNames(const FolderNames& names,
                      const std::optional<std::vector<std::string>>& engine,
                      const std::vector<std::string>& module, LintReport& report);

// Adds where a frame that "Could not find frame" names is defined.
void NoteFrameDefinitions(const FolderNames& names, LintReport& report);

}  // namespace host
