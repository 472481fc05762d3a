// Key and mouse sequences on built pages: the sample game's menus and HUDs
// and a page of the input's, driven by the input as events (presses,
// releases, held modifiers, mouse moves, frames, clock steps and a few stack
// commands). The input is a byte that picks the screen and ui_keepaspect,
// then the page's text up to a zero byte (menu and HUD "fz", opened over the
// sample's main menu), then the events; with no zero byte (or no text before
// it) there is no page of the input's.
// Pages are built by at most a few stack commands a run, and a run reads at
// most 256 events: building is what a run costs, and the page-build target
// covers it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_engine.h"

namespace {

// Keys the module treats apart, then any key by number.
constexpr std::array<int, 20> kKeys = {9,   10,  13,  27, 127, 137, 139, 141, 142, 170,
                                       171, 172, 173, 2,  'a', 'o', 'b', 'q', 'y', ' '};
constexpr std::array<const char*, 12> kLines = {
    "menu main", "menu options", "popmenu",  "return",    "menu video", "killmenu",
    "refresh",   "reloadall",    "hud main", "menu load", "menu fz",    "hudxfade fz 1"};

constexpr std::size_t kMaxEvents = 256;
constexpr int kMaxStackLines = 3;

int KeyFrom(std::uint8_t b) {
  return b < 128 ? kKeys[b % kKeys.size()] : b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  host::Engine& engine = fuzz::FreshEngine(SUITE_SAMPLE_DIR);
  fuzz::PickScreen(engine, data[0]);
  const std::uint8_t* end = data + size;
  const std::uint8_t* zero = std::find(data + 1, end, 0);
  const std::string page(data + 1, zero);
  const bool hasPage = zero != end && !page.empty();
  if (hasPage) {
    engine.files.AddMemoryFile("menus/fz.rmf", page);
    engine.files.AddMemoryFile("huds/fz.hud", page);
  }
  data = zero != end ? zero + 1 : data + 1;
  size = static_cast<std::size_t>(end - data);
  engine::ModuleExports* module = fuzz::Module(engine);
  module->Init();
  engine.RunLine("hud main");
  module->OpenMenu("main", nullptr, 0);
  if (hasPage) {
    engine.RunLine("hud fz");
    module->OpenMenu("fz", nullptr, 0);
  }
  fuzz::Frames(engine, module, 1, 50);
  int stackLines = 0;
  for (std::size_t i = 0; i + 1 < size && i < 2 * kMaxEvents; i += 2) {
    const std::uint8_t op = data[i];
    const std::uint8_t arg = data[i + 1];
    switch (op % 8) {
      case 0:
      case 1:
        module->KeyEvent(KeyFrom(arg), 0, 0);
        module->KeyEvent(KeyFrom(arg), 1, 0);
        break;
      case 2:
        module->KeyEvent(KeyFrom(arg), op & 8 ? 1 : 0, op & 16 ? 1 : 0);
        break;
      case 3:
        module->MouseMove(static_cast<std::int8_t>(arg) * 4,
                          static_cast<std::int8_t>(op & 0xf0) / 4);
        break;
      case 4:
        fuzz::Frames(engine, module, 1 + arg % 4, 50);
        break;
      case 5:
        engine.keys.SetDown(1 + arg % 3, (arg & 4) != 0);
        break;
      case 6:
        engine.milliseconds += arg * 40;
        break;
      default:
        if (stackLines < kMaxStackLines) {
          ++stackLines;
          engine.RunLine(kLines[arg % kLines.size()]);
        } else {
          module->KeyEvent(KeyFrom(arg), 0, 0);
          module->KeyEvent(KeyFrom(arg), 1, 0);
        }
        break;
    }
  }
  fuzz::Frames(engine, module, 2, 50);
  module->Shutdown();
  fuzz::ExpectBuffersBack(engine);
  return 0;
}
