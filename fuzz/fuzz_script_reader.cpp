// Drives the script reader over arbitrary bytes: as a menu file, a HUD file
// and an unframed text, with includes named by the input (the input is also
// every included file, so it can include itself) and package tokens resolved
// from the input read as a string package.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_engine.h"
#include "menus/core/script_reader.h"

namespace {

// The loop every loader runs, with an include keyword and handlers that read
// a few parameters.
void ReadAll(menus::ScriptReader& reader, bool isMenu) {
  while (reader.HasMore()) {
    if (!reader.ReadArgs(1) || !reader.HasMore()) {
      continue;
    }
    reader.ReadArgs(1);
    reader.SetCommand(reader.Arg(0));
    const std::string keyword = reader.Command();
    if (keyword == "include") {
      reader.ReadArgs(1);
      const std::string name = reader.Arg(0);
      if (reader.ExpectEnd()) {
        reader.IncludeFile(name, isMenu);
      }
    } else if (keyword == "insert") {
      reader.ReadArgs(1);
      const std::string text = reader.Arg(0);
      if (reader.ExpectEnd()) {
        reader.InsertAtCursor(text);
      }
    } else {
      reader.ReadArgs(static_cast<int>(keyword.size() % 4));
      reader.ExpectEnd();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const bool wordPerCharacter = (data[0] & 1) != 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  {
    host::Engine& engine = fuzz::FreshEngine();
    for (const char* path : {"menus/a.rmf", "menus/b.rmf", "huds/a.hud", "huds/b.hud",
                             "strings/fz.str", "strings/menus.str"}) {
      engine.files.AddMemoryFile(path, text);
    }
    fuzz::Module(engine);
    {
      menus::ScriptReader reader;
      reader.OpenScriptFile("a", true, wordPerCharacter);
      ReadAll(reader, true);
      reader.OpenScriptFile("a", false, wordPerCharacter);
      ReadAll(reader, false);
      reader.OpenScriptText(text, wordPerCharacter);
      ReadAll(reader, true);
    }
    // The reader must give back every buffer it took.
    fuzz::ExpectBuffersBack(engine);
  }
  return 0;
}
