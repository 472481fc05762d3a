// Builds menu pages and HUDs from arbitrary bytes through the module's entry
// points: the input is every menu, HUD, defines and string file of the data
// folder (so it can include itself and name its own blocks and frames), and
// its first byte picks the word-per-character mode (bit 0), the screen and
// ui_keepaspect (the bits above). The pages are then drawn,
// sent keys and mouse moves, cross-faded and closed; every engine buffer must
// come back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_engine.h"
#include "menus/core/script_reader.h"

// fuzz_page_build_production is this target over the module built with the
// reader's production limits.
#ifdef SUITE_PRODUCTION_LIMITS
static_assert(!menus::kFuzzBuild);
#else
static_assert(menus::kFuzzBuild);
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  {
    host::Engine& engine = fuzz::FreshEngine();
    engine.wordPerCharacter = (data[0] & 1) != 0;
    fuzz::PickScreen(engine, static_cast<std::uint8_t>(data[0] >> 1));
    for (const char* path : {"menus/a.rmf", "menus/b.rmf", "menus/defines.rmf", "huds/a.hud",
                             "huds/b.hud", "huds/main.hud", "huds/defines.hud", "menus/a.cfg",
                             "strings/fz.str", "strings/menus.str"}) {
      engine.files.AddMemoryFile(path, text);
    }
    engine::ModuleExports* module = fuzz::Module(engine);
    module->Init();
    module->OpenMenu("a", nullptr, 0);
    module->OpenMenu("b", "default", 1);
    for (int frame = 0; frame < 3; ++frame) {
      engine.milliseconds += 700;
      engine.frames.BeginFrame();
      module->DrawHuds();
      module->DrawMenus();
      engine.ExecutePending();
      module->KeyEvent(frame == 0 ? 13 : 'a' + frame, 0, 0);
      module->KeyEvent('a' + frame, 1, 0);
      module->MouseMove(37 * frame - 20, 11 * frame);
    }
    module->ShowHud("a", nullptr);
    module->ShowHud("b", "status");
    engine.RunLine("hudxfade b 1");
    engine.RunLine("hudxfade a 0.5 status");
    for (int frame = 0; frame < 3; ++frame) {
      engine.milliseconds += 400;
      engine.frames.BeginFrame();
      module->DrawHuds();
      module->DrawMenus();
      engine.ExecutePending();
    }
    module->IsHudBusy();
    engine.RunLine("reloadall; refresh; popmenu; pophud a; rehud b");
    module->PopMenu();
    module->Shutdown();
    fuzz::ExpectBuffersBack(engine);
  }
  return 0;
}
