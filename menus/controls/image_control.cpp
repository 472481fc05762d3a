/*
 * Draws a picture that can be swapped by a cvar, replaced by a saved game's shot or laid over a
 * base picture, and that can also act as a clickable item. Parse registers the picture and reads
 * the block, FinishParse then fills in a size the script left out, and Draw chooses the shader for
 * each frame and passes it to DrawPicture.
 */
#include "menus/controls/image_control.h"

#include <algorithm>
#include <array>

#include "menus/core/engine.h"
#include "menus/core/script_checks.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_parse.h"

namespace menus {

namespace {

// False means there is no usable size, and callers must not divide by it or take it over.
bool Size(int shader, int& w, int& h) {
  std::int16_t sw = 0;
  std::int16_t sh = 0;
  engine::GetShaderSize(&sw, &sh, shader);
  w = sw;
  h = sh;
  return w > 0 && h > 0;
}

}  // namespace

// The image's own keywords; the table reads their values first.
struct ImageWords {
  // The fields the table names.
  static constexpr auto kProportional = &ImageControl::proportional_;
  static constexpr auto kHFlip = &ImageControl::hflip_;
  static constexpr auto kVFlip = &ImageControl::vflip_;
  static constexpr auto kSaving = &ImageControl::saving_;
  static constexpr auto kSet = &ImageControl::setShader_;
  static constexpr auto kBase = &ImageControl::baseShader_;

  template <int ImageControl::*Field>
  static void Picture(ImageControl& c, ScriptReader& r) {
    c.*Field = ScriptPicture(r, r.Arg(0));
  }
};

namespace {

using W = ImageWords;

constexpr std::array<ControlKeyword<ImageControl>, 6> kImage{{
    {"proportional", Args(), SetFlag<W::kProportional>, "keeps the picture's shape inside the box"},
    {"hflip", Args(), SetFlag<W::kHFlip>, "mirrors it left to right"},
    {"vflip", Args(), SetFlag<W::kVFlip>, "mirrors it top to bottom"},
    {"saving", Args(), SetFlag<W::kSaving>, "shows the shot of the saved game"},
    {"setimage", Args(ArgKind::kName), W::Picture<W::kSet>,
     "shown instead while the cvar is not 0"},
    {"baseimage", Args(ArgKind::kName), W::Picture<W::kBase>, "drawn under the picture"},
}};
static_assert(WellFormed(kImage));

}  // namespace

constexpr KeywordTableView kImageKeywords = ViewOf<kImage>("image");

bool ImageControl::Parse(ScriptReader& reader) {
  if (ReadValues(reader, 1)) {
    name_ = Value(reader, 0);
    shader_ = engine::RegisterShader(name_.c_str());
    int w = 0;
    int h = 0;
    if (!Size(shader_, w, h)) {
      reader.ReportError(false, "Unable to find \"%s\"", name_.c_str());
      // Only noted here: the block still has to be read to its end, and the failure is returned
      // after that.
      missing_ = true;
    }
  }
  const bool read = ParseBlock<ImageControl>(reader, kImage, "Unrecognised pic keyword '%s'");
  return read && !missing_;
}

void ImageControl::FinishParse() {
  int w = 0;
  int h = 0;
  if (Size(shader_, w, h)) {
    // A width or height of 0 means the script gave none. Each is filled in alone, so a given width
    // of 100 stays while the height comes from the picture.
    if (place.width == 0) {
      place.width = static_cast<std::int16_t>(w);
    }
    if (place.height == 0) {
      place.height = static_cast<std::int16_t>(h);
    }
  }
  SizeChanged();
  Control::FinishParse();
  if (ClassBits() != 0) {
    flags.active = true;
  }
}

// The test is written as a negated range so that a NaN fails it too. The upper bound is excluded
// because converting 4294967296 to 32 bits would be undefined; 0.5 gives 0, which callers read as
// no item.
std::uint32_t ImageControl::ClassBits() const {
  // Whole numbers that fit 32 bits; anything else is no item.
  if (!(cvarLink.change >= 1.0f && cvarLink.change < 4294967296.0f)) {
    return 0;
  }
  return static_cast<std::uint32_t>(static_cast<double>(cvarLink.change));
}

void ImageControl::KeyEvent(int k, bool released) {
  if (!released && k == key::kMouse1 && ClassBits() != 0 && !IsGrayed(flags.clickable)) {
    Block().ForwardToSelection(ClassBits(), name_);
  }
  // The base class gets the key in either case, so a click on an item also does what a click on
  // any control does.
  Control::KeyEvent(k, released);
}

void ImageControl::DrawPicture(int shader, int sx, int sy) const {
  const int t = BorderPixels();
  float bx = static_cast<float>(sx + t);
  float by = static_cast<float>(sy + t);
  float bw = static_cast<float>(screen.width - 2 * t);
  float bh = static_cast<float>(screen.height - 2 * t);
  int w = 0;
  int h = 0;
  if (proportional_ && Size(shader, w, h)) {
    // The smaller ratio makes both sides fit: a picture of 200 by 100 in a space of 100 by 100
    // gets 0.5, is drawn as 100 by 50 and moves down by 25.
    const float fit = std::min(bw / static_cast<float>(w), bh / static_cast<float>(h));
    const float fw = static_cast<float>(w) * fit;
    const float fh = static_cast<float>(h) * fit;
    bx += (bw - fw) / 2.0f;
    by += (bh - fh) / 2.0f;
    bw = fw;
    bh = fh;
  }
  // A mirrored picture is drawn from its far edge with a negative extent.
  if (hflip_) {
    // With a left edge of 10 and a width of 100 it starts at 110 and runs back by 100, so it
    // covers the same pixels.
    bx += bw;
    bw = -bw;
  }
  if (vflip_) {
    by += bh;
    bh = -bh;
  }
  engine::DrawPic(bx, by, bw, bh, shader);
}

void ImageControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy)) {
    return;
  }
  const engine::Colour c =
      IsGrayed(false) ? 0x80808080u
                      : Faded(Highlighted() && flags.active ? colours.atint : colours.tint);
  // Red is in the lowest byte and alpha in the highest; each goes from 0..255 to 0..1.
  const std::array<float, 4> rgba = {static_cast<float>(c & 0xffu) / 255.0f,
                                     static_cast<float>((c >> 8) & 0xffu) / 255.0f,
                                     static_cast<float>((c >> 16) & 0xffu) / 255.0f,
                                     static_cast<float>((c >> 24) & 0xffu) / 255.0f};
  engine::SetColor(rgba.data());
  if (baseShader_ != 0) {
    DrawPicture(baseShader_, sx, sy);
  }
  int shader = shader_;
  // "saving" wins over "setimage", which is not looked at then. With an empty cvar the control's
  // own picture stays.
  if (saving_) {
    const std::string name = CvarText();
    if (!name.empty()) {
      shader = engine::RegisterShader(("save/" + name).c_str());
    }
  } else if (setShader_ != 0 && CvarIntegerValue() != 0) {
    shader = setShader_;
  }
  if (shader != 0) {
    DrawPicture(shader, sx, sy);
  }
  engine::SetColor(nullptr);
  DrawBorder();
}

}  // namespace menus
