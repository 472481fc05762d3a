// Build time of a large generated menu through `OpenMenu`, against one plain
// tokenizer pass over the same expanded text and the floor of both (one
// ReadCharacter call a character, and the same calls splitting plain words
// only); and the cost and heap
// allocations of `DrawMenus` and `DrawHuds` in steady state. The engine's own
// drawing is left out: its draw slots do nothing but count the strings.
//
// Counters: "allocs/frame" is the number of operator new calls per drawn
// frame (the goal is 0), "strings/frame" the strings handed to the engine and
// "visible strings/frame" those of them that touch the screen (the goal: all);
// the build benchmark reports "expanded bytes" and what the build made, and
// stops with an error when a build did not make the whole block.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "bench/large_page.h"
#include "host/engine.h"
#include "menus/core/script_reader.h"
#include "menus/pages/frame.h"
#include "menus/pages/menu_page.h"
#include "menus/pages/stm.h"
#include "menus/system/module_api.h"
#include "menus/system/module_state.h"

namespace {

std::atomic<long> allocations{0};
// Single-threaded: the drawing benchmark runs on one thread.
long drawnStrings = 0;
long visibleStrings = 0;  // of them, those that touch the screen
int screenWidth = 640;
int screenHeight = 480;

}  // namespace

// GCC pairs the replaced operators as if they were its own and warns about
// free(); they are a matching pair here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

namespace fs = std::filesystem;

using bench::kControls;
using bench::kIncludes;

// About 60 KB once expanded: 20 included files, 500 text runs and controls,
// 200 package tokens.
fs::path MakeData() {
  // The process id keeps two runs on one machine apart.
  const fs::path root =
      fs::temp_directory_path() / ("lattix-page-bench-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "menus");
  fs::create_directories(root / "huds");
  fs::create_directories(root / "strings");
  std::ofstream(root / "strings" / "bench.str") << "WORD " << bench::kPhrase << "\n";
  std::string page = "<stm>\n<font type small>\n";
  for (int include = 0; include < kIncludes; ++include) {
    std::string part;
    bench::ForEachItem(
        include, [&](const std::string& text) { part += text + "<br>\n"; },
        [&](const std::string& label) {
          part += "<text \"" + label + "\" regular> <comment " + bench::kControlComment + ">\n";
        },
        [&] { part += "&BENCH_WORD& "; });
    const std::string name = "part" + std::to_string(include);
    std::ofstream(root / "menus" / (name + ".rmf")) << part;
    page += "<include " + name + ">\n";
  }
  page += "<key any \"echo key\">\n</stm>\n";
  std::ofstream(root / "menus" / "big.rmf") << page;
  std::ofstream(root / "huds" / "main.hud")
      << "<hud>\n<frame status 640 40 bottom inset 8 show bar>\nHealth 100 ammunition 30\n</hud>\n";
  std::ofstream(root / "huds" / "bar.hud") << "<hud>\nStatus bar text\n</hud>\n";
  return root;
}

void CountDrawString(float x, float y, const char* text, engine::Colour, int, float scale, int) {
  ++drawnStrings;
  const float w = 8.0f * static_cast<float>(std::char_traits<char>::length(text)) * scale;
  if (x < static_cast<float>(screenWidth) && y < static_cast<float>(screenHeight) && x + w > 0.0f &&
      y + 16.0f * scale > 0.0f) {
    ++visibleStrings;
  }
}
void NoDrawPic(float, float, float, float, int) {}
void NoDrawShaderRect(float, float, float, float, engine::Colour, int) {}
void NoDrawLine(int, int, int, int, int, engine::Colour) {}
void NoDrawBox(int, int, int, int, engine::Colour) {}
void NoSetClipRect(int, int, int, int, int) {}
void NoSetColor(const float*) {}
void NoAddLight(const float*, float, int) {}
// Fixed metrics as cheap as an engine's table lookup.
float FixedStringWidth(const char* text, int, float scale) {
  return 8.0f * static_cast<float>(std::char_traits<char>::length(text)) * scale;
}
float FixedFontHeight(int, float scale) {
  return 16.0f * scale;
}

struct Setup {
  // On a screen of `width` by `height`: pages scale with it.
  explicit Setup(int width = 640, int height = 480) : engine(MakeData()) {
    engine.screenWidth = width;
    engine.screenHeight = height;
    screenWidth = width;
    screenHeight = height;
    engine::ImportTable& t = engine.Imports();
    t.Set(engine::kDrawString, CountDrawString);
    t.Set(engine::kDrawPic, NoDrawPic);
    t.Set(engine::kDrawShaderRect, NoDrawShaderRect);
    t.Set(engine::kDrawLine, NoDrawLine);
    t.Set(engine::kDrawBox, NoDrawBox);
    t.Set(engine::kSetClipRect, NoSetClipRect);
    t.Set(engine::kSetColor, NoSetColor);
    t.Set(engine::kAddLight, NoAddLight);
    t.Set(engine::kStringWidth, FixedStringWidth);
    t.Set(engine::kFontHeight, FixedFontHeight);
    exports = menus::GetModuleApi(engine::kMenuApiVersion, &t);
    exports->Init();
  }
  ~Setup() {
    exports->Shutdown();
    fs::remove_all(engine.files.Root());
  }
  host::Engine engine;
  engine::ModuleExports* exports = nullptr;
};

// The page as the reader sees it after every include and package token.
std::string ExpandedText(Setup& s) {
  menus::ScriptReader reader;
  reader.OpenScriptFile("big", true, false);
  while (reader.HasMore()) {
    if (reader.ReadArgs(1) && reader.HasMore()) {
      reader.ReadArgs(1);
      if (reader.Arg(0) == "include") {
        reader.ReadArgs(1);
        const std::string name = reader.Arg(0);
        reader.ExpectEnd();
        reader.IncludeFile(name, true);
      } else {
        reader.SkipToControl();
      }
    }
  }
  (void)s;
  // The buffer keeps each package token before the text it was replaced by.
  std::string text;
  const std::string_view all = reader.Text();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == '&') {
      i = all.find('&', i + 1);
      if (i == std::string_view::npos) {
        break;
      }
      continue;
    }
    text += all[i];
  }
  return text;
}

