// The one stand-in engine of a fuzz process: made at the first run and reset
// before every other, so a run costs what the module does, not the engine.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include "host/engine.h"
#include "menus/system/module_api.h"

namespace fuzz {

// The engine, reset, over `folder` (the folder of the first call).
inline host::Engine& FreshEngine(const char* folder = "/nonexistent-fuzz-data") {
  static host::Engine engine(folder);
  engine.Reset();
  return engine;
}

// Screens an input picks: the virtual one, wide, tall and small ones.
struct Screen {
  int width;
  int height;
};
inline constexpr std::array<Screen, 8> kScreens{{{640, 480},
                                                 {1920, 1080},
                                                 {1080, 1920},
                                                 {800, 600},
                                                 {2560, 1080},
                                                 {480, 854},
                                                 {320, 200},
                                                 {1366, 768}}};

// Bits 0 to 2 of `setup` pick the screen, bit 3 turns ui_keepaspect on.
inline void PickScreen(host::Engine& engine, std::uint8_t setup) {
  const Screen& screen = kScreens[setup & 7];
  engine.screenWidth = screen.width;
  engine.screenHeight = screen.height;
  if ((setup & 8) != 0) {
    engine.cvars.Set("ui_keepaspect", "1", engine::kCvarArchive);
  }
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
