#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace hider {

// A colour as Windows passes it around: red in the lowest byte, then green, then blue.
using Colour = std::uint32_t;

// Asks the scan to take the colour of the bottom-left pixel as the transparent one.
inline constexpr Colour kBottomLeftColour = 1;

// One pixel high, right and bottom exclusive, in picture lines (line 0 at the top).
struct RunRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const RunRect&, const RunRect&) = default;
};

// 24-bit pixels stored as a DIB keeps them: blue, green, red per pixel, rows padded.
struct PixelRows {
  std::span<const std::uint8_t> bits;
  int width = 0;
  int height = 0;
  std::size_t stride = 0;  // bytes per row, padding included
  bool bottom_up = true;   // row 0 in memory is the bottom line of the picture

  // True when every row lies inside the buffer.
  [[nodiscard]] bool Valid() const;
};

// Row size of a 24-bit DIB: the next multiple of 4 at or above width * 3.
[[nodiscard]] constexpr std::size_t BytesPerScanLine(int width) {
  return width <= 0 ? 0 : ((static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3});
}

// Colour of the first pixel of the bottom line; 0 for an empty or invalid picture.
[[nodiscard]] Colour BottomLeftColour(const PixelRows& rows);

// Replaces kBottomLeftColour by the picture's bottom-left colour.
[[nodiscard]] Colour ResolveTransparent(const PixelRows& rows, Colour transparent);

// Calls add(RunRect) once per run of non-transparent pixels, rows in memory order.
// Returns false (and adds nothing) when the rows do not fit the buffer.
template <typename Add>
bool ForEachRun(const PixelRows& rows, Colour transparent, Add&& add);

// The runs of the picture as rectangles; empty for an invalid picture.
[[nodiscard]] std::vector<RunRect> ScanRuns(const PixelRows& rows, Colour transparent);

// Where a region cut from a client-sized picture must move so that it lines up with the
// client area of a window with a frame: half the width difference across, the rest of the
// height difference down. A frameless window keeps its region where it is.
struct RegionOffset {
  int x = 0;
  int y = 0;
  friend bool operator==(const RegionOffset&, const RegionOffset&) = default;
};
[[nodiscard]] RegionOffset HeaderOffset(bool has_border, int outer_width, int outer_height,
                                        int inner_width, int inner_height);

namespace detail {
struct Bgr {
  std::uint8_t b, g, r;
};
inline Bgr ToBgr(Colour c) {
  return {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
          static_cast<std::uint8_t>(c)};
}
inline bool Matches(const std::uint8_t* p, Bgr c) {
  return p[0] == c.b && p[1] == c.g && p[2] == c.r;
}
}  // namespace detail

template <typename Add>
bool ForEachRun(const PixelRows& rows, Colour transparent, Add&& add) {
  if (!rows.Valid()) return false;
  const detail::Bgr key = detail::ToBgr(ResolveTransparent(rows, transparent));
  const int width = rows.width;
  for (int r = 0; r < rows.height; ++r) {
    const std::uint8_t* row = rows.bits.data() + static_cast<std::size_t>(r) * rows.stride;
    const int line = rows.bottom_up ? rows.height - 1 - r : r;
    int x = 0;
    while (x < width) {
      while (x < width && detail::Matches(row + 3 * x, key)) ++x;
      if (x == width) break;
      const int start = x;
      while (x < width && !detail::Matches(row + 3 * x, key)) ++x;
      add(RunRect{start, line, x, line + 1});
    }
  }
  return true;
}

}  // namespace hider
