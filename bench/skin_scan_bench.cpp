// Region build from a 1024x768 skin: runs against one rectangle per pixel, and the run
// scan against a plain pass over the same bits.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/band_region.h"
#include "hider/region_scan.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A bottom-up 24-bit skin: a black background around a rounded panel in a colour
// gradient, with a grid of black holes through it (a few thousand runs in all).
struct Skin {
  std::vector<std::uint8_t> bits;
  hider::PixelRows rows;

  Skin() : bits(hider::BytesPerScanLine(kWidth) * kHeight, 0) {
    const std::size_t stride = hider::BytesPerScanLine(kWidth);
    for (int line = 0; line < kHeight; ++line) {
      std::uint8_t* row = bits.data() + static_cast<std::size_t>(kHeight - 1 - line) * stride;
      for (int x = 0; x < kWidth; ++x) {
        if (!Inside(x, line)) continue;
        row[3 * x] = static_cast<std::uint8_t>(40 + x % 200);
        row[3 * x + 1] = static_cast<std::uint8_t>(30 + line % 200);
        row[3 * x + 2] = 90;
      }
    }
    rows = {bits, kWidth, kHeight, stride, true};
  }

  static bool Inside(int x, int line) {
    // Rounded corners of radius 96, 8 pixels in from the edges.
    constexpr int r = 96;
    const int left = 8, top = 8, right = kWidth - 8, bottom = kHeight - 8;
    if (x < left || x >= right || line < top || line >= bottom) return false;
    const int cx = x < left + r ? left + r : x >= right - r ? right - r - 1 : x;
    const int cy = line < top + r ? top + r : line >= bottom - r ? bottom - r - 1 : line;
    if ((x - cx) * (x - cx) + (line - cy) * (line - cy) > r * r) return false;
    // Holes of radius 6 every 64 pixels.
    const int hx = (x % 64) - 32, hy = (line % 64) - 32;
    return hx * hx + hy * hy > 36;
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
