#pragma once

#include <cstddef>
#include <cstdint>

#include "hider/region_scan.h"

namespace bench {

// The skin the region benchmarks scan: 1024x768, a black background around a rounded
// panel in a colour gradient, with a grid of black holes through it (a few thousand runs).
inline constexpr int kSkinWidth = 1024;
inline constexpr int kSkinHeight = 768;

inline bool SkinOpaque(int x, int line) {
  constexpr int r = 96;  // corner radius
  constexpr int left = 8, top = 8, right = kSkinWidth - 8, bottom = kSkinHeight - 8;
  if (x < left || x >= right || line < top || line >= bottom) return false;
  const int cx = x < left + r ? left + r : x >= right - r ? right - r - 1 : x;
  const int cy = line < top + r ? top + r : line >= bottom - r ? bottom - r - 1 : line;
  if ((x - cx) * (x - cx) + (line - cy) * (line - cy) > r * r) return false;
  // Holes of radius 6 every 64 pixels.
  const int hx = (x % 64) - 32, hy = (line % 64) - 32;
  return hx * hx + hy * hy > 36;
}

// Draws the skin into bottom-up 24-bit rows of BytesPerScanLine(kSkinWidth) bytes,
// already zeroed (black).
inline void DrawSkin(std::uint8_t* bits) {
  const std::size_t stride = hider::BytesPerScanLine(kSkinWidth);
  for (int line = 0; line < kSkinHeight; ++line) {
    std::uint8_t* row = bits + static_cast<std::size_t>(kSkinHeight - 1 - line) * stride;
    for (int x = 0; x < kSkinWidth; ++x) {
      if (!SkinOpaque(x, line)) continue;
      row[3 * x] = static_cast<std::uint8_t>(40 + x % 200);
      row[3 * x + 1] = static_cast<std::uint8_t>(30 + line % 200);
      row[3 * x + 2] = 90;
    }
  }
}

}  // namespace bench
