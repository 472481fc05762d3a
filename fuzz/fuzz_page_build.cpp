// Builds menu pages and HUDs from arbitrary bytes through the module's entry
// points. The first byte picks the word-per-character mode (bit 0), the screen
// and ui_keepaspect (bits 1 to 4) and whether everything is reloaded at the
// end (bit 5). The rest is the data folder: parts split at zero bytes, one
// file each in the order of kFiles; a single part is both menu a and HUD a,
// so it can still include itself. The pages are then drawn, sent keys and
// mouse moves, cross-faded and closed; every engine buffer must come back.
// One file a part keeps a run near one page build: copying the whole input
// into every file cost ten builds or more a run.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_engine.h"
#include "menus/core/script_reader.h"

// fuzz_page_build_production is this target over the module built with the
// reader's production limits.
#ifdef SUITE_PRODUCTION_LIMITS
static_assert(!menus::kFuzzBuild);
#else
static_assert(menus::kFuzzBuild);
#endif

namespace {

constexpr std::array<const char*, 10> kFiles = {
    "menus/a.rmf",      "huds/a.hud",        "menus/b.rmf", "huds/b.hud",    "menus/defines.rmf",
    "huds/defines.hud", "strings/menus.str", "menus/a.cfg", "huds/main.hud", "strings/fz.str"};

void AddFiles(host::Engine& engine, std::string_view text) {
  if (text.find('\0') == std::string_view::npos) {
    engine.files.AddMemoryFile(kFiles[0], std::string(text));
    engine.files.AddMemoryFile(kFiles[1], std::string(text));
    return;
  }
  for (const char* path : kFiles) {
    const std::size_t end = text.find('\0');
    engine.files.AddMemoryFile(path, std::string(text.substr(0, end)));
    if (end == std::string_view::npos) {
      return;
    }
    text.remove_prefix(end + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::uint8_t setup = data[0];
  host::Engine& engine = fuzz::FreshEngine();
  engine.wordPerCharacter = (setup & 1) != 0;
  fuzz::PickScreen(engine, static_cast<std::uint8_t>(setup >> 1));
  AddFiles(engine, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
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
  fuzz::Frames(engine, module, 3, 400);
  module->IsHudBusy();
  if ((setup & 0x20) != 0) {
    engine.RunLine("reloadall; refresh");
    fuzz::Frames(engine, module, 1, 400);
  }
  engine.RunLine("popmenu; pophud a; rehud b");
  module->PopMenu();
  module->Shutdown();
  fuzz::ExpectBuffersBack(engine);
  return 0;
}
