// The one stand-in engine of a fuzz process: made at the first run and reset
// before every other, so a run costs what the module does, not the engine.
#pragma once

#include <cstdlib>

#include "host/engine.h"
#include "menus/core/module_api.h"

namespace fuzz {

// The engine, reset, over `folder` (the folder of the first call).
inline host::Engine& FreshEngine(const char* folder = "/nonexistent-fuzz-data") {
  static host::Engine engine(folder);
  engine.Reset();
  return engine;
}

// The module's table over the engine.
inline engine::ModuleExports* Module(host::Engine& engine) {
  return menus::GetModuleApi(engine::kMenuApiVersion, &engine.Imports());
}

// Every engine buffer must come back after the module shut down.
inline void ExpectBuffersBack(const host::Engine& engine) {
  if (engine.heap.Outstanding() != 0 || engine.heap.BadFrees() != 0 ||
      engine.fileBuffers.Outstanding() != 0) {
    std::abort();
  }
}

// Draws `count` frames of HUDs and menus, `ms` milliseconds apart, and runs
// what they queued.
inline void Frames(host::Engine& engine, engine::ModuleExports* module, int count, int ms) {
  for (int i = 0; i < count; ++i) {
    engine.milliseconds += ms;
    engine.frames.BeginFrame();
    module->DrawHuds();
    module->DrawMenus();
    engine.ExecutePending();
  }
}

}  // namespace fuzz
