#include "bench/band_region.h"

#include <algorithm>

namespace bench {

void BandRegion::Union(const hider::RunRect& rect) {
  const auto row_begin =
      std::lower_bound(rects_.begin(), rects_.end(), rect.top,
                       [](const hider::RunRect& r, int top) { return r.top < top; });
  const auto row_end = std::find_if(row_begin, rects_.end(),
                                    [&](const hider::RunRect& r) { return r.top != rect.top; });

  std::vector<hider::RunRect> next;
  next.reserve(rects_.size() + 1);
  next.insert(next.end(), rects_.begin(), row_begin);

  // Spans of the row are sorted by left; put the new one in place and merge as it goes.
  bool placed = false;
  auto emit = [&next, &rect](hider::RunRect span) {
    if (next.size() > 0 && next.back().top == rect.top && next.back().right >= span.left) {
      next.back().right = std::max(next.back().right, span.right);
    } else {
      next.push_back(span);
    }
  };
  for (auto it = row_begin; it != row_end; ++it) {
    if (!placed && rect.left < it->left) {
      emit(rect);
      placed = true;
    }
    emit(*it);
  }
  if (!placed) emit(rect);

  next.insert(next.end(), row_end, rects_.end());
  rects_.swap(next);
}

}  // namespace bench
