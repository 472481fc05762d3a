#include "hider/region_scan.h"

namespace hider {

bool PixelRows::Valid() const {
  if (width <= 0 || height <= 0) return false;
  const std::size_t row_bytes = static_cast<std::size_t>(width) * 3;
  if (stride < row_bytes) return false;
  // The last row needs only its pixels, not its padding.
  if (bits.size() < row_bytes) return false;
  const std::size_t rows_before_last = static_cast<std::size_t>(height) - 1;
  return rows_before_last <= (bits.size() - row_bytes) / stride;
}

Colour BottomLeftColour(const PixelRows& rows) {
  if (!rows.Valid()) return 0;
  const std::size_t bottom_row = rows.bottom_up ? 0 : static_cast<std::size_t>(rows.height) - 1;
  const std::uint8_t* p = rows.bits.data() + bottom_row * rows.stride;
  return Colour{p[2]} | (Colour{p[1]} << 8) | (Colour{p[0]} << 16);
}

Colour ResolveTransparent(const PixelRows& rows, Colour transparent) {
  return transparent == kBottomLeftColour ? BottomLeftColour(rows) : transparent;
}

std::vector<RunRect> ScanRuns(const PixelRows& rows, Colour transparent) {
  std::vector<RunRect> runs;
  ForEachRun(rows, transparent, [&runs](const RunRect& run) { runs.push_back(run); });
  return runs;
}

RegionOffset HeaderOffset(bool has_border, int outer_width, int outer_height, int inner_width,
                          int inner_height) {
  if (!has_border) return {};
  const int x = (outer_width - inner_width) / 2;
  return {x, (outer_height - inner_height) - x};
}

}  // namespace hider
