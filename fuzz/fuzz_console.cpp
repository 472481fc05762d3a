// Console command lines into the module's commands: every input line is run
// as a player would type it (menu, intermission, confirm, hud, hudxfade,
// select, popmenu, return, ...) and the engine's (alias, exec, ...), over a
// few pages and HUDs that have frames, exit configs and configs, with a frame
// drawn after each line. The first byte picks the screen and ui_keepaspect.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_engine.h"

namespace {

void AddData(host::Engine& engine) {
  engine.files.AddMemoryFile(
      "menus/a.rmf",
      "<stm window><frame side 200 200 right show b><exitcfg leave ask><config cfg>"
      "<key p popmenu><key r return><list cvar pick atext x y name pick><input cvar typed name "
      "typed>"
      "<slider cvar vol 0 10>Text</stm>");
  engine.files.AddMemoryFile("menus/b.rmf", "<stm nopush><text hello><key any \"menu a\"></stm>");
  engine.files.AddMemoryFile("menus/c.rmf", "<stm fragile><setkey \"+attack\"></stm>");
  engine.files.AddMemoryFile("menus/defines.rmf", "<stm><tint red 0xff0000ff><const w 100></stm>");
  engine.files.AddMemoryFile("menus/ask.cfg", "set leave 1\npopmenu\n");
  engine.files.AddMemoryFile("menus/cfg.cfg", "set opened 1\nmenu b side\n");
  engine.files.AddMemoryFile("menus/yes.cfg", "confirm leave no yes\nmenuoff\n");
  engine.files.AddMemoryFile("menus/no.cfg", "set leave 0\nreturn\n");
  // Fills the command buffer: the engine's bound on it ends the flush.
  engine.files.AddMemoryFile("menus/twice.cfg", "exec menus/twice.cfg\nexec menus/twice.cfg\n");
  engine.files.AddMemoryFile("huds/main.hud", "<hud><frame status 100 50 bottom>main</hud>");
  engine.files.AddMemoryFile("huds/a.hud", "<hud topmost escapable \"popmenu\">a</hud>");
  engine.files.AddMemoryFile("huds/b.hud", "<hud translucent><timeout 1>b</hud>");
  engine.files.AddMemoryFile("huds/defines.hud", "<hud><tint red 0xff0000ff></hud>");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  host::Engine& engine = fuzz::FreshEngine();
  fuzz::PickScreen(engine, data[0]);
  AddData(engine);
  engine::ModuleExports* module = fuzz::Module(engine);
  module->Init();
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (int lines = 0; !text.empty() && lines < 64; ++lines) {
    const std::size_t end = text.find('\n');
    engine.RunLine(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    fuzz::Frames(engine, module, 1, 300);
    module->KeyEvent(lines % 3 == 0 ? 27 : 'p', 0, 0);
    module->IsHudBusy();
  }
  fuzz::Frames(engine, module, 2, 600);
  module->Shutdown();
  fuzz::ExpectBuffersBack(engine);
  return 0;
}
