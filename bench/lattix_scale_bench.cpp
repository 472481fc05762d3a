// How the build of one menu page grows with the script: many frame
// statements, a chain of frames each placed in the one before, many package
// tokens in a long script; and the heap that running text and controls hold
// once built, against the script's size ("heap/script byte"; the goal is at
// most 4 plus a constant). A build that did not make what the script says
// stops with an error.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/engine.h"
#include "menus/pages/frame.h"
#include "menus/pages/menu_page.h"
#include "menus/pages/stm.h"
#include "menus/system/module_api.h"
#include "menus/system/module_state.h"

namespace {

// Bytes in use in the heap, large blocks (mapped on their own) included.
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// One engine and module with the page "big" made of `script`.
struct Build {
  explicit Build(const std::string& script) : engine("/nonexistent-bench-data") {
    engine.files.AddMemoryFile("menus/big.rmf", "<stm>" + script + "</stm>");
    engine.files.AddMemoryFile("strings/bench.str", "WORD word\n");
    exports = menus::GetModuleApi(engine::kMenuApiVersion, &engine.Imports());
    exports->Init();
  }
  ~Build() { exports->Shutdown(); }
  Build(const Build&) = delete;
  Build& operator=(const Build&) = delete;
  void Open() { exports->OpenMenu("big", nullptr, 0); }
  void Close() { exports->CloseMenus(1); }
  menus::MenuPage* Page() const {
    const auto& menu = menus::Module().menu;
    return menu ? menu->Top() : nullptr;
  }
  host::Engine engine;
  engine::ModuleExports* exports = nullptr;
};

// The words of a block's running text.
std::size_t Words(const menus::Stm& block) {
  std::size_t words = 0;
  for (const menus::TextPiece& piece : block.layout.Texts()) {
    const std::string_view text = block.layout.Text(piece);
    words += 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), ' '));
  }
  return words;
}

std::string Frames(int count, bool chain) {
  std::string script;
  for (int i = 0; i < count; ++i) {
    script += "<frame f" + std::to_string(i) + " 10 10";
    if (chain && i > 0) {
      script += " in f" + std::to_string(i - 1);
    }
    script += ">\n";
  }
  return script;
}

void BuildFrames(benchmark::State& state, bool chain) {
  const int count = static_cast<int>(state.range(0));
  const std::string script = Frames(count, chain);
  Build build(script);
  for (auto _ : state) {
    build.Open();
    menus::MenuPage* page = build.Page();
    if (page == nullptr || page->Frames().size() != static_cast<std::size_t>(count) + 1) {
      state.SkipWithError("the page lacks frames");
      break;
    }
    state.PauseTiming();
    build.Close();
    state.ResumeTiming();
  }
  state.counters["script bytes"] = static_cast<double>(script.size());
}

void BM_FrameStatements(benchmark::State& state) {
  BuildFrames(state, false);
}
BENCHMARK(BM_FrameStatements)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_FrameChain(benchmark::State& state) {
  BuildFrames(state, true);
}
BENCHMARK(BM_FrameChain)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

// Hot keys, each for a key of its own or one key many times: a second hot
// key for a key is found at once.
void BM_HotKeys(benchmark::State& state) {
  std::string script;
  for (int i = 0; i < state.range(0); ++i) {
    script +=
        "<key " + std::string(i % 2 == 0 ? "x" : "y") + " \"echo " + std::to_string(i) + "\">\n";
  }
  Build build(script);
  for (auto _ : state) {
    build.Open();
    menus::MenuPage* page = build.Page();
    if (page == nullptr || page->DefaultFrame().Top() == nullptr ||
        page->DefaultFrame().Top()->HotKeys().size() != static_cast<std::size_t>(state.range(0))) {
      state.SkipWithError("the block lacks hot keys");
      break;
    }
    state.PauseTiming();
    build.Close();
    state.ResumeTiming();
  }
  state.counters["script bytes"] = static_cast<double>(script.size());
}
BENCHMARK(BM_HotKeys)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);

// Package tokens all through a long script: each splice moves only what was
// read since the one before.
void BM_PackageTokens(benchmark::State& state) {
  std::string script;
  for (int i = 0; i < state.range(0); ++i) {
    script += "line &BENCH_WORD& of running text\n";
  }
  Build build(script);
  std::size_t words = 0;
  for (auto _ : state) {
    build.Open();
    const menus::Stm* block = build.Page() ? build.Page()->DefaultFrame().Top() : nullptr;
    if (block == nullptr) {
      state.SkipWithError("no page");
      break;
    }
    words = Words(*block);
    state.PauseTiming();
    build.Close();
    state.ResumeTiming();
  }
  // Every token's text is on the page: "line word of running text".
  if (words != 5 * static_cast<std::size_t>(state.range(0))) {
    state.SkipWithError("the page lacks package text");
  }
  state.counters["script bytes"] = static_cast<double>(script.size());
  state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_PackageTokens)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// The heap a built page holds, per byte of its script: running text, text
// controls, and sliders. "controls" and "words" say what the page holds: a
// block over its memory budget is cut, and running text must never be.
void HeapPerByte(benchmark::State& state, const std::string& unit, bool textMustBeWhole) {
  const int count = static_cast<int>(state.range(0));
  std::string script;
  script.reserve(unit.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    script += unit;
  }
  Build build(script);
  double perByte = 0;
  double held = 0;
  std::size_t controls = 0;
  std::size_t words = 0;
  for (auto _ : state) {
    const std::size_t before = HeapInUse();
    build.Open();
    const std::size_t after = HeapInUse();
    const menus::Stm* block = build.Page() ? build.Page()->DefaultFrame().Top() : nullptr;
    if (block == nullptr) {
      state.SkipWithError("no page");
      break;
    }
    held = static_cast<double>(after) - static_cast<double>(before);
    perByte = held / static_cast<double>(script.size());
    controls = block->Controls().size();
    words = Words(*block);
    state.PauseTiming();
    build.Close();
    state.ResumeTiming();
  }
  const auto wordsAsked = static_cast<std::size_t>(std::count(script.begin(), script.end(), ' ') +
                                                   std::count(script.begin(), script.end(), '\n'));
  if (textMustBeWhole && words != wordsAsked) {
    state.SkipWithError("the running text was cut");
  }
  state.counters["script bytes"] = static_cast<double>(script.size());
  state.counters["heap/script byte"] = perByte;
  state.counters["heap MB"] = held / (1 << 20);
  state.counters["controls"] = static_cast<double>(controls);
  state.counters["words"] = static_cast<double>(words);
}

void BM_HeapOfRunningText(benchmark::State& state) {
  HeapPerByte(state, "Words of running text that wrap across the frame and go on.\n", true);
}
BENCHMARK(BM_HeapOfRunningText)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(65000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Controls cost far more than their few script bytes: past the budget the
// block is cut, which "controls" shows.
void BM_HeapOfTextControls(benchmark::State& state) {
  HeapPerByte(state, "<text t>", false);
}
BENCHMARK(BM_HeapOfTextControls)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_HeapOfSliders(benchmark::State& state) {
  HeapPerByte(state, "<slider cvar v>", false);
}
BENCHMARK(BM_HeapOfSliders)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
