/*
 * Replays a display list onto a canvas. Render checks the size, applies the clip the frame starts
 * with, then passes the calls in list order to a Painter, so later draws land on top and a clip
 * change affects what follows it. Painter has one overload per kind of call, and each drawing
 * overload ends in the canvas's Blend or Fill, where the clip is enforced. Rectangles and lines
 * are also cut to the clip beforehand, which bounds the work for huge coordinates. WritePng adds
 * saving to the same path.
 */
#include "host/raster/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "host/raster/canvas.h"
#include "host/raster/png_file.h"

namespace host {
namespace {

// Glyphs taller than this are not drawn: nothing on a screen needs them and
// their bitmaps would be huge.
constexpr float kMaxTextHeight = 2048.0f;

// Rounds to nearest after clamping, so 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Texels run from 0 to 255 and the colour from 0 to 1. The result is packed with red in the lowest
// byte and alpha in the highest, as Blend expects.
std::uint32_t Modulate(const float texel[4], const ColourF& colour) {
  std::uint32_t out = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    out |= static_cast<std::uint32_t>(ToByte(texel[k] / 255.0f * colour[k])) << (8 * k);
  }
  return out;
}

// Scales the colour's alpha by glyph coverage; adding 127 rounds to nearest. Alpha 128 at coverage
// 128 gives (16384 + 127) / 255 = 64, and full coverage keeps the alpha unchanged.
std::uint32_t WithAlpha(engine::Colour colour, unsigned coverage) {
  const unsigned alpha = ((colour >> 24) * coverage + 127u) / 255u;
  return (colour & 0x00ffffffu) | (static_cast<std::uint32_t>(alpha) << 24);
}

// Keeps references, so the canvas and both stores must outlive it. Its one piece of changing
// state, the clip, lives in the canvas.
class Painter {
 public:
  Painter(Canvas& canvas, const PictureStore& pictures, const FontStore& fonts)
      : canvas_(canvas), pictures_(pictures), fonts_(fonts) {}

