// Everything the module keeps between engine calls, in one place: the copied
// engine table, the two systems and the few globals they share.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menus/core/command_queue.h"
#include "menus/core/engine_api.h"
#include "menus/pages/hud_system.h"
#include "menus/pages/menu_page_host.h"
#include "menus/system/menu_system.h"
#include "menus/system/module_controls.h"
#include "menus/system/module_pages.h"

namespace menus {

struct ModuleState {
  engine::ModuleExports exports{};

  // What the controls of both systems ask of the module; it outlives them.
  ModuleControls controls;
  // What the pages of each system ask of the module; they outlive them too.
  ModulePages menuPages{true};
  ModulePages hudPages{false};
  std::unique_ptr<hud_system> hud;
  std::unique_ptr<MenuSystem> menu;

  CommandQueue queue;
  // Depth of menu and HUD block builds (and menu page activations) running
  // now. Commands that a script runs at once may not change a stack while a
  // page of it is being built: menu commands wait in the queue, HUD commands
  // are refused.
  int menuBuilds = 0;
  int hudBuilds = 0;
  // Menu stack operations (open, pop, return, close) running now.
  int menuStackOps = 0;
  // Menu configs being run at once now, one inside the other.
  int configDepth = 0;
  // Bindings may have changed (the engine asked, or a key binder bound or
  // cleared keys): binders read their keys again until the next menu frame.
  bool redrawRequested = false;
  // Caps Lock, toggled by its key: engines keep no lock state in key records.
  bool capsLock = false;
  // Set while the router hands Enter's click to the focused control.
  bool keyboardClick = false;

  // Cvars kept for the key binding control and the tip boxes.
  engine::CvarRecord* uiSymbols = nullptr;
  engine::CvarRecord* spLanguage = nullptr;
  engine::CvarRecord* tipMillisecPerChar = nullptr;
  engine::CvarRecord* tipMillisecPerLine = nullptr;
  engine::CvarRecord* tipMillisecMin = nullptr;
  engine::CvarRecord* cursorBlinkSpeed = nullptr;
  // "ui_keepaspect": pages keep the virtual screen's 4:3 shape on screens of
  // another shape, read when a page is made.
  engine::CvarRecord* keepAspect = nullptr;

  std::array<int, static_cast<int>(Sound::kCount)> sounds{};
  std::array<int, static_cast<int>(Effect::kCount)> effects{};
  std::vector<CursorDefinition> cursors;
};

ModuleState& Module();

// Counts one build for as long as it lives.
class BuildScope {
 public:
  explicit BuildScope(int& depth) : depth_(&depth) { ++*depth_; }
  ~BuildScope() { --*depth_; }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  int* depth_;
};

// Called first by a menu command: while a menu page is being built, or a
// stack operation runs (an exit config that leaves again), the command line
// goes to the queue instead and the result is true. So no script recurses
// through the menu stack: the inner request runs on a later frame.
bool DeferredWhileBuilding();

// True while a page is being built, a menu stack operation runs or a menu
// config runs: lines queued then are held until the next frame.
bool Building();
// The most lines still queued that go to the engine as the menus close.
inline constexpr std::size_t kMaxLinesAtClose = 16;

// A frame begins (the engine draws HUDs or menus): lines held back while
// pages were built may run.
void BeginFrame();
// Adds `text` to the command queue, held while `Building`.
void QueueLines(std::string_view text, bool force,
                CommandQueue::Source source = CommandQueue::Source::kScript);

// Counts one menu stack operation for as long as it lives. One that starts
// while another runs (an engine call from inside a command) is refused with a
// developer line.
class StackOperation {
 public:
  explicit StackOperation(const char* what);
  ~StackOperation();
  StackOperation(const StackOperation&) = delete;
  StackOperation& operator=(const StackOperation&) = delete;
  bool Refused() const { return refused_; }

 private:
  bool refused_;
};
// Called first by a HUD command: true (and a developer line) while a HUD is
// being built.
bool RefusedWhileBuildingHud();

// Runs "exec menus/<name>.cfg" at once and lets it finish. A config that runs
// configs ("confirm" in it) nests at most this deep; deeper ones are refused
// with a developer line, so a config that runs itself ends.
inline constexpr int kMaxConfigDepth = 8;
void RunMenuConfig(const std::string& name);

}  // namespace menus
