// Region build from a 1024x768 skin: runs against one rectangle per pixel, and the run
// scan against a plain pass over the same bits.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/band_region.h"
#include "bench/skin_picture.h"
#include "hider/region_scan.h"

namespace {

struct Skin {
  std::vector<std::uint8_t> bits;
  hider::PixelRows rows;

  Skin() : bits(hider::BytesPerScanLine(bench::kSkinWidth) * bench::kSkinHeight, 0) {
    bench::DrawSkin(bits.data());
    rows = {bits, bench::kSkinWidth, bench::kSkinHeight, hider::BytesPerScanLine(bench::kSkinWidth),
            true};
  }
};

const Skin& TheSkin() {
  static const Skin skin;
  return skin;
}

constexpr hider::Colour kTransparent = hider::kBottomLeftColour;

void PlainPass(benchmark::State& state) {
  const hider::PixelRows& rows = TheSkin().rows;
  const auto key = hider::detail::ToBgr(hider::ResolveTransparent(rows, kTransparent));
  for (auto _ : state) {
    std::size_t opaque = 0;
    for (int r = 0; r < rows.height; ++r) {
      const std::uint8_t* row = rows.bits.data() + static_cast<std::size_t>(r) * rows.stride;
      for (int x = 0; x < rows.width; ++x) {
        opaque += hider::detail::Matches(row + 3 * x, key) ? 0 : 1;
      }
    }
    benchmark::DoNotOptimize(opaque);
    state.counters["opaque_pixels"] = static_cast<double>(opaque);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(rows.bits.size()));
}
BENCHMARK(PlainPass)->Unit(benchmark::kMicrosecond);

void ScanRuns(benchmark::State& state) {
  const hider::PixelRows& rows = TheSkin().rows;
  for (auto _ : state) {
    auto runs = hider::ScanRuns(rows, kTransparent);
    benchmark::DoNotOptimize(runs.data());
    state.counters["runs"] = static_cast<double>(runs.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(rows.bits.size()));
}
BENCHMARK(ScanRuns)->Unit(benchmark::kMicrosecond);

// What the Windows build does: one union per run.
void RegionFromRuns(benchmark::State& state) {
  const hider::PixelRows& rows = TheSkin().rows;
  for (auto _ : state) {
    bench::BandRegion region;
    hider::ForEachRun(rows, kTransparent, [&](const hider::RunRect& run) { region.Union(run); });
    benchmark::DoNotOptimize(region.Rects().data());
    state.counters["rects"] = static_cast<double>(region.RectCount());
  }
}
BENCHMARK(RegionFromRuns)->Unit(benchmark::kMillisecond);

// One union per opaque pixel, read the same way.
void RegionFromPixels(benchmark::State& state) {
  const hider::PixelRows& rows = TheSkin().rows;
  const auto key = hider::detail::ToBgr(hider::ResolveTransparent(rows, kTransparent));
  for (auto _ : state) {
    bench::BandRegion region;
    for (int r = 0; r < rows.height; ++r) {
      const std::uint8_t* row = rows.bits.data() + static_cast<std::size_t>(r) * rows.stride;
      const int line = rows.height - 1 - r;
      for (int x = 0; x < rows.width; ++x) {
        if (!hider::detail::Matches(row + 3 * x, key)) region.Union({x, line, x + 1, line + 1});
      }
    }
    benchmark::DoNotOptimize(region.Rects().data());
    state.counters["rects"] = static_cast<double>(region.RectCount());
  }
}
BENCHMARK(RegionFromPixels)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