  void operator()(const TextCall& c) {
    // The height test is written as a negated "at most" so that a NaN height is refused too.
    // Non-finite positions must go before the casts to int below.
    if ((c.colour >> 24) == 0 || !std::isfinite(c.x) || !std::isfinite(c.y) ||
        !(fonts_.Height(c.font, c.scale) <= kMaxTextHeight)) {
      return;
    }
    const FontStore::Line line = fonts_.Layout(c.text, c.font, c.scale);
    if (line.face == nullptr) {
      OutlineCells(c, line);
      return;
    }
    // The baseline is rounded to a whole pixel, so glyphs are shifted by fractions of a pixel in x
    // alone.
    const int baseline = static_cast<int>(std::floor(c.y + line.baseline + 0.5f));
    for (const FontStore::Placed& glyph : line.glyphs) {
      const float pen = c.x + glyph.x;
      // Stops at the first pen beyond the right edge, which also keeps huge pen positions away
      // from the cast to int. This relies on the glyphs being laid out from left to right.
      if (pen > static_cast<float>(canvas_.Width())) {
        break;
      }
      // The pen splits into a whole pixel and a fraction: 10.25 places the bitmap from column 10
      // and renders it shifted by 0.25.
      const float left = std::floor(pen);
      const FontFace::Bitmap bitmap =
          line.face->Render(glyph.codepoint, line.glyphScale, pen - left);
      const int x0 = static_cast<int>(left) + bitmap.left;
      const int y0 = baseline + bitmap.top;
      for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
          const unsigned coverage = bitmap.coverage[static_cast<std::size_t>(y * bitmap.width + x)];
          if (coverage != 0) {
            canvas_.Blend(x0 + x, y0 + y, WithAlpha(c.colour, coverage));
          }
        }
      }
    }
  }

  // A picture call brings its own colour and shows a checkerboard when its image is missing; a
  // tinted rectangle falls back to flat colour.
  void operator()(const PicCall& c) { Picture(c.x, c.y, c.w, c.h, c.shader, c.colour, true); }

  void operator()(const ShaderRectCall& c) {
    Picture(c.x, c.y, c.w, c.h, c.shader, Unpack(c.colour), false);
  }

  void operator()(const BoxCall& c) {
    canvas_.Fill(Cover(c.x, c.y, c.w, c.h, canvas_.Clip()), c.colour);
  }

  void operator()(const LineCall& c) {
    // In 64 bits: the ends may lie anywhere in int range.
    const long long dx = static_cast<long long>(c.x2) - c.x1;
    const long long dy = static_cast<long long>(c.y2) - c.y1;
    // Stepping along the longer axis leaves no gaps: each step moves one pixel there and at most
    // about one across. Ties go along x.
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    const long long start = alongX ? c.x1 : c.y1;
    const long long sign = (alongX ? dx : dy) < 0 ? -1 : 1;
    const double minorStart = alongX ? c.y1 : c.x1;
    const auto minorDelta = static_cast<double>(alongX ? dy : dx);
    // Thickness across the main direction: offsets -(w/2) .. w-1-(w/2).
    const int width = std::clamp(c.width, 1, 256);
    const int before = width / 2;
    // Only the steps whose main coordinate lies in the clip, so a line of
    // any length costs at most the clip's size.
    const PixelRect& clip = canvas_.Clip();
    const long long low = alongX ? clip.x0 : clip.y0;
    const long long high = (alongX ? clip.x1 : clip.y1) - 1;
    // Steps count from the start point, so the clip limits swap roles when the line runs
    // backwards. From x 8 to 2 with columns 4 to 11 in the clip, first is max(0, 8 - 11) = 0 and
    // last is min(6, 8 - 4) = 4, drawing x 8 down to 4. An empty clip makes last smaller than
    // first.
    const long long first = std::max(0LL, sign > 0 ? low - start : start - high);
    const long long last = std::min(steps, sign > 0 ? high - start : start - low);
    for (long long i = first; i <= last; ++i) {
      // A line whose ends coincide has zero steps; t is then 0 and the single point is drawn.
      const double t = steps == 0 ? 0.0 : static_cast<double>(i) / static_cast<double>(steps);
      const auto major = static_cast<int>(start + sign * i);
      // Computed from i directly, not accumulated, so skipping the steps before the clip does not
      // change the visible pixels.
      const long long minor = std::llround(minorStart + t * minorDelta);
      for (long long k = minor - before; k < minor - before + width; ++k) {
        // Near the int limits the thickness can reach past them, and a narrowing cast could bring
        // such a pixel back onto the canvas.
        if (k < std::numeric_limits<int>::min() || k > std::numeric_limits<int>::max()) {
          continue;
        }
        const auto across = static_cast<int>(k);
        canvas_.Blend(alongX ? major : across, alongX ? across : major, c.colour);
      }
    }
  }

  void operator()(const ClipCall& c) { Apply(c.clip); }
  // Nothing to do: each picture call already carries the colour it needs.
  void operator()(const ColourCall&) {}

  void Apply(const ClipState& clip) {
    if (clip.enabled) {
      canvas_.ClipTo(clip.x, clip.y, clip.w, clip.h);
    } else {
      canvas_.NoClip();
    }
  }

 private:
  void Picture(float x, float y, float w, float h, int shader, const ColourF& colour,
               bool checkerWhenMissing) {
    // A negative extent mirrors the picture: it is drawn from the far edge.
    const PixelRect area =
        Cover(w < 0 ? x + w : x, h < 0 ? y + h : y, std::fabs(w), std::fabs(h), canvas_.Clip());
    const Image* image = pictures_.Find(shader);
    if (image == nullptr) {
      const float white[4] = {255, 255, 255, 255};
      const float black[4] = {0, 0, 0, 255};
      const float magenta[4] = {255, 0, 255, 255};
      for (int py = area.y0; py < area.y1; ++py) {
        for (int px = area.x0; px < area.x1; ++px) {
          // In doubles: a picture far off the canvas has cells beyond int.
          const double cells = std::floor((px - static_cast<double>(x)) / 8.0) +
                               std::floor((py - static_cast<double>(y)) / 8.0);
          // fmod keeps the sign, so odd cells left of or above the origin give -1; fabs makes them
          // count as odd too.
          const bool odd = std::fabs(std::fmod(cells, 2.0)) == 1.0;
          const float* texel = !checkerWhenMissing ? white : (odd ? black : magenta);
          canvas_.Blend(px, py, Modulate(texel, colour));
        }
      }
      return;
    }
    for (int py = area.y0; py < area.y1; ++py) {
      // Maps the pixel's centre into texel space, where whole numbers are texel centres. A 2-wide
      // image over 4 pixels gives pixel 1 u = 1.5 / 4 * 2 - 0.5 = 0.25, a quarter of the way to
      // the second texel. A negative extent flips the direction by itself. A zero extent never
      // gets here, since its area is empty.
      const double v = (py + 0.5 - y) / h * image->height - 0.5;
      for (int px = area.x0; px < area.x1; ++px) {
        const double u = (px + 0.5 - x) / w * image->width - 0.5;
        float texel[4];
        Sample(*image, u, v, texel);
        canvas_.Blend(px, py, Modulate(texel, colour));
      }
    }
  }

  // Bilinear, clamped at the edges.
  static void Sample(const Image& image, double u, double v, float out[4]) {
    const double fu = std::floor(u);
    const double fv = std::floor(v);
    const auto fx = static_cast<float>(u - fu);
    const auto fy = static_cast<float>(v - fv);
    // Clamps while still in double, so the cast to int stays in range. Beyond an edge both
    // neighbours become the same texel, and the fraction no longer matters: u = -0.25 reads column
    // 0 twice.
    const auto column = [&](double c) {
      return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(image.width - 1)));
    };
    const auto row = [&](double r) {
      return static_cast<int>(std::clamp(r, 0.0, static_cast<double>(image.height - 1)));
    };
    const int x0 = column(fu);
    const int x1 = column(fu + 1);
    const int y0 = row(fv);
    const int y1 = row(fv + 1);
    const std::uint32_t p[4] = {image.At(x0, y0), image.At(x1, y0), image.At(x0, y1),
                                image.At(x1, y1)};
    for (std::size_t k = 0; k < 4; ++k) {
      const auto channel = [&](int i) { return static_cast<float>((p[i] >> (8 * k)) & 0xffu); };
      const float top = channel(0) + (channel(1) - channel(0)) * fx;
      const float bottom = channel(2) + (channel(3) - channel(2)) * fx;
      out[k] = top + (bottom - top) * fy;
    }
  }

  // Without a face, each visible character shows as the outline of its cell.
  void OutlineCells(const TextCall& c, const FontStore::Line& line) {
    const float height = fonts_.Height(c.font, c.scale);
    for (const FontStore::Placed& glyph : line.glyphs) {
      if (glyph.codepoint == ' ') {
        continue;
      }
      // Inset by one pixel on each side, so neighbouring outlines do not touch. The cell is cut to
      // the clip first, so a partly clipped cell gets its outline along the cut.
      const PixelRect cell =
          Cover(c.x + glyph.x + 1, c.y + 1, line.cellWidth - 2, height - 2, canvas_.Clip());
      if (cell.Empty()) {
        continue;
      }
      for (int x = cell.x0; x < cell.x1; ++x) {
        canvas_.Blend(x, cell.y0, c.colour);
        // In a cell one pixel high both edges are the same row, and blending a translucent colour
        // twice would make it stronger. The columns below skip the corners and one-pixel widths
        // for the same reason.
        if (cell.y1 - 1 > cell.y0) {
          canvas_.Blend(x, cell.y1 - 1, c.colour);
        }
      }
      for (int y = cell.y0 + 1; y < cell.y1 - 1; ++y) {
        canvas_.Blend(cell.x0, y, c.colour);
        if (cell.x1 - 1 > cell.x0) {
          canvas_.Blend(cell.x1 - 1, y, c.colour);
        }
      }
    }
  }

  Canvas& canvas_;
  const PictureStore& pictures_;
  const FontStore& fonts_;
};

}  // namespace

Image Render(const DisplayList& list, const PictureStore& pictures, const FontStore& fonts,
             int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxScreenSide || height > kMaxScreenSide) {
    return {};
  }
  Canvas canvas(width, height);
  Painter painter(canvas, pictures, fonts);
  // The starting clip belongs to the list's state and is not among its calls, so it has to be
  // applied before them.
  painter.Apply(list.Start().clip);
  for (const DrawCall& call : list.Calls()) {
    std::visit(painter, call);
  }
  return canvas.Take();
}

bool WritePng(const DisplayList& list, const PictureStore& pictures, const FontStore& fonts,
              int width, int height, const std::string& path) {
  const Image image = Render(list, pictures, fonts, width, height);
  return !image.Empty() && SavePng(image, path);
}

}  // namespace host
