// The defines files: the input after its first byte (the screen and
// ui_keepaspect) is both "menus/defines.rmf" and "huds/defines.hud"; pages
// then use its names as tints, numbers and fonts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  host::Engine& engine = fuzz::FreshEngine();
  fuzz::PickScreen(engine, data[0]);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  engine.files.AddMemoryFile("menus/defines.rmf", text);
  engine.files.AddMemoryFile("huds/defines.hud", text);
  engine.files.AddMemoryFile(
      "menus/a.rmf",
      "<stm resize w h><frame f w h in default inset x border red><font type a tint red "
      "speed s><tab w x h><text \"t\" width w height h tint red><slider cvar v 0 w step x>"
      "<timeout s></stm>");
  engine.files.AddMemoryFile(
      "huds/main.hud", "<hud resize w h backfill bf red><frame f w h right><meter cvar v></hud>");
  engine::ModuleExports* module = fuzz::Module(engine);
  module->Init();
  module->OpenMenu("a", nullptr, 0);
  fuzz::Frames(engine, module, 2, 400);
  module->KeyEvent(9, 0, 0);
  module->Shutdown();
  fuzz::ExpectBuffersBack(engine);
  return 0;
}
