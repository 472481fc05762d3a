// Drives the script reader over arbitrary bytes: as a menu file, a HUD file
// and an unframed text, with includes named by the input (the input is also
// every included file, so it can include itself) and package tokens resolved
// from the input read as a string package. The input, read to its end in
// one-word reads and again with runs of plain words between them, must give
// the same words at the same lines and places, and the same messages.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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

// Every word and bracket of a read to the end, with where it stood;
// "<include NAME>" includes.
std::vector<std::string> ReadWords(menus::ScriptReader& reader, bool plainRuns) {
  std::vector<std::string> seen;
  std::vector<std::string> last;  // the words of the command being read
  const auto note = [&](std::string_view word, bool bracket) {
    seen.push_back(std::string(bracket ? "b:" : "w:") + std::string(word) + "@" +
                   std::to_string(reader.Line()) + " " + reader.Place());
    if (bracket && word == "<") {
      last.clear();
    }
    last.emplace_back(word);
    if (bracket && word == ">" && last.size() == 4 && last[0] == "<" && last[1] == "include") {
      reader.IncludeFile(last[2], true);
    }
  };
  while (reader.HasMore()) {
    if (plainRuns) {
      const bool ended = reader.ReadPlainWords([&](std::string_view word) {
        if (word.data()[word.size()] != '\0') {
          std::abort();
        }
        // An include may follow: the run stops for it.
        note(word, false);
        return last.size() != 3 || last[1] != "include";
      });
      if (ended) {
        note(reader.Arg(0), true);
        continue;
      }
      if (!reader.HasMore()) {
        break;
      }
    }
    const bool bracket = reader.ReadArgs(1);
    if (bracket || !reader.Arg(0).empty()) {
      note(reader.Arg(0), bracket);
    }
  }
  return seen;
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
    std::vector<std::string> words[2];
    std::string messages[2];
    for (int plain = 0; plain < 2; ++plain) {
      engine.console.Clear();
      menus::ScriptReader reader;
      reader.OpenScriptFile("a", true, wordPerCharacter);
      words[plain] = ReadWords(reader, plain == 1);
      messages[plain] = engine.console.Developer();
    }
    if (words[0] != words[1] || messages[0] != messages[1]) {
      std::abort();
    }
    // The reader must give back every buffer it took.
    fuzz::ExpectBuffersBack(engine);
  }
  return 0;
}