// The block on top of the open menu page; null when no menu is open.
const menus::Stm* OpenBlock() {
  const menus::ModuleState& m = menus::Module();
  if (!m.menu || m.menu->Top() == nullptr || m.menu->Top()->Frames().empty()) {
    return nullptr;
  }
  return m.menu->Top()->Frames().front()->Top();
}

void BM_OpenLargeMenu(benchmark::State& state) {
  Setup s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::size_t pieces = 0;
  for (auto _ : state) {
    s.exports->OpenMenu("big", nullptr, 0);
    state.PauseTiming();
    const menus::Stm* block = OpenBlock();
    if (block == nullptr || block->Controls().size() != kControls) {
      state.SkipWithError("the menu was not built with all its controls");
      break;
    }
    pieces = block->layout.Texts().size();
    s.exports->CloseMenus(1);
    s.engine.console.Clear();
    s.engine.ExecutePending();
    state.ResumeTiming();
  }
  state.counters["expanded bytes"] = static_cast<double>(ExpandedText(s).size());
  state.counters["controls"] = static_cast<double>(kControls);
  state.counters["text pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_OpenLargeMenu)
    ->ArgNames({"w", "h"})
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

// The tokenizer pass of a build: running text in runs of plain words, the
// rest (brackets, keywords, their values) in one-word reads. With
// `plainRuns` false, every word in one-word reads, as commands read values.
void Tokenize(benchmark::State& state, bool plainRuns) {
  Setup s;
  const std::string text = ExpandedText(s);
  int words = 0;
  for (auto _ : state) {
    menus::ScriptReader reader;
    reader.OpenScriptText(text, false);
    words = 0;
    const auto count = [&words](std::string_view word) {
      benchmark::DoNotOptimize(word.data());
      ++words;
      return true;
    };
    while (reader.HasMore()) {
      if (plainRuns && reader.ReadPlainWords(count)) {
        ++words;  // the bracket that ended the run
        continue;
      }
      if (plainRuns && !reader.HasMore()) {
        break;
      }
      reader.ReadArgs(1);
      ++words;
    }
    benchmark::DoNotOptimize(words);
  }
  state.counters["words"] = words;
}
void BM_TokenizeExpandedText(benchmark::State& state) {
  Tokenize(state, true);
}
BENCHMARK(BM_TokenizeExpandedText)->Unit(benchmark::kMicrosecond);
void BM_TokenizeOneWordReads(benchmark::State& state) {
  Tokenize(state, false);
}
BENCHMARK(BM_TokenizeOneWordReads)->Unit(benchmark::kMicrosecond);

// The floor of a build: the reader fetches every character through the
// engine's ReadCharacter, one call each, so no build can take less than this
// pass over the same expanded text through the stand-in engine's table.
void BM_ReadCharacterFloor(benchmark::State& state) {
  Setup s;
  const std::string text = ExpandedText(s);
  const auto read = s.engine.Imports().Get(engine::kReadCharacter);
  long characters = 0;
  for (auto _ : state) {
    const char* cursor = text.c_str();
    unsigned char binds = 0;
    characters = 0;
    while (*cursor != '\0') {
      benchmark::DoNotOptimize(read(&cursor, &binds));
      ++characters;
    }
  }
  if (characters == 0 || text.size() < 50000) {
    state.SkipWithError("the expanded page is not the large page");
  }
  state.counters["characters"] = static_cast<double>(characters);
  state.counters["expanded bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadCharacterFloor)->Unit(benchmark::kMicrosecond);

// The least a tokenizer does beside the floor: the same calls, each
// character's class, and where plain words start and end; no lines, no
// places, no brackets, quotes or package tokens, nothing handed on.
void BM_WordSplitFloor(benchmark::State& state) {
  using menus::script_chars::IsBlank;
  using menus::script_chars::IsPlain;
  Setup s;
  const std::string text = ExpandedText(s);
  const auto read = s.engine.Imports().Get(engine::kReadCharacter);
  long words = 0;
  for (auto _ : state) {
    const char* cursor = text.c_str();
    const char* start = nullptr;  // of the word being read
    unsigned char binds = 0;
    words = 0;
    while (*cursor != '\0') {
      const char* const at = cursor;
      const int c = read(&cursor, &binds);
      if (IsBlank(c) || !IsPlain(c)) {
        if (start != nullptr) {
          benchmark::DoNotOptimize(start);
          ++words;
          start = nullptr;
        }
      } else if (start == nullptr) {
        start = at;
      }
    }
  }
  if (words < 10000) {
    state.SkipWithError("the expanded page is not the large page");
  }
  state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_WordSplitFloor)->Unit(benchmark::kMicrosecond);

void BM_DrawMenusAndHuds(benchmark::State& state) {
  Setup s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  s.exports->ShowHud("main", nullptr);
  s.exports->OpenMenu("big", nullptr, 0);
  for (int i = 0; i < 3; ++i) {  // settle: the focus list and first frames
    s.exports->DrawHuds();
    s.exports->DrawMenus();
  }
  s.engine.ExecutePending();
  if (OpenBlock() == nullptr) {
    state.SkipWithError("the menu did not open");
    return;
  }
  long frames = 0;
  const long before = allocations.load();
  const long stringsBefore = drawnStrings;
  const long visibleBefore = visibleStrings;
  for (auto _ : state) {
    s.engine.milliseconds += 16;
    s.exports->DrawHuds();
    s.exports->DrawMenus();
    ++frames;
  }
  const long made = allocations.load() - before;
  const long strings = drawnStrings - stringsBefore;
  const auto perFrame = [frames](long n) {
    return frames > 0 ? static_cast<double>(n) / static_cast<double>(frames) : 0.0;
  };
  state.counters["allocs/frame"] = perFrame(made);
  state.counters["strings/frame"] = perFrame(strings);
  state.counters["visible strings/frame"] = perFrame(visibleStrings - visibleBefore);
  if (frames > 0 && strings == 0) {
    state.SkipWithError("the menu drew no text");
  }
}
// The same page on a 640x480 and a 1920x1080 screen: the larger screen may
// cost no allocation and little time more.
BENCHMARK(BM_DrawMenusAndHuds)
    ->ArgNames({"w", "h"})
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
