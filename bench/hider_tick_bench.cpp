// Cost of one watch tick of tarnexmin on the fake desktop (its call log off),
// in the two steady states: detection looking for every row, and a running
// game. The counters show the window lookups and tray calls a tick makes.
#include <benchmark/benchmark.h>

#include <utility>

#include "desktop/fake_desktop.h"
#include "hider/subliminal_form.h"

namespace {

using desktop::FakeDesktop;

struct Program {
  FakeDesktop d;
  hider::FormWindows windows{d.AddWindow("", FakeDesktop::kOwnProcess),
                             d.AddWindow("main", FakeDesktop::kOwnProcess),
                             d.AddWindow("settings", FakeDesktop::kOwnProcess)};
  hider::SubliminalForm app{d, windows, hider::PictureIcons{}};

  Program() {
    // Other programs' windows, so each lookup walks a realistic list.
    for (int i = 0; i < 40; ++i) d.AddWindow("Window " + std::to_string(i));
    app.Load();
    app.Tick();
    d.set_logging(false);
  }
};

void Count(benchmark::State& state, const FakeDesktop& d) {
  for (const auto& [name, call] :
       {std::pair{"FindWindowA/tick", FakeDesktop::Call::FindWindowA},
        std::pair{"EnumWindows/tick", FakeDesktop::Call::EnumWindows},
        std::pair{"Shell_NotifyIconA/tick", FakeDesktop::Call::Shell_NotifyIconA}}) {
    state.counters[name] = benchmark::Counter(d.count(call), benchmark::Counter::kAvgIterations);
  }
}

void BM_TickDetecting(benchmark::State& state) {
  Program p;
  p.d.reset_counts();  // the start-up tick is not a steady-state one
  for (auto _ : state) p.app.Tick();
  Count(state, p.d);
}
BENCHMARK(BM_TickDetecting);

void BM_TickGameRunning(benchmark::State& state) {
  Program p;
  p.d.AddWindow("MuR:Glass Ridge Multiplayer");
  p.d.set_logging(true);
  p.app.Tick();
  p.app.Tick();
  p.d.set_logging(false);
  p.d.reset_counts();
  for (auto _ : state) p.app.Tick();
  Count(state, p.d);
}
BENCHMARK(BM_TickGameRunning);

}  // namespace

BENCHMARK_MAIN();
