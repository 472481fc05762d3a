// What `lattix-host` does with a loaded module: the steps of its command line
// in order (console lines, keys, mouse moves, frames), and the lint pass.
#pragma once

#include <string>
#include <vector>

#include "host/engine.h"
#include "menus/core/engine_api.h"

namespace host {

struct HostStep {
  enum class Kind { kExec, kKeys, kMouse, kFrames };
  Kind kind;
  std::string text;
};

// Milliseconds the clock moves per drawn frame.
inline constexpr int kFrameMilliseconds = 50;

// A screen size written "WxH" (both from 64 to 8192); false for anything else.
bool ParseScreenSize(const std::string& text, int& width, int& height);

// Runs one step; false (with a message in `error`) for a bad key name, mouse
// move or frame count.
bool RunStep(Engine& engine, engine::ModuleExports& exports, const HostStep& step,
             std::string& error);

// Keys by name, separated by spaces: "+name" presses, "-name" releases,
// "name" presses and releases.
bool SendKeys(Engine& engine, engine::ModuleExports& exports, const std::string& keys,
              std::string& error);

// Advances the clock, draws the HUDs and the menus into a new frame, then runs
// the engine's command buffer, `count` times.
void DrawFrames(Engine& engine, engine::ModuleExports& exports, int count);

// The last frame as a picture shows it: over the picture `world` of the data
// folder (none when empty), standing in for the game's world behind the HUD.
DisplayList LastFrameOver(Engine& engine, const std::string& world);

// What the lint pass found: one line per message, "file:line: message", the
// warnings as "file:line: warning: message".
struct LintReport {
  std::vector<std::string> lines;
  // What the lint could not check, printed after the messages; not counted.
  std::vector<std::string> notes;
  int files = 0;
  int errors = 0;
  int warnings = 0;
  // "12 files, 0 errors, 2 warnings".
  std::string Summary() const;
};

// Printed after the messages: how the console's lines map to these.
inline constexpr const char* kLintLineNote =
    "(line numbers are the files' own; in the console, \"^1N\" counts from the block's start "
    "tag as line 1)";

// The block a lint line is about: the name of the outermost file it names
// ("menus/options.rmf:12: ..." is "options"; a line about an included piece
// belongs to the file that includes it). Empty when it names none.
std::string BlockOfLintLine(const std::string& line);

// Builds the defines, every menu ("menus/*.rmf") and every HUD ("huds/*.hud")
// that holds a block, and reports what the module said about each. Line
// numbers are the file's own: the module counts from the block's start tag.
LintReport Lint(Engine& engine, engine::ModuleExports& exports);

}  // namespace host
