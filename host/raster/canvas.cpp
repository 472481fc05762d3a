/*
 * Blends flat colours into an image that starts opaque black. Cover turns a fractional rectangle
 * into whole pixels, Fill trims an area to the clip, and Blend mixes one pixel after testing the
 * clip itself. ClipTo and NoClip set the clip for later drawing and keep it within the image,
 * which keeps Blend's index in range. Right and bottom edges are exclusive throughout.
 */
#include "host/raster/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {
namespace {

// Keeps a coordinate in int range before the conversion, so huge or
// infinite positions cannot overflow.
int ToPixel(double value, const PixelRect& bounds, bool horizontal) {
  const double low = horizontal ? bounds.x0 : bounds.y0;
  const double high = horizontal ? bounds.x1 : bounds.y1;
  // A pixel counts when its centre is covered: an edge at 2.5 gives 2, one at 2.6 gives 3. Areas
  // that share an edge therefore neither overlap nor leave a gap.
  return static_cast<int>(std::clamp(std::ceil(value - 0.5), low, high));
}

}  // namespace

PixelRect Cover(double x, double y, double w, double h, const PixelRect& bounds) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h) || w <= 0 ||
      h <= 0) {
    return {};
  }
  return {ToPixel(x, bounds, true), ToPixel(y, bounds, false), ToPixel(x + w, bounds, true),
          ToPixel(y + h, bounds, false)};
}

// Rectangles that do not meet give a start at or past the end, which Fill's loops treat as empty.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Canvas::Canvas(int width, int height)
    : image_(width, height, 0xff000000u),
      screen_{0, 0, image_.width, image_.height},
      clip_(screen_) {}

void Canvas::ClipTo(int x, int y, int w, int h) {
  // Widened before adding, so x + w cannot overflow.
  const auto edge = [](int start, int extent) {
    // A negative extent counts as zero and leaves an empty clip.
    return static_cast<int>(std::clamp(static_cast<long long>(start) + std::max(extent, 0),
                                       static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
  };
  clip_ = Intersect(screen_, {x, y, edge(x, w), edge(y, h)});
}

void Canvas::NoClip() {
  clip_ = screen_;
}

void Canvas::Blend(int x, int y, std::uint32_t colour) {
  if (x < clip_.x0 || x >= clip_.x1 || y < clip_.y0 || y >= clip_.y1) {
    return;
  }
  const std::uint32_t alpha = colour >> 24;
  if (alpha == 0) {
    return;
  }
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) +
                         static_cast<std::size_t>(x)) *
                        4;
  std::uint8_t* d = &image_.rgba[i];
  for (std::size_t k = 0; k < 3; ++k) {
    const std::uint32_t s = (colour >> (8 * k)) & 0xffu;
    // Adding 127 rounds to the nearest value: 255 at alpha 128 over 0 gives 32767 / 255 = 128.
    d[k] = static_cast<std::uint8_t>((s * alpha + d[k] * (255u - alpha) + 127u) / 255u);
  }
  d[3] = static_cast<std::uint8_t>(alpha + (d[3] * (255u - alpha) + 127u) / 255u);
}

void Canvas::Fill(const PixelRect& area, std::uint32_t colour) {
  const PixelRect r = Intersect(area, clip_);
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      Blend(x, y, colour);
    }
  }
}

}  // namespace host
