/*
 * Turns text into positioned glyphs, with one routine behind both measuring and drawing so that
 * the two agree. Bytes are decoded to code points, which Layout sets either on a grid of equal
 * cells or by the proportional face's advances and kerning; Width is just the width of that
 * layout. Which way is used is decided at each call from the mode asked for and the faces present,
 * so faces loaded later change the metrics of handles already given out.
 */
#include "host/fonts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {
namespace {

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

std::optional<std::string> ReadSystemFile(std::string_view name) {
  const std::filesystem::path path = std::filesystem::path(std::string(FontStore::kSystemFolder)) /
                                     std::filesystem::path(std::string(name)).filename();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::optional<FontFace> LoadFace(const FontStore::Loader& load, std::string_view path) {
  // Calling an empty std::function would throw, hence the test. The system folder is tried only
  // when the loader has no bytes; bytes that are no font leave the face missing.
  std::optional<std::string> bytes = load ? load(path) : std::nullopt;
  if (!bytes) {
    bytes = ReadSystemFile(path);
  }
  return bytes ? FontFace::FromBytes(std::move(*bytes)) : std::nullopt;
}

}  // namespace

std::vector<int> DecodeUtf8(std::string_view text) {
  std::vector<int> out;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = byte(i);
    int extra = 0;
    int code = lead;
    int minimum = 0;
    // C0, C1 and everything from F5 up can't start a valid sequence, so they keep zero extra bytes
    // and come out as single characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      code = lead & 0x1F;
      minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      code = lead & 0x0F;
      minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      code = lead & 0x07;
      minimum = 0x10000;
    }
    bool valid = true;
    for (int k = 1; valid && k <= extra; ++k) {
      const std::size_t at = i + static_cast<std::size_t>(k);
      if (at >= text.size() || !IsContinuation(byte(at))) {
        valid = false;
      } else {
        // Each continuation byte adds six bits: for C3 A9, 3 shifted by six is 192, plus 41 gives
        // 233, which is U+00E9.
        code = (code << 6) | (byte(at) & 0x3F);
      }
    }
    // The minimum refuses overlong forms such as E0 80 80, and the range test refuses surrogates.
    // Plain ASCII has no extra bytes and takes the other branch, as does a bad lead byte; that
    // branch moves on by one byte, so the loop always ends.
    if (extra > 0 && valid && code >= minimum && code <= 0x10FFFF &&
        !(code >= 0xD800 && code <= 0xDFFF)) {
      out.push_back(code);
      i += 1 + static_cast<std::size_t>(extra);
    } else {
      out.push_back(lead);
      ++i;
    }
  }
  return out;
}

FontStore::FontStore(FontMode mode) : mode_(mode) {}

// Both faces are tried even if the first is missing, because fixed text needs only the mono one.
bool FontStore::LoadFaces(const Loader& load) {
  proportional_ = LoadFace(load, kProportionalFile);
  mono_ = LoadFace(load, kMonoFile);
  return proportional_.has_value() && mono_.has_value();
}

bool FontStore::SetFaces(std::string proportional, std::string mono) {
  proportional_ = FontFace::FromBytes(std::move(proportional));
  mono_ = FontFace::FromBytes(std::move(mono));
  return proportional_.has_value() && mono_.has_value();
}

FontMode FontStore::Mode() const {
  return mode_ == FontMode::kTrueType && proportional_ ? FontMode::kTrueType : FontMode::kFixed;
}

int FontStore::Register(std::string_view name) {
  const auto found = std::find(names_.begin(), names_.end(), name);
  if (found != names_.end()) {
    // A handle is the index plus one, which leaves 0 free to mean no font.
    return static_cast<int>(found - names_.begin()) + 1;
  }
  names_.emplace_back(name);
  return static_cast<int>(names_.size());
}

std::string FontStore::Name(int font) const {
  if (font < 1 || font > static_cast<int>(names_.size())) {
    return {};
  }
  return names_[static_cast<std::size_t>(font - 1)];
}

FontStore::Cell FontStore::CellOf(int font) const {
  if (Name(font) == "medium") {
    return {10.0f, 20.0f};
  }
  return {8.0f, 16.0f};
}

float FontStore::Height(int font, float scale) const {
  return CellOf(font).height * scale;
}

float FontStore::Width(std::string_view text, int font, float scale) const {
  return Layout(text, font, scale).width;
}

FontStore::Line FontStore::Layout(std::string_view text, int font, float scale) const {
  const Cell cell = CellOf(font);
  const std::vector<int> codes = DecodeUtf8(text);
  Line line;
  if (Mode() == FontMode::kFixed) {
    line.cellWidth = cell.width * scale;
    line.width = line.cellWidth * static_cast<float>(codes.size());
    float x = 0;
    // "Quit" in "small" at scale 2 puts its pens at 0, 16, 32 and 48, with a width of 64.
    // Positions and width are set even when there is no face to draw with.
    for (int code : codes) {
      line.glyphs.push_back({code, x});
      x += line.cellWidth;
    }
    if (mono_ && scale > 0) {
      // Fitted by the advance, so every glyph stays in its cell; centred in
      // the cell's height.
      line.face = &*mono_;
      // In a monospaced face 'M' stands for every glyph. The lower limit of 1 prevents a division
      // by zero.
      line.glyphScale = line.cellWidth / static_cast<float>(std::max(1, mono_->Advance('M')));
      const float extent = static_cast<float>(mono_->Ascent() - mono_->Descent()) * line.glyphScale;
      line.baseline = (cell.height * scale - extent) / 2 +
                      static_cast<float>(mono_->Ascent()) * line.glyphScale;
    }
    return line;
  }
  // Written as a negation so that NaN is caught along with zero and negative scales; the line
  // stays empty with width 0.
  if (!(scale > 0)) {
    return line;
  }
  line.face = &*proportional_;
  line.glyphScale = proportional_->ScaleForHeight(cell.height * scale);
  line.baseline = static_cast<float>(proportional_->Ascent()) * line.glyphScale;
  float x = 0;
  int previous = 0;
  for (int code : codes) {
    if (previous != 0) {
      // Kerning belongs to a pair, so it moves the pen before the second glyph is placed and is
      // skipped for the first.
      x += static_cast<float>(proportional_->Kern(previous, code)) * line.glyphScale;
    }
    line.glyphs.push_back({code, x});
    x += static_cast<float>(proportional_->Advance(code)) * line.glyphScale;
    previous = code;
  }
  line.width = x;
  return line;
}

}  // namespace host
