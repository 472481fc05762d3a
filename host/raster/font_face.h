// One TrueType face, read from the bytes of a .ttf file. Sizes are in font
// units unless a scale is given; `ScaleForHeight` turns a line height in
// pixels into that scale.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

class FontFace {
 public:
  struct Bitmap {
    // Offset of the bitmap's top left corner from the pen on the baseline.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // width * height, row by row
  };

  // Nothing when the bytes are not a font.
  static std::optional<FontFace> FromBytes(std::string bytes);

  FontFace(FontFace&&) noexcept;
  FontFace& operator=(FontFace&&) noexcept;
  ~FontFace();

  // The scale at which ascent minus descent is `pixels`.
  float ScaleForHeight(float pixels) const;
  int Ascent() const;
  int Descent() const;  // negative: below the baseline
  int Advance(int codepoint) const;
  int Kern(int first, int second) const;
  // The glyph at `scale`, its pen shifted right by `shift` (0 to 1) of a pixel.
  Bitmap Render(int codepoint, float scale, float shift) const;

 private:
  struct Impl;
  explicit FontFace(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
