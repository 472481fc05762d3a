// Where a tip goes: beside the control it explains, inside the screen, where
// it covers as little as it can of the other controls and none of its own.
#pragma once

#include <cstddef>
#include <vector>

namespace menus {

struct TipRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const TipRect&) const = default;
};

// The box of `w` x `h` for a tip of `anchor`: to its right, below it, to its
// left or above it (in that order of preference), `gap` pixels away, moved
// inside `screen`; the place that covers the least of `others` wins, and
// covering the anchor itself counts worse than covering all of them.
TipRect PlaceTip(const TipRect& anchor, int w, int h, const TipRect& screen,
                 const std::vector<TipRect>& others, int gap);

// The same choice among boxes already placed, in order of preference: the
// index of the one that, moved inside the screen, covers least. `kept` (the
// anchor's label) counts as the anchor does.
std::size_t LeastCovering(const std::vector<TipRect>& places, const TipRect& anchor,
                          const TipRect& screen, const std::vector<TipRect>& others,
                          const std::vector<TipRect>& kept = {});
// `r` moved inside `screen` (its top-left corner first when it is too big).
TipRect InsideScreen(TipRect r, const TipRect& screen);

}  // namespace menus
