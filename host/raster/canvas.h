// The screen being drawn: an opaque RGBA picture, a clip rectangle, and the
// blending every draw goes through.
#pragma once

#include <cstdint>

#include "host/pictures.h"

namespace host {

// A half-open pixel span [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// The pixels whose centres lie inside the rectangle, cut to `bounds`.
// Nothing for a negative or non-finite extent.
PixelRect Cover(double x, double y, double w, double h, const PixelRect& bounds);
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

class Canvas {
 public:
  // Opaque black.
  Canvas(int width, int height);

  int Width() const { return image_.width; }
  int Height() const { return image_.height; }
  const Image& Pixels() const { return image_; }
  Image Take() { return std::move(image_); }

  // Drawing stays inside the clip; no clip is the whole screen.
  void ClipTo(int x, int y, int w, int h);
  void NoClip();
  const PixelRect& Clip() const { return clip_; }

  // Source over: `colour` packed red first, its alpha in the top byte.
  // Outside the clip nothing happens.
  void Blend(int x, int y, std::uint32_t colour);
  void Fill(const PixelRect& area, std::uint32_t colour);

 private:
  Image image_;
  PixelRect screen_;
  PixelRect clip_;
};

}  // namespace host
