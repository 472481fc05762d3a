#pragma once

#include <cstddef>
#include <vector>

#include "hider/region_scan.h"

namespace bench {

// A stand-in for a GDI region, to price the combines a region build makes. Like GDI it
// keeps y-x banded rectangles and builds a whole new rectangle list on every union, so one
// union costs time in proportion to the region's size. It never merges rows vertically,
// which GDI does for rows with equal spans; a skin's rows rarely are.
class BandRegion {
 public:
  // Adds one rectangle of one pixel height, merging touching spans of its row.
  void Union(const hider::RunRect& rect);

  [[nodiscard]] std::size_t RectCount() const { return rects_.size(); }
  [[nodiscard]] const std::vector<hider::RunRect>& Rects() const { return rects_; }

 private:
  std::vector<hider::RunRect> rects_;
};

}  // namespace bench
