/*
 * Wraps one stb_truetype font behind an opaque Impl that owns both the file bytes and the parsed
 * info. FromBytes is the way in: it stores the bytes, parses them in place, and yields a face only
 * if both steps succeed. The metric methods then answer in font units, and Render turns a
 * codepoint into a coverage bitmap at a scale such as the one from ScaleForHeight.
 */
#include "host/raster/font_face.h"

#include <stb_truetype.h>

namespace host {

struct FontFace::Impl {
  // The info points into `data`, which therefore never moves once read.
  std::string data;
  stbtt_fontinfo info{};
};

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Moving a face hands over the pointer and leaves Impl where it is, so the info's pointer into the
// bytes stays valid. These members are defaulted here because unique_ptr needs the complete Impl
// to destroy it.
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;
FontFace::~FontFace() = default;

std::optional<FontFace> FontFace::FromBytes(std::string bytes) {
  auto impl = std::make_unique<Impl>();
  impl->data = std::move(bytes);
  const auto* data = reinterpret_cast<const unsigned char*>(impl->data.data());
  // The table directory alone is 12 bytes; anything shorter is not a font and
  // must not be read past.
  if (impl->data.size() < 12) {
    return std::nullopt;
  }
  // Index 0 is the first font, also in a collection file; a negative offset means there is none.
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || stbtt_InitFont(&impl->info, data, offset) == 0) {
    return std::nullopt;
  }
  return FontFace(std::move(impl));
}

float FontFace::ScaleForHeight(float pixels) const {
  return stbtt_ScaleForPixelHeight(&impl_->info, pixels);
}

int FontFace::Ascent() const {
  int ascent = 0;
  stbtt_GetFontVMetrics(&impl_->info, &ascent, nullptr, nullptr);
  return ascent;
}

int FontFace::Descent() const {
  int descent = 0;
  stbtt_GetFontVMetrics(&impl_->info, nullptr, &descent, nullptr);
  return descent;
}

int FontFace::Advance(int codepoint) const {
  int advance = 0;
  stbtt_GetCodepointHMetrics(&impl_->info, codepoint, &advance, nullptr);
  return advance;
}

int FontFace::Kern(int first, int second) const {
  return stbtt_GetCodepointKernAdvance(&impl_->info, first, second);
}

FontFace::Bitmap FontFace::Render(int codepoint, float scale, float shift) const {
  Bitmap out;
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  stbtt_GetCodepointBitmapBoxSubpixel(&impl_->info, codepoint, scale, scale, shift, 0.0f, &x0, &y0,
                                      &x1, &y1);
  // A glyph without ink, such as a space, has an empty box and returns the zero-sized bitmap.
  if (x1 <= x0 || y1 <= y0) {
    return out;
  }
  out.left = x0;
  out.top = y0;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.coverage.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height),
                      0);
  // Scale and shift must match those given to the box call above, or the glyph would not fit the
  // buffer sized from it. The stride equals the width, so rows are packed without gaps.
  stbtt_MakeCodepointBitmapSubpixel(&impl_->info, out.coverage.data(), out.width, out.height,
                                    out.width, scale, scale, shift, 0.0f, codepoint);
  return out;
}

}  // namespace host
