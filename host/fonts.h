// Fonts of the stand-in engine: handles by name and the metrics the module
// lays text out with. The rasteriser draws with the same metrics.
//
// Fixed metrics (the default) make layouts the same on every machine: every
// character, whatever its code, is one cell wide.
//   "small"         8 x 16 pixels at scale 1
//   "medium"       10 x 20
//   any other name  8 x 16
// Glyphs are drawn in DejaVu Sans Mono fitted to the cell.
//
// TrueType metrics measure DejaVu Sans: the line height is the same as the
// fixed font's, widths follow the glyphs' advances and kerning.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/raster/font_face.h"

namespace host {

enum class FontMode { kFixed, kTrueType };

class FontStore {
 public:
  // Reads a file of the game data folder; nothing when it is missing.
  using Loader = std::function<std::optional<std::string>(std::string_view path)>;

  // The files looked for, first in the data folder, then in the system's
  // font folder.
  static constexpr std::string_view kProportionalFile = "fonts/DejaVuSans.ttf";
  static constexpr std::string_view kMonoFile = "fonts/DejaVuSansMono.ttf";
  static constexpr std::string_view kSystemFolder = "/usr/share/fonts/truetype/dejavu/";

  explicit FontStore(FontMode mode = FontMode::kFixed);

  // Finds the faces with `load` or in the system folder. Returns false when a
  // face is missing: text is then drawn as outlined cells, and TrueType
  // metrics fall back to the fixed ones.
  bool LoadFaces(const Loader& load);
  // The faces from the bytes of their files; an empty or bad file leaves that
  // face missing.
  bool SetFaces(std::string proportional, std::string mono);

  // The metrics in use: TrueType only when asked for and its face is there.
  FontMode Mode() const;

  // Handles from 1, in order of first registration, like the other names of
  // the engine; a name registered again gets its handle back.
  int Register(std::string_view name);
  // Empty for an unknown handle, which measures like "small".
  std::string Name(int font) const;

  float Height(int font, float scale) const;
  float Width(std::string_view text, int font, float scale) const;

  // Where each character of a line goes: the pen position from the text's
  // left edge, and the baseline below its top edge.
  struct Placed {
    int codepoint = 0;
    float x = 0;
  };
  struct Line {
    std::vector<Placed> glyphs;
    float baseline = 0;
    float width = 0;
    float cellWidth = 0;             // fixed metrics only
    float glyphScale = 0;            // font units to pixels for the face drawn
    const FontFace* face = nullptr;  // null when the face is missing
  };
  Line Layout(std::string_view text, int font, float scale) const;

 private:
  struct Cell {
    float width;
    float height;
  };
  Cell CellOf(int font) const;

  FontMode mode_;
  std::vector<std::string> names_;
  std::optional<FontFace> proportional_;
  std::optional<FontFace> mono_;
};

// The characters of a UTF-8 text; a byte that starts no valid sequence is
// one character of its own.
std::vector<int> DecodeUtf8(std::string_view text);

}  // namespace host
