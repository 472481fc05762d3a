/*
 * Places a tip by pricing what each of four boxes around a control would hide. PlaceTip builds the
 * boxes, and LeastCovering prices them as they lie once moved inside the screen. It returns only
 * an index, so PlaceTip has to move the winner again.
 */
#include "menus/pages/tip_place.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace menus {

namespace {

std::int64_t Overlap(const TipRect& a, const TipRect& b) {
  const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? static_cast<std::int64_t>(w) * h : 0;
}

}  // namespace

TipRect InsideScreen(TipRect r, const TipRect& screen) {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires, when the box is wider than the screen.
  r.x = std::clamp(r.x, screen.x, std::max(screen.x, screen.x + screen.w - r.w));
  r.y = std::clamp(r.y, screen.y, std::max(screen.y, screen.y + screen.h - r.h));
  return r;
}

std::size_t LeastCovering(const std::vector<TipRect>& places, const TipRect& anchor,
                          const TipRect& screen, const std::vector<TipRect>& others,
                          const std::vector<TipRect>& kept) {
  // Covering the control being explained hides what the tip is about.
  const std::int64_t anchorWeight = static_cast<std::int64_t>(screen.w + 1) * (screen.h + 1);
  std::size_t best = 0;
  std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const TipRect r = InsideScreen(places[i], screen);
    // On a 640 x 480 screen the weight is 641 * 481 = 308321, more than the 307200 pixels of the
    // whole screen.
    std::int64_t cost = Overlap(r, anchor) * anchorWeight;
    for (const TipRect& label : kept) {
      cost += Overlap(r, label) * anchorWeight;
    }
    for (const TipRect& other : others) {
      cost += Overlap(r, other);
    }
    // Strictly less, so on equal cost the earlier place stays.
    if (cost < bestCost) {
      best = i;
      bestCost = cost;
    }
  }
  return best;
}

TipRect PlaceTip(const TipRect& anchor, int w, int h, const TipRect& screen,
                 const std::vector<TipRect>& others, int gap) {
  // An anchor at x 100, 200 wide, and a tip 100 wide give 150.
  const int midX = anchor.x + anchor.w / 2 - w / 2;
  const int midY = anchor.y + anchor.h / 2 - h / 2;
  const std::vector<TipRect> places = {{anchor.x + anchor.w + gap, midY, w, h},
                                       {midX, anchor.y + anchor.h + gap, w, h},
                                       {anchor.x - gap - w, midY, w, h},
                                       {midX, anchor.y - gap - h, w, h}};
  return InsideScreen(places[LeastCovering(places, anchor, screen, others)], screen);
}

}  // namespace menus
